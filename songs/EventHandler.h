#pragma once
// The chart-event hook dispatcher of the play scene. It keeps every registered note-event item
// and answers the requests of the note feed (is a note generated?), the note objects (touched,
// missed) and the chart-event handler (a timed trigger is due) with the first item that matches
// the request's kind, note id, tag and side. The current one is reachable as `ins()`.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/JsonNode.h"
#include "songs/NoteEventItem.h"
#include "songs/NoteEventRunner.h"

namespace starcue::Vyn {

class EventHandler : public engine::Component {
    ENGINE_COMPONENT(EventHandler)

public:
    static constexpr int32_t ID_FOR_ALL_NOTE = NoteEventItem::ID_FOR_ALL_NOTE;

    // The current dispatcher, none when there is none (then no hook fires).
    static EventHandler* ins();

    void Awake() override;  // becomes `ins`

    void AppendNoteEventListener(const std::vector<NoteEventItem>& items);
    void AppendEventListener(const std::vector<EventItem>& items);  // that list is never searched

    // For GENERATE_NOTE, TOUCHED_NOTE, DATA_MUSIC_TRIGGER and MISS_NOTE: the first item of that
    // kind whose id is ID_FOR_ALL_NOTE or data "note_id", whose tag is data "note_tag" exactly
    // and whose side is data "mustHitSection". None otherwise. Valid until items are appended.
    const NoteEventItem* GetEvent(EventHookType kind, const engine::JsonNode& data) const;

    // The request entry point. Without an answering item: false. A DATA_MUSIC_TRIGGER item runs
    // on the play (after its delayTime when above 0) and the answer is true; any other kind calls
    // the item's onTrigger (likewise delayed) and answers its ignoreGenerateNote for
    // GENERATE_NOTE, true for the others.
    bool HandleEvent(engine::Object* sender, EventHookType kind, const engine::JsonNode& data);
    // Runs an item on the play controller, when there is one.
    void HandleEvent(const NoteEventItem& item);

    void SampleEvent();  // a target for authored callbacks

    void Reflect(engine::Reflector& r) override;

    std::vector<EventItem> events;
    std::vector<NoteEventItem> noteEvents;
    // Runs DATA_MUSIC_TRIGGER items; set by the play controller when it loads the level. While
    // none, such items answer but do nothing.
    engine::Ref<INoteEventRunner> playController;
};

}  // namespace starcue::Vyn
