#include "tools/beatmap_import/DuelChartWriter.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/beatmap_import/AtomicFile.h"

namespace starcue {
namespace {

using Json = nlohmann::ordered_json;

Json SectionJson(const Note& section, int32_t lengthInSteps, bool withEntries) {
    Json json;
    json["lengthInSteps"] = lengthInSteps;
    json["bpm"] = section.bpm;
    json["changeBPM"] = section.changeBPM;
    json["mustHitSection"] = section.mustHitSection;
    json["typeOfSection"] = section.typeOfSection;
    Json entries = Json::array();
    if (withEntries) {
        for (const auto& entry : section.sectionNotes.entries) {
            entries.push_back(Json::array({entry.time.ToInt32(), entry.lane - 1, entry.length.ToInt32()}));
        }
    }
    json["sectionNotes"] = std::move(entries);
    return json;
}

// The float's shortest text read as a double, so that 1.1f is written 1.1 and not 1.100000023841858.
double ShortestDouble(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double result = value;
    if (error == std::errc()) std::from_chars(text, end, result);
    return result;
}

}  // namespace

std::string DuelChartWriter::ToJson() const {
    if (chart.notes.empty()) throw std::runtime_error("the chart has no sections");

    Json notes = Json::array();
    notes.push_back(SectionJson(chart.notes.front(), 16, false));
    for (const auto& section : chart.notes) notes.push_back(SectionJson(section, section.lengthInSteps.RoundToInt32(), true));

    Json song;
    song["song"] = chart.song;
    song["player1"] = chart.player1;
    song["player2"] = chart.player2;
    song["needsVoices"] = chart.needsVoices;
    song["sectionLengths"] = Json::array();
    song["sections"] = chart.notes.size();
    song["notes"] = notes;
    song["bpm"] = chart.notes.front().bpm;
    song["speed"] = ShortestDouble(chart.speed);

    Json root;
    root["song"] = std::move(song);
    root["notes"] = std::move(notes);
    return root.dump();
}

bool DuelChartWriter::Save(const std::filesystem::path& path) const {
    try {
        WriteFileAtomically(path, ToJson());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("cannot write chart " + path.string() + ": " + e.what());
        return false;
    }
}

}  // namespace starcue
