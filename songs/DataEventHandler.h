#pragma once
// The chart-event handler of a stage: it holds runtime events, each with a time, a step or a
// beat, and fires each one once when the music reaches it, by asking the hook dispatcher for a
// DATA_MUSIC_TRIGGER item with the event's id, tag and side. The events come from the stage's
// own items when they carry times, steps or beats; otherwise from the version-1 and version-2
// event charts and the event script. The current one is reachable as `ins()`.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/storage/TextAsset.h"
#include "songs/BPMInfo.h"
#include "songs/ChartEventClock.h"
#include "songs/EventHandler.h"
#include "songs/NoteEventData.h"
#include "songs/NoteEventItem.h"

namespace starcue {

class DataEventHandler : public engine::Component {
    ENGINE_COMPONENT(DataEventHandler)

public:
    // The current handler; none when cleared.
    static DataEventHandler* ins();
    static void SetIns(DataEventHandler* handler);

    void Awake() override;   // becomes `ins`
    void Start() override;   // builds the runtime events
    // Fires the due events at the music time, while the play is playing, a dispatcher exists and
    // the stage has items of its own.
    void Update() override;

    // Fires every due event that has not fired, in list order: its time is at or before `time`,
    // or the play's step or beat count at `time` has reached its step or beat. Nothing without a
    // dispatcher. A seek calls it for increasing times up to the new time.
    void TriggerEvent(float time);
    // Marks every due event as fired without firing it.
    void SkipEventToTime(float time);
    // The asset becomes both the version-1 and the version-2 event chart.
    void SetData(engine::TextAsset* chart);
    // Through the handler's own intervals; -1 without them.
    float GetTimeByCurStep(int32_t step) const;
    float GetTimeByCurBeat(int32_t beat) const;

    // From the stage's items: one event per start time, step and beat, ordered by start time
    // (equal times keep their order; events without a time first).
    void ExportNoteEventData();
    // From the event charts and the script, appended in that order, unsorted.
    void ExportNoteEventDataFromJson();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::TextAsset> asset;        // version-1 event chart
    bool isConvertEventV1ToV2 = false;          // version-1 tags as name-data1-data2
    engine::Ref<engine::TextAsset> eventJsonV2;  // version-2 event chart
    engine::Ref<engine::TextAsset> eventLua;     // event script
    std::vector<NoteEventData> listNoteEventsDataRuntime;
    std::vector<Vyn::NoteEventItem> listNoteEvents;  // the stage's hooks
    engine::Ref<Vyn::EventHandler> eventHandler;     // authored, not used
    bool isShakePostion = true, isShakeRotation = false, isShakeScale = false;
    std::vector<BPMInfo> listBPMChanged;  // turns script steps and beats into times
    // The running play: its state, music time and chart tempo. Set by the play controller when
    // it makes this handler current; while none, the handler fires nothing by itself and step
    // and beat events never come due.
    engine::Ref<IChartEventClock> musicClock;

private:
    std::vector<size_t> DueEvents(float time) const;
};

}  // namespace starcue
