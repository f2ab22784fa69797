#include "tools/beatmap_import/DuelChartWriter.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/beatmap_import/AtomicFile.h"

namespace starcue {
namespace {

// Pieces of text go out once this much has gathered.
constexpr std::size_t ChunkSize = 64 * 1024;

// The float's shortest text read as a double, so that 1.1f is written 1.1 and not 1.100000023841858.
double ShortestDouble(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double result = value;
    if (error == std::errc()) std::from_chars(text, end, result);
    return result;
}

// The few texts and the one fraction of a chart, in the JSON writer's own form (its escapes,
// its refusal of text that is not UTF-8, its number layout), so that the file stays as it was.
std::string JsonText(const std::string& text) { return nlohmann::json(text).dump(); }
std::string JsonNumber(double value) { return nlohmann::json(value).dump(); }

// Writes the chart's text piece by piece: the sections are written twice, straight from the
// chart each time, and nothing larger than a chunk is held.
class ChartText {
public:
    ChartText(const DuelChartData& chart_, const std::function<void(std::string_view)>& sink_) : chart(chart_), sink(sink_) {
        text.reserve(ChunkSize + 256);
    }

    void Write() {
        if (chart.notes.empty()) throw std::runtime_error("the chart has no sections");
        // Every text first: a text that cannot be written stops the chart before any of it goes out.
        const std::string song = JsonText(chart.song), player1 = JsonText(chart.player1),
                          player2 = JsonText(chart.player2), speed = JsonNumber(ShortestDouble(chart.speed));
        Put(R"({"song":{"song":)");
        Put(song);
        Put(R"(,"player1":)");
        Put(player1);
        Put(R"(,"player2":)");
        Put(player2);
        Put(chart.needsVoices ? R"(,"needsVoices":true)" : R"(,"needsVoices":false)");
        Put(R"(,"sectionLengths":[],"sections":)");
        Number(static_cast<uint64_t>(chart.notes.size()));
        Put(R"(,"notes":)");
        Sections();
        Put(R"(,"bpm":)");
        Number(chart.notes.front().bpm);
        Put(R"(,"speed":)");
        Put(speed);
        Put(R"(},"notes":)");
        Sections();
        Put("}");
        sink(text);
        text.clear();
    }

private:
    // The leading section (16 steps, the first section's tempo and flags, no notes), then every section.
    void Sections() {
        Put("[");
        Section(chart.notes.front(), 16, false);
        for (const Note& section : chart.notes) {
            Put(",");
            Section(section, section.lengthInSteps.RoundToInt32(), true);
        }
        Put("]");
    }

    void Section(const Note& section, int32_t lengthInSteps, bool withEntries) {
        Put(R"({"lengthInSteps":)");
        Number(lengthInSteps);
        Put(R"(,"bpm":)");
        Number(section.bpm);
        Put(section.changeBPM ? R"(,"changeBPM":true)" : R"(,"changeBPM":false)");
        Put(section.mustHitSection ? R"(,"mustHitSection":true)" : R"(,"mustHitSection":false)");
        Put(R"(,"typeOfSection":)");
        Number(section.typeOfSection);
        Put(R"(,"sectionNotes":[)");
        if (withEntries) {
            bool first = true;
            for (const SectionNoteEntry& entry : section.sectionNotes.entries) {
                Put(first ? "[" : ",[");
                first = false;
                Number(entry.time.ToInt32());
                Put(",");
                Number(static_cast<int64_t>(entry.lane) - 1);
                Put(",");
                Number(entry.length.ToInt32());
                Put("]");
            }
        }
        Put("]}");
        if (text.size() >= ChunkSize) {
            sink(text);
            text.clear();
        }
    }

    void Put(std::string_view piece) { text.append(piece); }
    template <class Integer>
    void Number(Integer value) {
        char digits[24];
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        (void)error;   // 24 characters hold every 64-bit integer
        text.append(digits, end);
    }

    const DuelChartData& chart;
    const std::function<void(std::string_view)>& sink;
    std::string text;
};

}  // namespace

void DuelChartWriter::Write(const std::function<void(std::string_view)>& sink) const { ChartText(chart, sink).Write(); }

std::string DuelChartWriter::ToJson() const {
    std::string json;
    Write([&](std::string_view piece) { json.append(piece); });
    return json;
}

bool DuelChartWriter::Save(const std::filesystem::path& path) const {
    try {
        WriteFileAtomically(path, [&](const std::function<void(std::string_view)>& sink) { Write(sink); });
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("cannot write chart " + path.string() + ": " + e.what());
        return false;
    }
}

}  // namespace starcue
