#pragma once
// The game modes, difficulties and note directions the menus choose before a play. Stored keys
// embed the member names as text ("unlock_song_" + "StoryMode" + "_" + id), so the names and
// numbers below are part of the save format: never rename or reorder them.
#include <optional>
#include <string>
#include <string_view>

namespace starcue {

enum class GameMode {
    FreePlay = 0,
    StoryMode = 1,
    EventMode = 2,
    Challenge = 3,
    LeaplineFreePlay = 4,      // ball-hop
    FreePlayShottingGame = 5,  // shooting
    CharacterTest = 6,
    FreePlayNoteUp = 7,  // notes rise from below
    StoryModeNoteUp = 8,
    TwoCrooner = 9,  // two-player duel
    Food = 10,
    CharacterTestV2 = 11,
    FreePlayLandscape = 12,
    FreePlayNoteUpLandscape = 13,
    PracticeFreePlay = 14,
};

// Lists held per difficulty are indexed by this value.
enum class GameDifficulty { easy = 0, normal = 1, hard = 2, hell = 3 };

enum class NoteDirection { UP_TO_DOWN = 0, DOWN_TO_UP = 1 };

// The member name ("FreePlay", "hell", "DOWN_TO_UP"); a value that names no member gives its
// number in decimal, so keys built from it stay distinct.
std::string ToString(GameMode mode);
std::string ToString(GameDifficulty difficulty);
std::string ToString(NoteDirection direction);

// Exact member names only (case-sensitive, as the stored keys); none for anything else.
std::optional<GameMode> ParseGameMode(std::string_view name);
std::optional<GameDifficulty> ParseGameDifficulty(std::string_view name);

}  // namespace starcue
