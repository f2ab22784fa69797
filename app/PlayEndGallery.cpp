// Plays a packaged song in a real window until it is lost, and checks the pictures of its ends,
// at a phone's 540 x 960 and a landscape 1280 x 720: the game-over panel, the revival offer, and
// the result scene with the lost result written; then the bot wins the song, to its result. Every
// picture is written as OUTDIR/<screen>-<width>x<height>.png; in each, the named texts must show
// as glyphs, on the screen, no smaller than 14 pixels.
//
//     starcue-play-end-gallery OUTDIR
//
// Exits 0 when every picture passed, 1 when one failed, 2 on a wrong command line, 77 when no
// window can be opened (no display).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "app/EngineSetup.h"
#include "app/Gallery.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Button.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "menus/VynGameResult.h"
#include "play/GameController.h"
#include "play/LevelController.h"
#include "play/SceneController.h"

namespace {

using namespace starcue;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kSong = "neon-ride";

// Frames until `done`, at most `seconds` of game time.
bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        if (done()) return true;
        engine::Engine::RunFrames(1, kFrame);
    }
    return done();
}

bool Press(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        std::fprintf(stderr, "FAIL: %s is not shown\n", path.c_str());
        return false;
    }
    button->Press();
    engine::Engine::RunFrames(1, kFrame);
    return true;
}

bool ResultWritten() {
    engine::GameObject* panel = engine::GameObject::Find("GameResult");
    auto* result = panel ? panel->GetComponent<VynGameResult>() : nullptr;
    return result && result->isShowDone;
}

bool Play(bool bot) {
    LevelController* level = LevelController::ins();
    level->StartGame(GameMode::FreePlay, kSong, false);
    level->isBotPlay = bot;
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
    if (!RunUntil([] { return GameController::THIS() && GameController::THIS()->isPlaying(); }, 20.0)) {
        GameController* play = GameController::THIS();
        std::fprintf(stderr, "FAIL: the play of %s never started (in scene %s, state %d)\n", kSong,
                     engine::SceneManager::ActiveSceneName().c_str(), play ? static_cast<int>(play->gameState) : -1);
        return false;
    }
    // Every untouched note takes all the health: the first miss loses the play.
    if (!bot) GameController::THIS()->damageReceivedWhenMissNote = 1000.f;
    return true;
}

int Walk(const std::filesystem::path& out, int width, int height) {
    engine::TemporaryFolder data;
    auto window = gallery::OpenWorld(data, width, height);
    if (!window) return -1;
    RegisterGameScenes(/*quitAtSongEnd=*/false);
    PrefsStore::SetPlayCount(1);
    GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS = std::numeric_limits<int>::max();  // no interstitial over the screens
    // As a play started from the command line: the game state, then the game scene.
    engine::GameObject::Create("LevelController")->AddComponent<LevelController>();

    int failures = 0;
    if (!Play(false)) return failures + 1;
    if (!RunUntil([] { return engine::GameObject::Find("GameOver") != nullptr; }, 60.0)) {
        std::fprintf(stderr, "FAIL: no game-over panel\n");
        return failures + 1;
    }
    engine::Engine::RunFor(0.5);
    failures += gallery::Shoot(*window, out, {"gameover", {"GameOverTitle", "GameOverText", "Text"}}, width, height);
    if (!Press("GameOver/Column/Next")) return failures + 1;
    failures += gallery::Shoot(*window, out, {"revival", {"Title", "RevivalText", "Text"}}, width, height);
    if (!Press("Revival/Column/GiveUp")) return failures + 1;
    if (!RunUntil(ResultWritten, 20.0)) {
        std::fprintf(stderr, "FAIL: no result written after the lost play\n");
        return failures + 1;
    }
    failures += gallery::Shoot(*window, out, {"result-lost", {"ResultTitle", "ResultText", "Text"}}, width, height);

    if (!Play(true)) return failures + 1;
    if (!RunUntil(ResultWritten, 120.0)) {
        std::fprintf(stderr, "FAIL: no result written after the won play\n");
        return failures + 1;
    }
    failures += gallery::Shoot(*window, out, {"result-won", {"ResultTitle", "ResultText", "Text"}}, width, height);

    window.reset();
    engine::Engine::Shutdown();
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterEngineKinds();
    return gallery::WalkBothSizes(argc, argv, "starcue-play-end-gallery", "play end gallery", Walk);
}
