#pragma once
// Authored chart-event hooks of a stage. An item says which requests it answers (kind, note id,
// tag, side), what the play controller does when it runs (`triggerType` with the mapping data)
// and which authored callbacks it calls; its start times, steps and beats make the chart-event
// handler fire it on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace starcue {

// The kind of a hook and of a request.
enum class EventHookType { GENERATE_NOTE = 0, TOUCHED_NOTE = 1, DATA_MUSIC_TRIGGER = 2, MISS_NOTE = 3, NONE = 4 };

// What an item does when the play controller runs it.
enum class NoteEventTriggerType {
    None = 0,
    Add_Camera_Zoom = 1,
    Play_Animation = 2,
    Change_Character = 3,
    Lyric = 4,
    Screen_Shake = 5,
    Change_Scroll_Speed = 6,
    Add_Map_Zoom = 7,
    Set_Cam_Zoom = 8,
};

std::string ToString(EventHookType kind);
std::string ToString(NoteEventTriggerType type);
// Exact member names ("Screen_Shake"); none for anything else.
std::optional<NoteEventTriggerType> ParseNoteEventTriggerType(std::string_view name);

namespace Vyn {

struct EventItem {
    std::string name;
    EventHookType eventType = EventHookType::GENERATE_NOTE;
    engine::SceneEvent<> onTrigger;  // authored callbacks
    float delayTime = 0;             // seconds to wait before running; 0 or less runs at once

    void Reflect(engine::Reflector& r);
};

struct NoteEventItem : EventItem {
    // Answers every note id.
    static constexpr int32_t ID_FOR_ALL_NOTE = -2;

    // An item made from values: name and data trimmed, the mapping data equal to the data, the
    // name is the tag, the trigger type is the event name with blanks as "_" (None when it names
    // no type); the start time, step and beat are added as by the Add operations.
    static NoteEventItem Create(int32_t noteId, std::string_view tag, std::string_view eventName, std::string_view data1,
                                std::string_view data2, std::string_view data3, bool mustHitSection, float startTime,
                                EventHookType kind, int32_t step, int32_t beat);

    // Below 0 and already present are ignored; the list stays sorted.
    void AddStartTime(float time);
    // 0 or less and already present are ignored; the lists stay sorted.
    void AddStep(int32_t step);
    void AddBeat(int32_t beat);

    // "name = ... - eventType = ... - noteID = ... - ... - startTimes = 2,5"
    std::string ToString() const;

    void Reflect(engine::Reflector& r);

    int32_t noteID = 0;
    std::string noteTag;
    std::string eventName;
    std::string eventData1, eventData2, eventData3;
    std::string mappingEventData1, mappingEventData2, mappingEventData3;  // what the play controller uses
    std::vector<std::string> mappingEventData2List;  // per-language alternatives of data 2 (lyrics)
    bool mustHitSection = false;
    NoteEventTriggerType triggerType = NoteEventTriggerType::None;
    bool ignoreGenerateNote = false;  // answer to GENERATE_NOTE: true keeps the note from being made
    std::vector<float> startTimes;
    std::vector<int32_t> curSteps, curBeats;
};

}  // namespace Vyn
}  // namespace starcue
