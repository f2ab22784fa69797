/*
 * Keeps the registration of the one live selection and answers, from the mode fields, which
 * features a play offers. Two of the predicates look at `gameModeChallenge` as well as `gameMode`,
 * but only while `gameMode` is `Challenge`. Some predicates list the modes that have a feature and
 * others the modes that lack it, so a new mode has to be checked against each list. The two resets
 * write fields of their own object and leave the registration alone.
 */
#include "foundation/PlayOptions.h"

#include <fmt/format.h>

#include <initializer_list>

#include "engine/core/Log.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

// Not owned: it points at an object that lives elsewhere and is cleared when that object dies.
PlayOptions* current = nullptr;

bool IsOneOf(GameMode mode, std::initializer_list<GameMode> modes) {
    for (GameMode m : modes) {
        if (m == mode) return true;
    }
    return false;
}

}  // namespace

PlayOptions::~PlayOptions() {
    // Copying an object does not register the copy, so a dying copy must leave the pointer to the
    // live one in place.
    if (current == this) current = nullptr;
}

PlayOptions* PlayOptions::Current() { return current; }
void PlayOptions::SetCurrent(PlayOptions* options) { current = options; }

std::string PlayOptions::GetDifficultyText(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return "-easy";
        case GameDifficulty::hard:
        case GameDifficulty::hell: return "-hard";
        // Leaves the switch to share the empty suffix with values outside the enum.
        case GameDifficulty::normal: break;
    }
    return "";
}

void PlayOptions::ResetDifficulty() {
    const int configured = GameConfig::DEFAULT_GAME_DIFFICULT_MODE;  // remote configuration may set anything
    // The range is tested on the integer, before the cast: 3 is `hell` and passes, while 9 or -1
    // is logged and becomes normal.
    if (configured < 0 || configured > static_cast<int>(GameDifficulty::hell)) {
        engine::Log::Error(fmt::format("DEFAULT_GAME_DIFFICULT_MODE {} names no difficulty: using normal", configured));
        gameDifficultMode = GameDifficulty::normal;
        return;
    }
    gameDifficultMode = static_cast<GameDifficulty>(configured);
}

// Fields not named here, `customAudioClip` among them, keep their values.
void PlayOptions::ResetCustomSong() {
    isBotPlay = false;
    startTimeCustom = 0;
    endTimeCustom = 0;
    isCustomSong = false;
}

bool PlayOptions::IsStoryMode() const {
    return IsOneOf(gameMode, {GameMode::StoryMode, GameMode::StoryModeNoteUp});
}

bool PlayOptions::IsPracticeMode() const { return gameMode == GameMode::PracticeFreePlay; }

bool PlayOptions::IsPCMode() const {
    return IsOneOf(gameMode, {GameMode::FreePlayLandscape, GameMode::FreePlayNoteUpLandscape});
}

bool PlayOptions::CanCustomMusicSong() const {
    return !IsOneOf(gameMode, {GameMode::StoryMode, GameMode::StoryModeNoteUp, GameMode::Challenge});
}

bool PlayOptions::CanShowListSongRecommend() const {
    return IsOneOf(gameMode, {GameMode::FreePlay, GameMode::FreePlayShottingGame, GameMode::FreePlayNoteUp,
                              GameMode::FreePlayLandscape});
}

bool PlayOptions::CanShowRecommendAdjustLatencyAudioDialog() const {
    return !IsOneOf(gameMode, {GameMode::FreePlayLandscape, GameMode::FreePlayNoteUpLandscape, GameMode::Food});
}

bool PlayOptions::HasLuckyStarBoostItem(int luckyStarSwitch) const {
    return luckyStarSwitch >= 1 && gameMode != GameMode::LeaplineFreePlay;
}

bool PlayOptions::HasGhostTappingItem() const {
    const auto noGhostTapping = {GameMode::LeaplineFreePlay, GameMode::FreePlayShottingGame};
    if (IsOneOf(gameMode, noGhostTapping)) return false;
    // A story play whose `gameModeChallenge` is `LeaplineFreePlay` still has the item, since that
    // field matters only during a challenge.
    return !(gameMode == GameMode::Challenge && IsOneOf(gameModeChallenge, noGhostTapping));
}

bool PlayOptions::IsIgnoreHealthChangeFromTool() const {
    if (IsOneOf(gameMode, {GameMode::LeaplineFreePlay, GameMode::FreePlayShottingGame, GameMode::CharacterTest,
                           GameMode::TwoCrooner, GameMode::Food, GameMode::CharacterTestV2})) {
        return true;
    }
    // A challenge of the second character test is not in this list.
    return gameMode == GameMode::Challenge &&
           IsOneOf(gameModeChallenge, {GameMode::LeaplineFreePlay, GameMode::FreePlayShottingGame,
                                       GameMode::CharacterTest, GameMode::TwoCrooner, GameMode::Food});
}

}  // namespace starcue
