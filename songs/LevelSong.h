#pragma once
// The records of a duel chart: the root `LevelSong`, its song object `Level` and one `Note` per
// section. The note entries of a section are not held here: the reader turns them straight
// into notes (DuelChartReader).
#include <cstdint>
#include <string>
#include <vector>

namespace starcue {

// One section of a duel chart.
struct Note {
    int32_t sectionBeats = 0;  // the section lasts sectionBeats x 4 steps
    int32_t typeOfSection = 0;
    bool gfSection = false;    // lanes 0 to 3 of this section are the third singer's
    bool altAnim = false;
    bool mustHitSection = false;  // the notes are on the player's own side
    bool changeBPM = false;       // the tempo changes to `bpm` at the start of this section
    int32_t bpm = 0;
    double lengthInSteps = 0;  // written by the import tool; the play ignores it
};

// The object under "song".
struct Level {
    std::string player1, player2, player3, player4;
    std::string gf, gfVersion;
    std::vector<Note> notes;
    std::string splashSkin, arrowSkin, stage;
    std::string song;  // lower case, blanks as "-"
    // Kept as text; a JSON boolean or number is held in its JSON form ("true").
    std::string needsVoices, validScore;
    float bpm = 0;
    float speed = 0;  // 1 is the base scroll speed
    std::string events;  // JSON text of "events" ("" when absent); the event handler reads its own copy
};

struct LevelSong {
    Level song;
};

}  // namespace starcue
