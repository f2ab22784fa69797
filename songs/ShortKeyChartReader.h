#pragma once
// Reads the short-key chart format, the older one: a JSON text of tracks ("track_1"), segments
// and notes whose keys may be written as two-character abbreviations (expanded by plain text
// replacement before parsing, values included). Times are seconds. Needs nothing but the engine,
// so the fuzz target can link it alone.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "songs/BPMInfo.h"
#include "songs/BoxBaseData.h"

namespace engine {
class JsonNode;
}

namespace starcue {

// A sub note of a short-key note. Read with every note and then dropped: the play uses none.
struct SubNoteData {
    SubNoteData() = default;
    SubNoteData(int32_t note_id_, float vol_, float start_time_, float length_, int32_t offset_time_ = 0,
                float sub_size_y_ = 0)
        : start_time(start_time_), note_id(note_id_), vol(vol_), length(length_), offset_time(offset_time_),
          sub_size_y(sub_size_y_) {}

    float start_time = 0;
    int32_t note_id = 0;
    float vol = 0;
    float length = 0;
    int32_t offset_time = 0;  // extra notes only
    float sub_size_y = 0;
};

struct ShortKeyChartContents {
    int32_t minLength = 0;
    int32_t numNote = 0;  // as stored, not counted
    int32_t bpm = BPMInfo::FALLBACK_BPM;  // the fallback when the stored tempo is not above 0
    float offsetSpeed = 0;  // "speed_offset"
    std::vector<BoxBaseData> notes;  // in file order, unsorted
};

class ShortKeyChartReader {
public:
    ShortKeyChartReader() = delete;

    // The text with every abbreviation replaced, pair by pair in the format's order.
    static std::string ExpandAbbreviations(std::string_view text);

    // None, with a logged error naming `name`, for text that is not JSON or lacks one of the
    // arrays the format requires ("track_1", each segment's "notes", each note's "notes" and
    // "extra_notes"). A stored tempo of 0 or less is logged and replaced by FALLBACK_BPM.
    static std::optional<ShortKeyChartContents> Read(std::string_view text, std::string_view name);

    // Tempo intervals from the notes that carry a tempo, over the notes sorted by start time.
    static std::vector<BPMInfo> BuildTempoIntervals(std::span<const BoxBaseData> sortedNotes, int32_t bpm);

    // The format's side flag: true or false in any letter case gives that value; any other value
    // is true unless its text is empty (absent and null give false).
    static bool ReadSideFlag(const engine::JsonNode& value);
};

}  // namespace starcue
