/*
 * Starts a song for the command line and reports how it ended. Start prepares the shared
 * LevelController and loads the game scene; the caller then runs frames, polls LeftGameScene or
 * HasResult, and reads ResultLine once the play is over.
 */
#include "app/PlayRun.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/DataTransaction.h"
#include "foundation/OnlineServices.h"
#include "foundation/SceneNames.h"
#include "play/LevelController.h"
#include "play/PlayResultRecord.h"

namespace starcue {

namespace {

// The difficulty and bot flag are set after PrepareStartGame, so its preparation cannot overwrite
// them.
void Select(LevelController& level, const PlayRequest& request) {
    level.PrepareStartGame(GameMode::FreePlay, request.songId, false);
    level.gameDifficultMode = request.difficulty;
    level.isBotPlay = request.bot;
}

}  // namespace

std::optional<std::string> PlayRun::Start() {
    LevelController* level = LevelController::ins();
    if (!level) level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->SetGameMode(GameMode::FreePlay);
    if (!level->GetSong(request.songId)) return "no song \"" + request.songId + "\" in the catalogue";
    level->StartGame(GameMode::FreePlay, request.songId, false);
    Select(*level, request);
    // A remote configuration rebuilds the lists and resets the difficulty: the command line's
    // choice stays.
    const engine::Ref<LevelController> live(level);
    // The listener holds its own copy of the request, so it does not need this PlayRun to live on,
    // and it does nothing once the level is gone.
    IRemoteConfig::onRemoteConfigLoad().AddListener([live, chosen = request] {
        if (live) Select(*live.get(), chosen);
    });
    enteredGameScene = false;
    engine::SceneManager::LoadScene(SceneNames::Get().SCENE_GAME);
    return std::nullopt;
}

// Remembers having seen the game scene active, so the scene before it does not count as having
// left. It must therefore be polled while the game scene is up.
bool PlayRun::LeftGameScene() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene == SceneNames::Get().SCENE_GAME) enteredGameScene = true;
    return enteredGameScene && scene != SceneNames::Get().SCENE_GAME;
}

bool PlayRun::HasResult() { return LeftGameScene() && engine::SceneManager::ActiveSceneName() == SceneNames::Get().SCENE_GAME_RESULT; }

std::string PlayRun::ResultLine() const {
    // Without a recorder the score prints as 0, and any outcome but WIN prints as LOSE.
    const DataTransaction& r = *DataTransaction::Instance();
    return fmt::format("result: song={} difficulty={} score={} accuracy={:.2f} perfect={} good={} cool={} bad={} miss={} maxcombo={} outcome={}",
                       request.songId, ToString(request.difficulty), r.matchRecorder ? r.matchRecorder->score : 0, r.gameAccuracy,
                       r.perfectCount, r.goodCount, r.coolCount, r.badCount, r.missCount, r.maxCombo,
                       r.gameResult == PlayOutcome::WIN ? "WIN" : "LOSE");
}

}  // namespace starcue
