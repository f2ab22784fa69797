#pragma once
// Reads the duel chart format: a JSON object "song" with the song's settings and its sections
// ("notes"), each holding note entries [time ms, lane id, length ms, tag?, pitch?] in
// "sectionNotes". Gives the records, the notes in chart order and the tempo intervals worked out
// from the sections. The parsed document is walked once, straight into the records and notes, with
// the leniency of engine::JsonNode. Needs nothing but the engine and simdjson, so the fuzz target
// can link it alone.
#include <optional>
#include <string_view>
#include <vector>

#include "songs/BPMInfo.h"
#include "songs/BoxBaseData.h"
#include "songs/LevelSong.h"

namespace engine {
class JsonNode;
}

namespace starcue {

struct DuelChartContents {
    LevelSong level;
    std::vector<BoxBaseData> notes;  // one per entry, in chart order, unsorted
    std::vector<BPMInfo> listBPMChanged;
    int32_t bpm = BPMInfo::FALLBACK_BPM;  // integer part of "bpm"; the fallback when not above 0
};

class DuelChartReader {
public:
    DuelChartReader() = delete;

    // None, with a logged error naming `name`, for text that is not JSON or lacks the "song"
    // object or its "notes" array. Absent keys keep the records' defaults; a tempo of 0 or less
    // is logged and replaced (the chart's by FALLBACK_BPM; a section's change is ignored).
    static std::optional<DuelChartContents> Read(std::string_view text, std::string_view name);
    // The same reading through the parser's events, the way texts the fast parser does not take
    // are read; for the tests and the fuzz target, which hold the two to one result.
    static std::optional<DuelChartContents> ReadThroughEvents(std::string_view text, std::string_view name);

    // Tempo intervals from the sections, starting at `bpm` (above 0). Empty when no section
    // changes the tempo; a change to a tempo of 0 or less is not a change.
    static std::vector<BPMInfo> BuildTempoIntervals(const Level& level, int32_t bpm);

    // Element 3 of a note entry as the chart's tag: its JSON text without double quotes.
    static std::string TagText(const engine::JsonNode& value);

private:
    static std::optional<DuelChartContents> ReadChart(std::string_view text, std::string_view name, bool walk);
};

}  // namespace starcue
