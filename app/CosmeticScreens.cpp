// Draws the dressing screen in a real window and checks the pictures: the character list with a
// priced singer chosen (its dancing preview, its price on the coin button) and the note-theme
// list with the lane colour picker, each at 540 x 960 and at 1280 x 720. Every picture is written
// as OUTDIR/<screen>-<width>x<height>.png; each must show its texts and its preview.
//
//     starcue-cosmetic-screens OUTDIR
//
// Exits 0 when every picture passed, 1 when one failed, 2 on a wrong command line, 77 when no
// window can be opened (no display).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/Gallery.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "menus/SelectCharacterScreen.h"
#include "play/LevelController.h"
#include "menus/UiPrefabs.h"
#include "stage/ColorPicker.h"
#include "stage/ListNoteSelect.h"
#include "stage/SelectCharacterViewUI.h"

namespace {

using namespace starcue;

constexpr engine::Color kBackground{0.05f, 0.06f, 0.1f, 1.f};

struct Size {
    int width, height;
};

using gallery::Commonest;
using gallery::Near;

// The share of an object's drawn box whose pixels differ from what is under it (for a text, the
// box's commonest colour; for a picture, the background); -1 when it drew nothing.
float DrawnShare(const engine::Texture& shot, const engine::DrawList& frame, const std::string& object, bool text) {
    int lit = 0, area = 0;
    for (const engine::DrawCommand* command : frame.FindAll(object)) {
        if (text != (command->kind == engine::DrawKind::Text) || (text && command->text.empty())) continue;
        const engine::Rect r = command->VisibleBounds();
        const engine::Color under = text ? Commonest(shot, r) : kBackground;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(shot.height(), static_cast<int>(r.yMax())); ++y) {
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(shot.width(), static_cast<int>(r.xMax())); ++x) {
                ++area;
                if (!Near(shot.GetPixel(x, y), under, 0.1f)) ++lit;
            }
        }
    }
    return area == 0 ? -1.f : static_cast<float>(lit) / static_cast<float>(area);
}

SelectCharacterViewUI* BuildScreen() {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 0, -10});
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->orthographicSize = 5.f;
    lens->backgroundColor = kBackground;
    auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
    UiPrefabs::OverlayCanvas(canvas, 0)->gameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight =
        engine::Screen::width() > engine::Screen::height() ? 0.5f : 0.f;
    return SelectCharacterScreen::Build(canvas->transform(), engine::Screen::width() > engine::Screen::height());
}

// Opens the list and clicks the cell of `id`, as the player would.
void Choose(CharacterSelect* list, void (SelectCharacterViewUI::*open)(), SelectCharacterViewUI* view, const std::string& id) {
    (view->*open)();
    engine::Engine::RunFrames(5);
    for (CharacterSelectCell* cell : list->Cells()) {
        if (cell->GetName() == id) cell->OnClick();
    }
    engine::Engine::RunFrames(60);
}

int Check(const std::filesystem::path& file, const std::string& screen, const std::vector<std::string>& texts,
          const std::vector<std::string>& pictures) {
    auto shot = engine::Texture::FromFile(file);
    if (!shot) {
        std::fprintf(stderr, "FAIL: %s was not written\n", file.string().c_str());
        return 1;
    }
    const engine::DrawList& frame = engine::RenderSystem::lastFrame();
    int failures = 0;
    for (const std::string& text : texts) {
        // Glyphs cover part of their boxes: never none, never all.
        const float share = DrawnShare(*shot, frame, text, true);
        if (share < 0.01f || share > 0.95f) {
            std::fprintf(stderr, "FAIL: %s: the text of %s is not drawn (%.3f)\n", screen.c_str(), text.c_str(), share);
            ++failures;
        }
    }
    for (const std::string& picture : pictures) {
        const float share = DrawnShare(*shot, frame, picture, false);
        if (share < 0.05f) {
            std::fprintf(stderr, "FAIL: %s: %s is not drawn (%.3f)\n", screen.c_str(), picture.c_str(), share);
            ++failures;
        }
    }
    std::printf("%s %s: %s\n", failures ? "FAIL" : "ok", screen.c_str(), file.string().c_str());
    return failures;
}

int Shoot(const std::filesystem::path& out, Size size) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    engine::TemporaryFolder data;  // never the player's own saves
    engine::DataFolder::SetPath(data.path());
    engine::KeyValueStore::ResetDefault(data.path() / "prefs.db");
    GameConfig::TOUCH_EFFECT_CLOUD_URL = "";  // nothing is fetched for the pictures
    engine::SdlWindowOptions options;
    options.software = true;
    options.resizable = false;
    options.width = size.width;
    options.height = size.height;
    auto window = engine::SdlWindow::Open(options);
    if (!window) {
        engine::Engine::Shutdown();
        return -1;
    }
    RegisterEngineKinds();
    const std::string suffix = std::to_string(size.width) + "x" + std::to_string(size.height);
    int failures = 0;
    auto shoot = [&](const std::string& screen, const std::vector<std::string>& texts, const std::vector<std::string>& pictures) {
        const std::filesystem::path file = out / (screen + "-" + suffix + ".png");
        std::error_code error;
        std::filesystem::remove(file, error);
        window->renderer().RequestScreenshot(file);
        engine::Engine::RunFrames(1);
        failures += Check(file, screen + " " + suffix, texts, pictures);
    };

    engine::GameObject::Create("LevelController")->AddComponent<LevelController>();  // the song list lends the stages
    SelectCharacterViewUI* view = BuildScreen();
    engine::Engine::RunFrames(2);
    // An owned singer shows its live preview; the one priced in coins its icon and price.
    PrefsStore::SetCharacterUnlockedFor("", "bf-neon", 1);
    Choose(view->listBoyfriends.get(), &SelectCharacterViewUI::OpenListBoyfriends, view, "bf-neon");
    shoot("characters", {"TabSingersLabel", "UseLabel"}, {"Cell (Clone)", "bf-neon (Clone)"});
    Choose(view->listBoyfriends.get(), &SelectCharacterViewUI::OpenListBoyfriends, view, "bf-star");
    shoot("characters-locked", {"TabSingersLabel", "Price"}, {"Cell (Clone)", "Avatar"});

    view->listBoyfriends->gameObject()->SetActive(false);
    Choose(view->listNotes.get(), &SelectCharacterViewUI::OpenListNotes, view, "note-neon");
    shoot("notes", {"TabNotesLabel", "Channel", "CloseLabel"}, {"Lane0", "Lane1", "Lane2", "Lane3", "Slider0", "Selected0"});

    // A song's stage: its icon and text, then the stage itself once previewed.
    view->listNotes->gameObject()->SetActive(false);
    Choose(view->listMaps.get(), &SelectCharacterViewUI::OpenListMaps, view, "neon-ride");
    shoot("stages", {"TabStagesLabel", "Info", "PreviewLabel", "Text"}, {"Cell (Clone)"});

    window.reset();
    engine::Engine::Shutdown();
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: starcue-cosmetic-screens OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    int failures = 0;
    for (Size size : {Size{540, 960}, Size{1280, 720}}) {
        const int result = Shoot(out, size);
        if (result < 0) {
            std::fprintf(stderr, "starcue-cosmetic-screens: no window could be opened\n");
            return 77;
        }
        failures += result;
    }
    std::printf("%s\n", failures ? "cosmetic screens failed" : "cosmetic screens passed");
    return failures ? 1 : 0;
}
