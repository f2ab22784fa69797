#pragma once
// The loader on a medley stage (a stage whose MapData names it as `allModLoader`): from each
// row's song time on it shows that row's packaged stage ("maps/" + mapId), keeping a window of
// `mapPoolSize` upcoming stages loaded ahead as inactive clones. The stage shown stays until
// the next one has loaded: a row whose stage is missing is skipped and the stage before it
// stays on. The play's level loading waits for `isLoadMapDone`, then calls SetCurrentMap.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "songs/IAllModLoader.h"
#include "songs/TimingMap.h"

namespace starcue {

class MapData;

// What the medley needs of the running play; by default the game controller of the scene.
class IMedleyPlay {
public:
    virtual ~IMedleyPlay() = default;
    // The play's own stage record; none when no play runs.
    virtual MapData* StageRecord() = 0;
    virtual float MusicTime() = 0;  // seconds of music played
    // Unsubscribe and subscribe the stage record's tickers from and to the beat tick.
    virtual void RemoveTick(MapData& stage) = 0;
    virtual void AddTick(MapData& stage) = 0;
};

class AllModLoader final : public engine::Component, public IAllModLoader {
    ENGINE_COMPONENT(AllModLoader)

public:
    TimingMap* GetCurrentMap();
    TimingMap* GetNextMap();  // none at the end
    bool IsLoadMapDone() const override { return isLoadMapDone; }
    // Puts the current row's stage into the running play: its singers and effects into the
    // play's stage record, its object under the stage's parent. Nothing without a running play
    // or when the row's stage is not loaded.
    void SetCurrentMap() override;

    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<TimingMap> listMapId;  // in song order
    int mapPoolSize = 5;
    bool isLoadMapDone = false;
    int currentMapIndex = 0;
    bool isChangingMap = false;
    IMedleyPlay* play = nullptr;  // none: the scene's game controller

private:
    IMedleyPlay& Play();
    engine::Routine PreloadMapsRoutine(bool showLoading);
    engine::Routine ChangeMapRoutine();

    engine::Ref<engine::GameObject> shownStage;
};

}  // namespace starcue
