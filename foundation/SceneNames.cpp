/*
 * Builds the table of scene names from two configuration constants and answers questions about it.
 * From depends on its arguments alone, while Get keeps the result in an engine system, so a run
 * stays with the table of its first read. The queries compare against the fields of the table and
 * not against fixed strings, so they follow the folding of the menu scenes.
 */
#include "foundation/SceneNames.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

// One table per running world: a new run (a test, a restart of the engine) reads the
// constants afresh.
struct SceneNamesOfRun final : engine::FrameSystem {
    // Empty until the first Get() of the run, which fills it.
    std::optional<SceneNames> names;
};

}  // namespace

SceneNames SceneNames::From(int modeSelect3, int gameResult) {
    const bool ownMenus = modeSelect3 < 1;  // the older, separate level-select scenes
    SceneNames n;
    n.SCENE_HOME = "Home";
    // A modeSelect3 of 1 gives "ModeSelect3" and 2 gives "ModeSelect4"; zero and negative values
    // all give "ModeSelect2".
    n.SCENE_MODE_SELECT = ownMenus ? "ModeSelect2" : "ModeSelect" + std::to_string(modeSelect3 + 2);
    // Reads SCENE_MODE_SELECT through the reference to n, so that field must be set before the
    // first call. Names that do not pass through here stay separate whatever the constant is.
    auto menu = [&](const char* own) { return ownMenus ? std::string(own) : n.SCENE_MODE_SELECT; };
    n.SCENE_LEVEL_SELECT = menu("LevelSelect2");
    n.SCENE_LEVEL_SELECT_LANDSCAPE = menu("LevelSelectLandscape");
    n.SCENE_LEVEL_SELECT_TWO_CROONER = menu("LevelSelectTwoCrooner");
    n.SCENE_GAME = "Game";
    n.SCENE_GAME_LANDSCAPE = "GameLandscape";
    n.SCENE_GAME_NOTE_UP = "GameDownToUp";
    n.SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
    n.SCENE_GAME_TWO_CROONER = "GameTwoCrooner";
    n.SCENE_GAME_CHALLENGE = "GameChallenge";
    n.SCENE_GAME_LEAPLINE = "LeaplineGame";
    n.SCENE_LEVEL_SELECT_LEAPLINE = "LevelSelectLeapline";
    n.SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
    n.SCENE_GAME_SHOTTING_GAME = "ShottingGame";
    n.SCENE_CHALLENGE = menu("Challenge");
    n.SCENE_LEVEL_SELECT_CHARACTER_TEST = menu("CharacterSelect");
    n.SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
    // The number is appended from 1 upwards: 3 gives "GameResult3", while 0 or less gives the bare
    // name.
    n.SCENE_GAME_RESULT = gameResult < 1 ? "GameResult" : "GameResult" + std::to_string(gameResult);
    n.SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
    n.SCENE_LEADERBOARD = "Leaderboard";
    n.SCENE_TWO_CROONER_GAME_RESULT = "TwoCroonerGameResult";
    n.SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
    n.SCENE_GAME_CHALLENGE_LEAPLINE = "GameChallengeLeapline";
    n.SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
    n.SCENE_FOOD_GAME_RESULT = "GameResultFood";
    n.SCENE_LEVEL_SELECT_CHARACTER_TEST_V2 = "LevelSelectCharTestSimulatorV2";
    n.SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";
    return n;
}

const SceneNames& SceneNames::Get() {
    if (!engine::Engine::IsRunning()) {
        // Outside a running world there is no run to fix the table for.
        static thread_local SceneNames scratch;
        // Rewritten on each call, so a reference kept from an earlier call on the same thread
        // shows the new values too. A caller that needs the old ones must copy them.
        scratch = From(GameConfig::MODE_SELECT_3, GameConfig::GAME_RESULT);
        return scratch;
    }
    auto& run = engine::Engine::System<SceneNamesOfRun>();
    if (!run.names) run.names = From(GameConfig::MODE_SELECT_3, GameConfig::GAME_RESULT);
    return *run.names;
}

std::vector<std::string> SceneNames::All() const {
    // A field added to the struct must be added here by hand, or All() will not report it.
    const std::string* fields[] = {
        &SCENE_HOME, &SCENE_MODE_SELECT, &SCENE_LEVEL_SELECT, &SCENE_LEVEL_SELECT_LANDSCAPE,
        &SCENE_LEVEL_SELECT_TWO_CROONER, &SCENE_GAME, &SCENE_GAME_LANDSCAPE, &SCENE_GAME_NOTE_UP,
        &SCENE_GAME_NOTE_UP_LANDSCAPE, &SCENE_GAME_TWO_CROONER, &SCENE_GAME_CHALLENGE, &SCENE_GAME_LEAPLINE,
        &SCENE_LEVEL_SELECT_LEAPLINE, &SCENE_LEVEL_SELECT_SHOTTING_GAME, &SCENE_GAME_SHOTTING_GAME, &SCENE_CHALLENGE,
        &SCENE_LEVEL_SELECT_CHARACTER_TEST, &SCENE_GAME_CHARACTER_TEST, &SCENE_GAME_RESULT,
        &SCENE_CHALLENGE_GAME_RESULT, &SCENE_LEADERBOARD, &SCENE_TWO_CROONER_GAME_RESULT,
        &SCENE_GAME_CHALLENGE_NOTE_UP, &SCENE_GAME_CHALLENGE_LEAPLINE, &SCENE_GAME_CHALLENGE_SHOOTING_GAME,
        &SCENE_FOOD_GAME_RESULT, &SCENE_LEVEL_SELECT_CHARACTER_TEST_V2, &SCENE_GAME_CHARACTER_TEST_V2,
    };
    std::vector<std::string> names;
    for (const std::string* field : fields) {
        // Folding makes several fields equal, and the first of them decides the place in the
        // result. With From(2, 0), "ModeSelect4" stands in six fields and is listed once.
        if (std::find(names.begin(), names.end(), *field) == names.end()) names.push_back(*field);
    }
    return names;
}

// Home and the result scenes are not in the list and give false. In a folded table several entries
// hold the same name, which does not change the answer.
bool SceneNames::IsMenuScene(std::string_view name) const {
    const std::string* menus[] = {
        &SCENE_MODE_SELECT, &SCENE_LEVEL_SELECT, &SCENE_CHALLENGE, &SCENE_LEVEL_SELECT_LANDSCAPE,
        &SCENE_LEVEL_SELECT_TWO_CROONER, &SCENE_LEVEL_SELECT_LEAPLINE, &SCENE_LEVEL_SELECT_CHARACTER_TEST,
        &SCENE_LEVEL_SELECT_CHARACTER_TEST_V2, &SCENE_LEADERBOARD, &SCENE_LEVEL_SELECT_SHOTTING_GAME,
    };
    return std::any_of(std::begin(menus), std::end(menus), [&](const std::string* menu) { return *menu == name; });
}

// The comparison is exact, case included. A new game scene gives false until it is added to the
// list.
bool SceneNames::CanGetRewardFromBannerAd(std::string_view name) const {
    const std::string* games[] = {
        &SCENE_GAME, &SCENE_GAME_LANDSCAPE, &SCENE_GAME_NOTE_UP, &SCENE_GAME_NOTE_UP_LANDSCAPE,
        &SCENE_GAME_CHALLENGE, &SCENE_GAME_LEAPLINE, &SCENE_GAME_SHOTTING_GAME, &SCENE_GAME_CHARACTER_TEST,
        &SCENE_GAME_CHALLENGE_NOTE_UP, &SCENE_GAME_CHALLENGE_LEAPLINE, &SCENE_GAME_CHALLENGE_SHOOTING_GAME,
        &SCENE_GAME_CHARACTER_TEST_V2,
    };
    return std::any_of(std::begin(games), std::end(games), [&](const std::string* game) { return *game == name; });
}

}  // namespace starcue
