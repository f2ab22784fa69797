#pragma once
// The selection that menus make before a play: game mode, difficulty and the song options. These
// are fields of the persistent game state `LevelController`, which derives from this class so
// that code written against `LevelController::ins->gameMode` reads as before. Layers below the
// game state (stores, songs) reach the live selection through Current(); it may be none before
// the game state woke.
#include <memory>
#include <string>

#include "foundation/GameMode.h"

namespace engine {
class AudioClip;
}

namespace starcue {

class PlayOptions {
public:
    PlayOptions() = default;
    PlayOptions(const PlayOptions&) = default;
    PlayOptions& operator=(const PlayOptions&) = default;
    virtual ~PlayOptions();

    // The live selection, or none. The game state registers itself when its first instance
    // wakes; a registered object that dies unregisters itself.
    static PlayOptions* Current();
    static void SetCurrent(PlayOptions* options);

    // Chart and stage names carry this suffix: "-easy", "" (normal), "-hard" for hard and also
    // for hell (hell plays the hard chart files), "" for any other value.
    static std::string GetDifficultyText(GameDifficulty difficulty);
    std::string gameDifficultyText() const { return GetDifficultyText(gameDifficultMode); }

    bool IsDefaultEventID() const { return eventId.empty() || eventId == "note-up"; }

    void ResetDifficulty();   // to GameConfig::DEFAULT_GAME_DIFFICULT_MODE
    void ResetCustomSong();   // clears bot play, practice range and isCustomSong; keeps the swap

    bool IsStoryMode() const;
    bool IsPracticeMode() const;
    bool IsPCMode() const;  // the two landscape modes
    bool CanCustomMusicSong() const;
    bool CanShowListSongRecommend() const;
    bool CanShowRecommendAdjustLatencyAudioDialog() const;
    // `luckyStarSwitch` is the remote feature switch LUCKY_STAR_BOOST_ITEM (default 1).
    bool HasLuckyStarBoostItem(int luckyStarSwitch) const;
    bool HasGhostTappingItem() const;
    // The stages' animation tool leaves health alone in these modes.
    bool IsIgnoreHealthChangeFromTool() const;

    GameMode gameMode = GameMode::FreePlay;
    GameMode gameModeChallenge = GameMode::FreePlay;  // mode the current challenge is played in
    GameDifficulty gameDifficultMode = GameDifficulty::normal;
    bool isSwapCharacter = false;  // the player sings the opponent's side
    int tapAreaControlMode = 1;    // landscape control scheme 1, 2 or 3
    // Music from the device that replaces the stage's music; none: the stage's own. Held here,
    // since the screen that picked it is gone by the time the play starts.
    std::shared_ptr<engine::AudioClip> customAudioClip;
    std::string eventId;           // empty outside event mode; prefix of best-score keys
    bool isSelectPlayer1 = true;   // two-player duel: which player the first side is
    int currentCharacterIndex = 0;
    bool isBotPlay = false;  // the play runs by itself: no scores, no unlocks
    int startTimeCustom = 0;  // practice range in whole seconds; start used when >= 1 and below the end
    int endTimeCustom = 0;
    bool isCustomSong = false;  // the play started with at least one song option off its default
};

}  // namespace starcue
