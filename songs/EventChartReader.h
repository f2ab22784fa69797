#pragma once
// Reads the two event-chart forms of the duel chart JSON into runtime events:
// version 1, sections of "song" -> "notes" whose entries are [time ms, id, name, data1, data2,
// data3], on the section's side; version 2, "song" -> "events" whose elements are
// [time ms, [[name, value1, value2, value3?], ...]], on the own side with id -1.
// Needs nothing but the engine, so the fuzz target can link it alone.
#include <string_view>
#include <vector>

#include "songs/NoteEventData.h"

namespace starcue {

class EventChartReader {
public:
    EventChartReader() = delete;

    // With `convertToV2` the tag is name-data1-data2, else the name's JSON text without quotes.
    // No events, with a logged error naming `name`, for text that is not JSON or lacks the arrays.
    static std::vector<NoteEventData> ReadV1(std::string_view text, bool convertToV2, std::string_view name);
    static std::vector<NoteEventData> ReadV2(std::string_view text, std::string_view name);
};

}  // namespace starcue
