#pragma once
// Only what the app audio manager needs so far; its own issue fills it in.
// The base of the scene controllers: here only the names of the menu scenes. They are read from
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

private:
    // The older separate menu scenes exist only while the mode-select switch is below 1.
    static std::string Or(const char* ownName) { return GameConfig::MODE_SELECT_3 < 1 ? ownName : SCENE_MODE_SELECT(); }
};

}  // namespace starcue
