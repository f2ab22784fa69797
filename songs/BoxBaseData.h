#pragma once
// One note of a chart as the play sees it: lane, side, time, length and the few flags that the
// chart readers, the music clock, the note feed and the voice feed set while a song is prepared
// and played. Plain data: the chart keeps its as-read list and a working list of copies, so
// play flags and remapping never alter what was read.
#include <cstdint>
#include <string>

namespace starcue {

struct NoteMappingItem;  // a stage's remapping row (the stage record)

struct BoxBaseData {
    int32_t note_id = 0;          // 0 to 3 the lanes, 4 to 7 the duel format's second set, -1 no lane
    bool mustHitSection = false;  // true: the player's own side
    bool gfSection = false;       // a third-singer note
    std::string note_tag;         // "" for a plain note
    float length = 0;             // seconds; 0 is a short note
    float start_time = 0;         // seconds of music
    int32_t bpm = -1;             // the tempo that starts at this note; -1 none
    int32_t midi = 0;             // pitch (MIDI note number)
    bool isGenerate = false;      // handed out once (note feed or voice feed)
    bool isPlayed = false;
    bool isSkip = false;          // takes no part in play (combining, remapping)
    bool isMapped = false;
    bool isBfVoice = false;
    bool isOpVoice = false;
    // The remapping row applied, shared with the stage's mapping asset; none when not remapped.
    // Only valid while that asset lives.
    const NoteMappingItem* mappingItem = nullptr;
    std::string voiceDebugInfo;
    int32_t offsetSortingOrder = 0;  // extra drawing level among overlapping notes of a lane

    float end_time() const { return start_time + length; }
    bool IsLongNote() const { return length > 0; }
};

}  // namespace starcue
