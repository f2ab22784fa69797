#pragma once
// Only what the app audio manager and the game state need so far; its own issue fills it in.
// The base of the scene controllers: here only the names of the menu and game scenes. They are read from
// the tuning constants on each call, so remote configuration applied at start is followed.
#include <string>

#include "foundation/GameConfig.h"

namespace starcue {

class SceneController {
public:
    static std::string SCENE_MODE_SELECT() {
        return GameConfig::MODE_SELECT_3 < 1 ? "ModeSelect2" : "ModeSelect" + std::to_string(GameConfig::MODE_SELECT_3 + 2);
    }
    static std::string SCENE_LEVEL_SELECT() { return Or("LevelSelect2"); }
    static std::string SCENE_CHALLENGE() { return Or("Challenge"); }
    static std::string SCENE_LEVEL_SELECT_LANDSCAPE() { return Or("LevelSelectLandscape"); }
    static std::string SCENE_LEVEL_SELECT_TWO_CROONER() { return Or("LevelSelectTwoCrooner"); }
    static std::string SCENE_LEVEL_SELECT_CHARACTER_TEST() { return Or("CharacterSelect"); }
    static std::string SCENE_LEVEL_SELECT_LEAPLINE() { return "LevelSelectLeapline"; }
    static std::string SCENE_LEVEL_SELECT_CHARACTER_TEST_V2() { return "LevelSelectCharTestSimulatorV2"; }
    static std::string SCENE_LEADERBOARD() { return "Leaderboard"; }
    static std::string SCENE_LEVEL_SELECT_SHOTTING_GAME() { return "LevelSelectShottingGame"; }

    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_GAME_LANDSCAPE = "GameLandscape";
    static constexpr const char* SCENE_GAME_NOTE_UP = "GameDownToUp";
    static constexpr const char* SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
    static constexpr const char* SCENE_GAME_TWO_CROONER = "GameTwoCrooner";
    static constexpr const char* SCENE_GAME_CHALLENGE = "GameChallenge";
    static constexpr const char* SCENE_GAME_LEAPLINE = "LeaplineGame";
    static constexpr const char* SCENE_GAME_SHOTTING_GAME = "ShottingGame";
    static constexpr const char* SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
    static constexpr const char* SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";

private:
    // The older separate menu scenes exist only while the mode-select switch is below 1.
    static std::string Or(const char* ownName) { return GameConfig::MODE_SELECT_3 < 1 ? ownName : SCENE_MODE_SELECT(); }
};

}  // namespace starcue
