#pragma once
// Writes a DuelChartData as a duel chart file: one line of compact JSON (no whitespace between
// tokens; text values keep their own spaces), keys in the order the game's charts have them,
// the sections both under the song object and again under the root. The text is streamed out
// straight from the chart, a chunk at a time, without a document in between.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tools/beatmap_import/DuelChartData.h"

namespace starcue {

class DuelChartWriter {
public:
    // Hands out section `index` of `count`, in order and twice over (the file holds them twice);
    // the section lives until the next call.
    using SectionMaker = std::function<const Note&(std::size_t index)>;

    explicit DuelChartWriter(DuelChartData chart_) : chart(std::move(chart_)) {}
    // A chart whose sections are made as they are written rather than held in `chart.notes`:
    // a long chart then costs a section's memory, not the list's.
    DuelChartWriter(DuelChartData chart_, std::size_t count, SectionMaker maker)
        : chart(std::move(chart_)), sectionCount(count), makeSection(std::move(maker)) {}

    // Creates or replaces the file, which appears whole or not at all. A failure (a chart
    // without sections, a time out of range, a folder that cannot be written) is logged and
    // answered with false.
    bool Save(const std::filesystem::path& path) const;

    // The file's text; throws std::runtime_error for a chart that cannot be written.
    std::string ToJson() const;
    // The same text handed to `sink` in pieces; throws before the first piece for a chart without
    // sections or with a text that is not UTF-8, and midway for a time out of the 32-bit range.
    void Write(const std::function<void(std::string_view)>& sink) const;

    DuelChartData chart;

private:
    std::size_t sectionCount = 0;
    SectionMaker makeSection;   // none: the sections are chart.notes
};

}  // namespace starcue
