/*
 * Start builds one flat list of runtime events, and Update then runs it against the music clock.
 * DueEvents picks the entries that the given time has reached and that aren't marked yet;
 * TriggerEvent marks and dispatches them, while SkipEventToTime only marks them. The isTrigger
 * mark is what keeps an event from firing twice, and building the list anew from the items drops
 * the marks along with the old entries.
 */
#include "songs/DataEventHandler.h"

#include <algorithm>

#include "foundation/SingletonSlot.h"
#include "songs/EventChartReader.h"
#include "songs/LuaEventImporter.h"

namespace starcue {

DataEventHandler* DataEventHandler::ins() { return singleton_detail::InstanceOf<DataEventHandler>().get(); }

void DataEventHandler::SetIns(DataEventHandler* handler) { singleton_detail::InstanceOf<DataEventHandler>().Reset(handler); }

void DataEventHandler::Awake() { SetIns(this); }

void DataEventHandler::Start() {
    // The order matters: this export clears the list, while the one from the charts and script
    // only appends.
    ExportNoteEventData();
    if (listNoteEventsDataRuntime.empty()) ExportNoteEventDataFromJson();
}

void DataEventHandler::Update() {
    const IChartEventClock* clock = musicClock.get();
    if (!clock || !clock->IsPlaying() || !Vyn::EventHandler::ins() || listNoteEvents.empty()) return;
    TriggerEvent(clock->GetCurrentTimePlay());
}

std::vector<size_t> DataEventHandler::DueEvents(float time) const {
    int32_t step = -1, beat = -1;  // unknown without the play's clock: no step or beat is due
    if (const IChartEventClock* clock = musicClock.get()) {
        // Steps and beats are counted with the play's tempo, not with listBPMChanged, which serves
        // the script and the GetTimeBy lookups.
        step = BPMInfo::StepAt(clock->ChartTempoIntervals(), clock->TickBpm(), time);
        beat = BPMInfo::BeatAt(clock->ChartTempoIntervals(), clock->TickBpm(), time);
    }
    std::vector<size_t> due;
    for (size_t i = 0; i < listNoteEventsDataRuntime.size(); ++i) {
        const NoteEventData& event = listNoteEventsDataRuntime[i];
        if (event.isTrigger) continue;
        // -1 marks an unused field. Without the >= 0 tests a step event, whose startTime is -1,
        // would be due at once. An event with curStep 16 comes due at step 16 or at any later one,
        // so a skipped step doesn't lose it.
        const bool byTime = event.startTime >= 0 && event.startTime <= time;
        const bool byStep = event.curStep >= 0 && step >= event.curStep;
        const bool byBeat = event.curBeat >= 0 && beat >= event.curBeat;
        if (byTime || byStep || byBeat) due.push_back(i);
    }
    return due;
}

void DataEventHandler::TriggerEvent(float time) {
    if (!Vyn::EventHandler::ins()) return;
    // The due indices are fixed before the first dispatch; they are indices, not references,
    // because handling an event may change the list.
    for (size_t index : DueEvents(time)) {
        if (index >= listNoteEventsDataRuntime.size()) break;  // an answer cleared the list
        NoteEventData& event = listNoteEventsDataRuntime[index];
        // Handling an earlier event may have marked this one in the meantime.
        if (event.isTrigger) continue;
        // Marked before the dispatch, so a nested TriggerEvent call can't fire it again.
        event.isTrigger = true;
        // Copied out of the entry up front, since `event` may dangle once the dispatcher has run.
        const engine::JsonNode data = NoteEventData::RequestData(event.id, event.tag, event.mustHitSection, event.startTime);
        if (Vyn::EventHandler* dispatcher = Vyn::EventHandler::ins()) {
            dispatcher->HandleEvent(this, EventHookType::DATA_MUSIC_TRIGGER, data);
        }
        // Looked up again by index for the same reason.
        if (index < listNoteEventsDataRuntime.size()) listNoteEventsDataRuntime[index].name += " - Done";
    }
}

void DataEventHandler::SkipEventToTime(float time) {
    for (size_t index : DueEvents(time)) listNoteEventsDataRuntime[index].isTrigger = true;
}

void DataEventHandler::SetData(engine::TextAsset* chart) {
    // Only the references change; the runtime list keeps its events until an export runs.
    asset.Reset(chart);
    eventJsonV2.Reset(chart);
}

float DataEventHandler::GetTimeByCurStep(int32_t step) const { return BPMInfo::TimeOfStep(listBPMChanged, step); }
float DataEventHandler::GetTimeByCurBeat(int32_t beat) const { return BPMInfo::TimeOfBeat(listBPMChanged, beat); }

void DataEventHandler::ExportNoteEventData() {
    listNoteEventsDataRuntime.clear();
    for (const Vyn::NoteEventItem& item : listNoteEvents) {
        // An item with startTimes 1.5 and 3 and curSteps 16 becomes three events: (1.5, -1, -1),
        // (3, -1, -1) and (-1, 16, -1).
        auto add = [&](float time, int32_t step, int32_t beat) {
            listNoteEventsDataRuntime.emplace_back(time, step, beat, item.noteID, item.noteTag, item.eventName,
                                                   item.eventData1, item.eventData2, item.eventData3, item.mustHitSection);
        };
        for (float time : item.startTimes) add(time, -1, -1);
        for (int32_t step : item.curSteps) add(-1, step, -1);
        for (int32_t beat : item.curBeats) add(-1, -1, beat);
    }
    // List order is also firing order among events due in the same call, hence the stable sort.
    std::stable_sort(listNoteEventsDataRuntime.begin(), listNoteEventsDataRuntime.end(),
                     [](const NoteEventData& a, const NoteEventData& b) { return a.startTime < b.startTime; });
}

void DataEventHandler::ExportNoteEventDataFromJson() {
    // Nothing is cleared here, so a second run would double the events.
    auto append = [this](std::vector<NoteEventData> events) {
        listNoteEventsDataRuntime.insert(listNoteEventsDataRuntime.end(), std::make_move_iterator(events.begin()),
                                         std::make_move_iterator(events.end()));
    };
    if (const engine::TextAsset* chart = asset.get()) {
        append(EventChartReader::ReadV1(chart->text(), isConvertEventV1ToV2, chart->name));
    }
    if (const engine::TextAsset* chart = eventJsonV2.get()) append(EventChartReader::ReadV2(chart->text(), chart->name));
    // listBPMChanged has to be filled before this point.
    if (const engine::TextAsset* script = eventLua.get()) append(LuaEventImporter::Import(script->text(), listBPMChanged));
}

void DataEventHandler::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("asset", asset);
    r.Field("isConvertEventV1ToV2", isConvertEventV1ToV2);
    r.Field("eventJsonV2", eventJsonV2);
    r.Field("eventLua", eventLua);
    r.Field("listNoteEvents", listNoteEvents);
    r.Field("eventHandler", eventHandler);
    r.Field("isShakePostion", isShakePostion);
    r.Field("isShakeRotation", isShakeRotation);
    r.Field("isShakeScale", isShakeScale);
    r.Field("listBPMChanged", listBPMChanged);
}

}  // namespace starcue
