/*
 * Reads a chart file into DuelChartData on a separate thread. LoadAsync starts Load, which reads
 * the whole file, parses it as JSON, picks the object that holds the song's values and converts
 * its sections one by one through Array and ToDecimal. Any problem is thrown as an exception,
 * which the future carries to the caller.
 */
#include "tools/beatmap_import/DuelChartData.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace starcue {
namespace {

using Json = nlohmann::json;

// The unsigned test has to come first, because is_number_integer is also true for unsigned values.
// 9223372036854775808 is thus refused instead of wrapping to a negative number.
Decimal ToDecimal(const Json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(INT64_MAX)) throw std::runtime_error("a number out of range in the chart");
        return Decimal(static_cast<int64_t>(v));
    }
    if (value.is_number_integer()) return Decimal(value.get<int64_t>());
    if (value.is_number_float()) return Decimal::FromDouble(value.get<double>());
    throw std::runtime_error("the chart holds " + std::string(value.type_name()) + " where a number belongs");
}

// The reference points into value, which must outlive it. A missing key throws from at().
const Json& Array(const Json& value, const char* key) {
    const Json& array = value.at(key);
    if (!array.is_array()) throw std::runtime_error(std::string("the chart's \"") + key + "\" is not an array");
    return array;
}

DuelChartData Load(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) throw ChartFileNotFound();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open chart " + path.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::erase(text, '\0');

    Json root = Json::parse(text);
    if (!root.is_object()) throw std::runtime_error("the chart is not a JSON object");
    const Json* record = &root;
    // When "song" is an object, the title and "notes" are read from inside it; when it is text,
    // they are read from the root.
    if (auto song = root.find("song"); song != root.end() && song->is_object()) record = &*song;

    DuelChartData chart;
    chart.song = record->at("song").get<std::string>();
    for (const Json& item : Array(*record, "notes")) {
        Note section;
        section.lengthInSteps = ToDecimal(item.at("lengthInSteps"));
        section.bpm = item.at("bpm").get<int32_t>();
        section.changeBPM = item.at("changeBPM").get<bool>();
        section.mustHitSection = item.at("mustHitSection").get<bool>();
        section.typeOfSection = item.at("typeOfSection").get<int32_t>();
        for (const Json& entry : Array(item, "sectionNotes")) {
            // Entries with fewer than three elements, such as [1200, 2], are skipped, while a
            // wrong type within the first three stops the load.
            if (!entry.is_array() || entry.size() < 3) continue;
            section.sectionNotes.Add({ToDecimal(entry[0]), entry[1].get<int32_t>(), ToDecimal(entry[2])});
        }
        chart.notes.push_back(std::move(section));
    }
    return chart;
}

}  // namespace

std::future<DuelChartData> DuelChartData::LoadAsync(std::filesystem::path path) {
    // The task owns its copy of the path. The future's destructor waits for the task, so
    // discarding the result blocks the caller until loading ends.
    return std::async(std::launch::async, [path = std::move(path)] { return Load(path); });
}

}  // namespace starcue
