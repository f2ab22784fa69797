#pragma once
// The names of the game's scenes. Two tuning constants shape them (MODE_SELECT_3 folds the
// level selects into the mode-select scene, GAME_RESULT numbers the result scene), and the table
// is fixed the first time anything reads it in a run: configuration that arrives later does not
// rename scenes that are already loaded or remembered. The scene-controller base exposes these
// names as its SCENE_... statics; folders below it read them here.
#include <string>
#include <string_view>
#include <vector>

namespace starcue {

struct SceneNames {
    // The table of this run, computed from GameConfig on first use.
    static const SceneNames& Get();
    // The table for given constants (what Get() computes).
    static SceneNames From(int modeSelect3, int gameResult);

    // Every distinct name of the table, in field order.
    std::vector<std::string> All() const;
    // The menu scenes after whose load the menu music resumes.
    bool IsMenuScene(std::string_view name) const;
    // The game scenes in which a tapped banner advert may pay a reward (not the two-player one).
    bool CanGetRewardFromBannerAd(std::string_view name) const;

    std::string SCENE_HOME;
    std::string SCENE_MODE_SELECT;
    std::string SCENE_LEVEL_SELECT;
    std::string SCENE_LEVEL_SELECT_LANDSCAPE;
    std::string SCENE_LEVEL_SELECT_TWO_CROONER;
    std::string SCENE_GAME;
    std::string SCENE_GAME_LANDSCAPE;
    std::string SCENE_GAME_NOTE_UP;
    std::string SCENE_GAME_NOTE_UP_LANDSCAPE;
    std::string SCENE_GAME_TWO_CROONER;
    std::string SCENE_GAME_CHALLENGE;
    std::string SCENE_GAME_LEAPLINE;
    std::string SCENE_LEVEL_SELECT_LEAPLINE;
    std::string SCENE_LEVEL_SELECT_SHOTTING_GAME;
    std::string SCENE_GAME_SHOTTING_GAME;
    std::string SCENE_CHALLENGE;
    std::string SCENE_LEVEL_SELECT_CHARACTER_TEST;
    std::string SCENE_GAME_CHARACTER_TEST;
    std::string SCENE_GAME_RESULT;
    std::string SCENE_CHALLENGE_GAME_RESULT;
    std::string SCENE_LEADERBOARD;
    std::string SCENE_TWO_CROONER_GAME_RESULT;
    std::string SCENE_GAME_CHALLENGE_NOTE_UP;
    std::string SCENE_GAME_CHALLENGE_LEAPLINE;
    std::string SCENE_GAME_CHALLENGE_SHOOTING_GAME;
    std::string SCENE_FOOD_GAME_RESULT;
    std::string SCENE_LEVEL_SELECT_CHARACTER_TEST_V2;
    std::string SCENE_GAME_CHARACTER_TEST_V2;
};

}  // namespace starcue
