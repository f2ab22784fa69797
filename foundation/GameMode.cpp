/*
 * Turns game modes, difficulties and note directions into their stored names, and the first two
 * back again. Both ways read the same table, so a name written by ToString parses back to the same
 * value. A new enum member needs its name at the matching index.
 */
#include "foundation/GameMode.h"

#include <array>
#include <cstddef>

namespace starcue {

namespace {

// Index = enum value.
constexpr std::array<std::string_view, 15> kModeNames = {
    "FreePlay",
    "StoryMode",
    "EventMode",
    "Challenge",
    "LeaplineFreePlay",
    "FreePlayShottingGame",
    "CharacterTest",
    "FreePlayNoteUp",
    "StoryModeNoteUp",
    "TwoCrooner",
    "Food",
    "CharacterTestV2",
    "FreePlayLandscape",
    "FreePlayNoteUpLandscape",
    "PracticeFreePlay",
};
constexpr std::array<std::string_view, 4> kDifficultyNames = {"easy", "normal", "hard", "hell"};
constexpr std::array<std::string_view, 2> kDirectionNames = {"UP_TO_DOWN", "DOWN_TO_UP"};

template <class Enum, size_t N>
std::string NameOf(Enum value, const std::array<std::string_view, N>& names) {
    auto index = static_cast<int>(value);
    // GameMode 14 gives "PracticeFreePlay"; 15 and -1 fall through to "15" and "-1".
    if (index >= 0 && static_cast<size_t>(index) < N) return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(index);
}

template <class Enum, size_t N>
std::optional<Enum> Parse(std::string_view name, const std::array<std::string_view, N>& names) {
    // The position found is the enum value. Number texts such as "15" match no entry and give
    // none, so they don't parse back.
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string ToString(GameMode mode) { return NameOf(mode, kModeNames); }
std::string ToString(GameDifficulty difficulty) { return NameOf(difficulty, kDifficultyNames); }
std::string ToString(NoteDirection direction) { return NameOf(direction, kDirectionNames); }

std::optional<GameMode> ParseGameMode(std::string_view name) { return Parse<GameMode>(name, kModeNames); }
std::optional<GameDifficulty> ParseGameDifficulty(std::string_view name) {
    return Parse<GameDifficulty>(name, kDifficultyNames);
}

}  // namespace starcue
