/*
 * Turns event chart JSON into a flat list of NoteEventData. Both readers first go through
 * ParseSong, which gives an absent node on failure, so a failed reading ends as an empty list.
 * After that they differ in where they look: ReadV1 walks sections and takes one event from each
 * entry, while ReadV2 walks timed elements and takes one event from each inner item.
 */
#include "songs/EventChartReader.h"

#include <string>

#include "engine/core/Log.h"
#include "songs/DuelChartReader.h"
#include "songs/ShortKeyChartReader.h"

namespace starcue {

namespace {

// An element as text: strings as they are, numbers and booleans in JSON form, "" when missing.
std::string TextOf(const engine::JsonNode& node) { return node.AsString(""); }

engine::JsonNode ParseSong(std::string_view text, std::string_view name) {
    engine::JsonNode root = engine::JsonNode::Parse(text, "event chart " + std::string(name));
    if (root.IsAbsent()) return {};  // the parser logged why
    engine::JsonNode song = root["song"];
    if (!song.IsObject()) {
        engine::Log::Error("cannot read event chart " + std::string(name) + ": no \"song\" object");
        return {};
    }
    return song;
}

}  // namespace

std::vector<NoteEventData> EventChartReader::ReadV1(std::string_view text, bool convertToV2, std::string_view name) {
    std::vector<NoteEventData> events;
    const engine::JsonNode song = ParseSong(text, name);
    if (song.IsAbsent()) return events;
    const engine::JsonNode sections = song["notes"];
    if (!sections.IsArray()) {
        engine::Log::Error("cannot read event chart " + std::string(name) + ": \"song\" has no \"notes\" array");
        return events;
    }
    for (const engine::JsonNode section : sections) {
        const engine::JsonNode entries = section["sectionNotes"];
        if (entries.Count() < 1) continue;
        const bool side = ShortKeyChartReader::ReadSideFlag(section["mustHitSection"]);
        for (const engine::JsonNode entry : entries) {
            const std::string eventName = TextOf(entry[2]);
            // Missing data still leaves its hyphen: a name "Cam" with only data1 "x" gives
            // "Cam-x-". The other form checks that the name exists first, so a missing one gives
            // an empty tag without asking TagText.
            std::string tag = convertToV2 ? eventName + "-" + TextOf(entry[3]) + "-" + TextOf(entry[4])
                                          : (entry[2].Exists() ? DuelChartReader::TagText(entry[2]) : std::string());
            // The division is done in double before ChartFloat gets the seconds, 1500 ms giving
            // 1.5. A short entry is not dropped: a missing time or id counts as 0 and missing
            // texts are empty.
            events.push_back(NoteEventData::AtTime(ChartFloat(entry[0].AsDouble(0) / 1000.0), entry[1].AsInt(0),
                                                   std::move(tag), eventName, TextOf(entry[3]), TextOf(entry[4]),
                                                   TextOf(entry[5]), side));
        }
    }
    return events;
}

std::vector<NoteEventData> EventChartReader::ReadV2(std::string_view text, std::string_view name) {
    std::vector<NoteEventData> events;
    const engine::JsonNode song = ParseSong(text, name);
    if (song.IsAbsent()) return events;
    const engine::JsonNode list = song["events"];
    if (!list.IsArray()) {
        engine::Log::Error("cannot read event chart " + std::string(name) + ": \"song\" has no \"events\" array");
        return events;
    }
    for (const engine::JsonNode element : list) {
        // The time belongs to the element, so its inner events share it: [2000,
        // [["A","1","2"],["B","3","4"]]] gives two events at 2 s, tagged A-1-2 and B-3-4.
        const float time = ChartFloat(element[0].AsDouble(0) / 1000.0);
        for (const engine::JsonNode inner : element[1]) {
            const std::string eventName = TextOf(inner[0]);
            const std::string value1 = TextOf(inner[1]);
            const std::string value2 = TextOf(inner[2]);
            events.push_back(NoteEventData::AtTime(time, -1, eventName + "-" + value1 + "-" + value2, eventName, value1,
                                                   value2, inner[3].ToString(), true));
        }
    }
    return events;
}

}  // namespace starcue
