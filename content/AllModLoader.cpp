/*
 * Runs a medley: as the music passes the time of each row in listMapId, the stage of that row
 * replaces the one shown. Start preloads a few stages as inactive clones, Update compares the
 * music time with the next row, and ChangeMapRoutine makes the swap and then preloads further
 * ahead. The music time, the game's stage record and its tickers are reached through IMedleyPlay,
 * so the loader can run on a supplied play or on the scene's controller. isChangingMap lets Update
 * start only one change at a time.
 */
#include "content/AllModLoader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/storage/Resources.h"
#include "foundation/LoadingOverlay.h"
#include "play/GameController.h"
#include "songs/ContentId.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"

namespace starcue {

namespace {

// The scene's game controller as the medley sees it.
class GameControllerPlay final : public IMedleyPlay {
public:
    // The controller is looked up on each call, never stored. A null result makes Update wait.
    MapData* StageRecord() override {
        GameController* game = GameController::THIS();
        return game ? game->mapData.get() : nullptr;
    }
    // Without a controller or music the time is 0, which starts no change for a row timed at 0 or
    // later.
    float MusicTime() override {
        GameController* game = GameController::THIS();
        return game && game->musicController ? game->musicController->GetCurrentTimePlay() : 0.f;
    }
    void RemoveTick(MapData& stage) override {
        if (MusicController* music = Music()) {
            for (const auto& ticker : stage.listTick) music->Remove(ticker.get());
        }
    }
    void AddTick(MapData& stage) override {
        if (MusicController* music = Music()) music->AddRange(stage.listTick);
    }

private:
    static MusicController* Music() {
        GameController* game = GameController::THIS();
        return game ? game->musicController.get() : nullptr;
    }
};

void StartOverlay() {
    if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->StartLoading(0.1f);
}
void EndOverlay() {
    if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->EndLoading(0.1f);
}

}  // namespace

IMedleyPlay& AllModLoader::Play() {
    // One shared object serves every loader without its own play; it holds no state.
    static GameControllerPlay scenePlay;
    return play ? *play : scenePlay;
}

TimingMap* AllModLoader::GetCurrentMap() {
    if (currentMapIndex < 0 || currentMapIndex >= static_cast<int>(listMapId.size())) return nullptr;
    return &listMapId[static_cast<size_t>(currentMapIndex)];
}

// Null after the last row: with three rows and index 2, next would be 3.
TimingMap* AllModLoader::GetNextMap() {
    const int next = currentMapIndex + 1;
    if (next < 0 || next >= static_cast<int>(listMapId.size())) return nullptr;
    return &listMapId[static_cast<size_t>(next)];
}

void AllModLoader::Start() {
    // PreloadMapsRoutine(true) closes this overlay when it ends.
    StartOverlay();
    StartCoroutine(PreloadMapsRoutine(true));
}

void AllModLoader::Update() {
    if (isChangingMap || !Play().StageRecord()) return;
    const TimingMap* next = GetNextMap();
    // Only the next row is compared, so if the music has passed two rows, the second change
    // follows once the first has finished.
    if (!next || Play().MusicTime() <= next->time) return;
    StartCoroutine(ChangeMapRoutine());
}

engine::Routine AllModLoader::PreloadMapsRoutine(bool showLoading) {
    isLoadMapDone = false;
    const int first = currentMapIndex;  // rows are fixed; a change running meanwhile moves only the index
    // The count includes the current row: with five rows, index 3 and a pool of 3, rows 3 and 4
    // are loaded.
    const int count = std::min(static_cast<int>(listMapId.size()) - first, mapPoolSize);
    for (int i = 0; i < count; ++i) {
        const size_t index = static_cast<size_t>(first + i);
        if (listMapId[index].map) continue;
        const std::string id = listMapId[index].mapId;
        if (!ContentId::IsValid(id)) {
            engine::Log::Error("medley row \"" + id + "\" is not a plain stage id; skipped");
            continue;
        }
        auto request = engine::Resources::LoadAsync<engine::GameObject>("maps/" + id);
        while (!request.isDone()) {
            if (ILoadingOverlay* overlay = ILoadingOverlay::Current(); overlay && showLoading) {
                overlay->ShowCustomLoadingText(fmt::format("Loading map {0} - progress {1}", id, request.progress() * 100));
            }
            co_yield engine::WaitForNextFrame();
        }
        TimingMap& row = listMapId[index];
        // Another preload may have filled this row while this one waited; without the second check
        // its clone would be replaced and left behind in the scene.
        if (engine::GameObject* stage = request.result().get(); stage && !row.map) {
            engine::GameObject* clone = engine::Instantiate(*stage);
            clone->SetActive(false);
            row.map = clone;
        }
    }
    engine::Resources::UnloadUnusedAssets();
    isLoadMapDone = true;
    if (showLoading) EndOverlay();
}

void AllModLoader::SetCurrentMap() {
    MapData* game = Play().StageRecord();
    TimingMap* row = GetCurrentMap();
    if (!game || !row || !row->map) return;
    engine::Log::Info("All mod load map " + row->mapId);
    engine::GameObject* stage = row->map.get();
    stage->SetActive(true);
    if (MapData* data = stage->GetComponent<MapData>()) {
        if (data->myPlayer) game->myPlayer = data->myPlayer;
        if (data->opPlayer) game->opPlayer = data->opPlayer;
        // Copied without a check, as are tapEffect and animCustomGameOver, so a stage lacking them
        // clears the old ones. The checked fields keep their previous value instead.
        game->girlFriendPlayer = data->girlFriendPlayer;
        if (data->textScoreBonusEffect) game->textScoreBonusEffect = data->textScoreBonusEffect;
        game->tapEffect = data->tapEffect;
        game->animCustomGameOver = data->animCustomGameOver;
    }
    engine::Transform* t = stage->transform();
    // Read before the parent changes and written back after it, so the stage keeps its own local
    // scale and position beside the game's record.
    const engine::Vector3 scale = t->localScale();
    const engine::Vector3 position = t->localPosition();
    t->SetParent(game->transform()->parent(), false);
    t->SetLocalScale(scale);
    t->SetLocalPosition(position);
    shownStage = stage;
}

engine::Routine AllModLoader::ChangeMapRoutine() {
    isChangingMap = true;
    StartOverlay();
    co_await engine::WaitForSeconds(0.1f);
    MapData* game = Play().StageRecord();
    TimingMap* next = GetNextMap();
    if (next && !next->map) {
        // Not loaded yet: load it now, and keep the stage shown when it cannot be loaded.
        co_await PreloadMapsRoutine(false);
        // The load can take many frames, so the row is looked up afresh.
        next = GetNextMap();
    }
    // The record's tickers are off the music while its players and effects are swapped, and go
    // back on whether or not the new stage was found.
    if (game) Play().RemoveTick(*game);
    // Moves on even when the stage is missing; otherwise Update would try the same row again and
    // again.
    ++currentMapIndex;
    if (next && next->map) {
        if (shownStage) engine::Object::Destroy(shownStage.get());
        SetCurrentMap();
    } else {
        engine::Log::Error("medley stage " + (next ? next->mapId : std::string()) + " is missing; the stage before it stays");
    }
    if (game) Play().AddTick(*game);
    // Not awaited, so the next change may begin while this preload is still running.
    StartCoroutine(PreloadMapsRoutine(false));
    EndOverlay();
    isChangingMap = false;
}

void AllModLoader::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("listMapId", listMapId);
    r.Field("mapPoolSize", mapPoolSize);
    r.Field("isLoadMapDone", isLoadMapDone);
}

}  // namespace starcue
