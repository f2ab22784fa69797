// Walks the menus in a real window and checks the pictures, at a phone's 540 x 960 and a
// landscape 1280 x 720: the home screen, the mode select, the free-play song list and the story
// panel with its week map and with its mods list, each reached as a player reaches it. Every
// picture is written as OUTDIR/<screen>-<width>x<height>.png; in each, the named texts must show
// as glyphs, on the screen, no smaller than 14 pixels.
//
//     starcue-menus-gallery OUTDIR
//
// Exits 0 when every picture passed, 1 when one failed, 2 on a wrong command line, 77 when no
// window can be opened (no display).
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/Gallery.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Button.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "menus/HomeController.h"
#include "menus/ModeSelectController.h"
#include "play/SceneController.h"

namespace {

using namespace starcue;

int Walk(const std::filesystem::path& out, int width, int height) {
    engine::TemporaryFolder data;
    auto window = gallery::OpenWorld(data, width, height);
    if (!window) return -1;
    RegisterGameScenes(/*quitAtSongEnd=*/false);
    PrefsStore::SetPlayCount(1);  // not the first launch: home leads to the mode select
    PrefsStore::isFirstHomeVisit = true;
    GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS = std::numeric_limits<int>::max();  // no interstitial over the screens

    int failures = 0;
    engine::SceneManager::LoadScene(SceneController::SCENE_HOME());
    engine::Engine::RunFor(1.5);
    failures += gallery::Shoot(*window, out, {"home", {"Title", "Subtitle", "TapText"}}, width, height);

    if (auto* home = engine::FindObjectOfType<HomeController>()) home->EnterGame();
    engine::Engine::RunFor(1.0);
    failures += gallery::Shoot(*window, out, {"modeselect", {"Title", "Text", "LockIcon"}}, width, height);

    if (auto* modes = ModeSelectController::ins()) modes->OnClickFreePlay();
    engine::Engine::RunFor(1.0);
    failures += gallery::Shoot(*window, out, {"songlist", {"Title", "Index", "SongName", "Singer", "Text"}}, width, height);

    if (auto* modes = ModeSelectController::ins()) modes->OnClickBackToModes();
    engine::Engine::RunFor(1.0);
    if (auto* modes = ModeSelectController::ins()) modes->OnClickStoryMode();
    engine::Engine::RunFor(2.0);  // the week's picture loads
    failures += gallery::Shoot(*window, out, {"weekmap", {"Title", "WeekName", "TracksHeader", "Track0", "Name", "Text"}}, width, height);

    // The mods list in the map's place.
    if (engine::GameObject* mods = engine::GameObject::Find("ShowMods")) {
        if (auto* button = mods->GetComponent<engine::Button>()) button->onClick.Invoke();
    }
    engine::Engine::RunFor(1.0);
    failures += gallery::Shoot(*window, out, {"modlist", {"Title", "WeekName", "Name", "Placeholder", "Text"}}, width, height);

    window.reset();
    engine::Engine::Shutdown();
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterEngineKinds();
    return gallery::WalkBothSizes(argc, argv, "starcue-menus-gallery", "menus gallery", Walk);
}
