#pragma once
// Writes a DuelChartData as a duel chart file: one line of compact JSON (no whitespace between
// tokens; text values keep their own spaces), keys in the order the game's charts have them,
// the sections both under the song object and again under the root.
#include <filesystem>
#include <string>

#include "tools/beatmap_import/DuelChartData.h"

namespace starcue {

class DuelChartWriter {
public:
    explicit DuelChartWriter(DuelChartData chart_) : chart(std::move(chart_)) {}

    // Creates or replaces the file, which appears whole or not at all. A failure (a chart
    // without sections, a time out of range, a folder that cannot be written) is logged and
    // answered with false.
    bool Save(const std::filesystem::path& path) const;

    // The file's text; throws std::runtime_error for a chart that cannot be written.
    std::string ToJson() const;

    DuelChartData chart;
};

}  // namespace starcue
