/*
 * Matches what happens to notes against registered items and runs the reaction of the first that
 * fits, at once or after its delay. Note listeners are appended to noteEvents, GetEvent searches
 * that list, and HandleEvent acts on the result: a music trigger is handed to the play controller,
 * the other kinds invoke the item's own callbacks.
 */
#include "songs/EventHandler.h"

#include "foundation/DelayedAction.h"
#include "foundation/Logger.h"
#include "foundation/SingletonSlot.h"

namespace starcue::Vyn {

EventHandler* EventHandler::ins() { return singleton_detail::InstanceOf<EventHandler>().get(); }

void EventHandler::Awake() { singleton_detail::InstanceOf<EventHandler>().Reset(this); }

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& items) {
    noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

void EventHandler::AppendEventListener(const std::vector<EventItem>& items) {
    events.insert(events.end(), items.begin(), items.end());
}

const NoteEventItem* EventHandler::GetEvent(EventHookType kind, const engine::JsonNode& data) const {
    switch (kind) {
        case EventHookType::GENERATE_NOTE:
        case EventHookType::TOUCHED_NOTE:
        case EventHookType::DATA_MUSIC_TRIGGER:
        case EventHookType::MISS_NOTE:
            break;
        default:
            return nullptr;
    }
    const int32_t noteId = data["note_id"].AsInt(0);
    const std::string tag = data["note_tag"].AsString("");
    const bool side = data["mustHitSection"].AsBool(false);
    // The first match in list order wins, so an item for ID_FOR_ALL_NOTE hides later ones for a
    // single id with the same kind, tag and side. The returned pointer refers into the vector, and
    // an append can invalidate it.
    for (const NoteEventItem& item : noteEvents) {
        if (item.eventType != kind) continue;
        if (item.noteID != ID_FOR_ALL_NOTE && item.noteID != noteId) continue;
        if (item.noteTag != tag || item.mustHitSection != side) continue;
        return &item;
    }
    return nullptr;
}

bool EventHandler::HandleEvent(engine::Object* /*sender*/, EventHookType kind, const engine::JsonNode& data) {
    const NoteEventItem* found = GetEvent(kind, data);
    if (!found) return false;
    const NoteEventItem& item = *found;

    if (kind == EventHookType::DATA_MUSIC_TRIGGER) {
        if (item.delayTime > 0) {
            // A copy: the list may grow while the routine waits.
            StartCoroutine(DelayedAction::WaitAndInvoke(item.delayTime, [this, copy = item] { HandleEvent(copy); }));
        } else {
            const NoteEventItem copy = item;  // what it runs may append to the list
            HandleEvent(copy);
        }
        return true;
    }

    // Returned at once, even when the callbacks still wait for their delay. For GENERATE_NOTE,
    // false can mean no match or a match whose ignoreGenerateNote is off; the caller cannot tell
    // the two apart.
    const bool answer = kind == EventHookType::GENERATE_NOTE ? item.ignoreGenerateNote : true;
    if (item.delayTime > 0) {
        StartCoroutine(DelayedAction::WaitAndInvoke(item.delayTime, [callbacks = item.onTrigger] { callbacks.Invoke(); }));
    } else {
        const engine::SceneEvent<> callbacks = item.onTrigger;  // a callback may append to the list
        callbacks.Invoke();
    }
    return answer;
}

void EventHandler::HandleEvent(const NoteEventItem& item) {
    // Without a play controller nothing runs, yet the caller of the trigger still gets true.
    if (INoteEventRunner* runner = playController.get()) runner->HandleEvent(item);
}

void EventHandler::SampleEvent() { Logger::Log("Trigger Sample Event"); }

void EventHandler::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("events", events);
    r.Field("noteEvents", noteEvents);
    r.Method("SampleEvent", &EventHandler::SampleEvent, this);
}

}  // namespace starcue::Vyn
