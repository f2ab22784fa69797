/*
 * Builds a scene that plays one song by itself and follows it to its end. `Start` instantiates the
 * stage, sets up the music clock with the stage's tick listeners and a beat printer, then asks for
 * the music. `Update` pulls notes only while the state is `PLAYING`, which `startGame` sets, and
 * hands them to the singers until the clock reports the end. Failures in `Start` and a failed
 * music download both go through `Fail`, which quits with status 1.
 */
#include "modes/StagePreview.h"

#include <algorithm>
#include <cstdio>

#include "content/AssetDeliveryDownload.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/GameStatic.h"
#include "play/LevelController.h"
#include "songs/BoxBaseData.h"
#include "songs/CharacterBase.h"
#include "songs/ITickable.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"

namespace starcue {

namespace {

// Prints each beat of the music clock with its song time.
class BeatPrinter final : public engine::Component, public ITickable {
    ENGINE_COMPONENT(BeatPrinter)

public:
    void Tick(int bpm) override {
        if (!preview || !preview->musicController) return;
        // Counted before printing, so the first beat prints as 1; the closing line in `Update`
        // reports the same counter.
        ++preview->beats;
        std::printf("starcue: beat %d at %.2f s (%d bpm)\n", preview->beats, preview->musicController->GetCurrentTimePlay(), bpm);
        std::fflush(stdout);
    }
    engine::Ref<StagePreview> preview;
};

}  // namespace

void StagePreview::Start() {
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetSong(kStagePreviewSongId) : nullptr;
    if (!song) return Fail("the built-in catalogue has no song \"" + std::string(kStagePreviewSongId) + "\"");
    // The map is only a template: the stage record is read from the instance made below, so the
    // clock and the singers work on the objects in the scene.
    engine::GameObject* stageTemplate = AssetDeliveryDownload::Instance()->GetMap(*song);
    if (!stageTemplate) return Fail("the stage \"maps/" + song->id + "\" could not be loaded");
    engine::GameObject* stage = engine::Instantiate(*stageTemplate);
    mapData = stage->GetComponent<MapData>();
    if (!mapData) return Fail("the stage \"maps/" + song->id + "\" has no stage record");

    auto* clock = gameObject()->AddComponent<MusicController>();
    musicController = clock;
    for (const auto& entity : mapData->listTick) clock->Add(entity.get());
    auto* printer = engine::GameObject::Create("BeatPrinter", transform())->AddComponent<BeatPrinter>();
    printer->preview = this;
    clock->Add(printer->gameObject());

    std::printf("starcue: playing \"%s\" on its stage\n", song->songName.c_str());
    // `Init` gives the clock the song and this controller before `LoadMusic` starts the loading.
    clock->Init(*song, this);
    clock->LoadMusic(*song);
}

void StagePreview::startGame(int /*mode*/) {
    gameState = GameState::PLAYING;
    if (musicController) musicController->PlayMusic();
}

// Keeps the whole stage in view whatever the window's shape.
void StagePreview::FitStageWidth() {
    if (!stageCamera) return;
    constexpr float kStageHalfWidth = 3.3f;
    const float aspect = stageCamera->aspect();
    // The orthographic size is half the visible height, so half the width divided by the aspect
    // gives the size that just fits the stage. An aspect of 0.5 gives 6.6; at 16:9 the result is
    // about 1.86 and the minimum of 2.4 holds. The two meet at an aspect of 1.375. An aspect of
    // zero takes the minimum instead of dividing.
    stageCamera->orthographicSize = std::max(2.4f, aspect > 0.f ? kStageHalfWidth / aspect : 2.4f);
}

void StagePreview::Update() {
    FitStageWidth();
    // `ended` also covers the time after `Fail`, so a failed preview sings nothing more.
    if (gameState != GameState::PLAYING || !musicController || ended) return;
    const float t = musicController->GetCurrentTimePlay();
    // A loop, because several notes can fall due within one frame; all are asked for with the same
    // time `t`.
    while (BoxBaseData* note = musicController->GetNextNote(t)) {
        for (CharacterBase* singer : mapData ? mapData->GetPlayers(*note) : std::vector<CharacterBase*>{}) singer->Sing(*note);
        // Counts notes, not voices: a note sung by two singers adds one.
        ++notesSung;
    }
    if (musicController->CheckEndSong()) {
        ended = true;
        gameState = GameState::GAME_OVER;
        std::printf("starcue: song ended at %.2f s after %d beats and %d notes\n", t, beats, notesSung);
        std::fflush(stdout);
        if (quitAtEnd) engine::Engine::Quit();
    }
}

void StagePreview::OnMapDownloadFailed(const Song& song) { Fail("the music of \"" + song.id + "\" could not be loaded"); }

void StagePreview::Fail(const std::string& why) {
    // With nothing to play the preview has nothing to show, in a window or not.
    engine::Log::Error("cannot play the song \"" + std::string(kStagePreviewSongId) + "\": " + why);
    ended = true;
    engine::Engine::Quit(1);
}

void BuildStagePreviewScene(bool quitAtEnd) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, -0.6f, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.10f, 0.07f, 0.18f, 1.f};

    // The first scene carries the game state.
    engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    // `StagePreview::Start` looks the level controller up through `ins()` and fails without one,
    // so this scene creates it as well.
    auto* host = engine::GameObject::Create("GameController");
    host->AddComponent<GameStatic>();
    auto* preview = host->AddComponent<StagePreview>();
    preview->quitAtEnd = quitAtEnd;
    preview->stageCamera = camera;
    host->GetComponent<GameStatic>()->gameController = preview;
}

}  // namespace starcue
