/*
 * Turns authored or computed values into hook items and converts the hook enums to and from text.
 * Create cleans the texts, derives the trigger type from the event name and passes the start time,
 * step and beat through the Add methods, which keep each list sorted and free of duplicates. The
 * name tables serve printing and parsing alike, so both depend on their order.
 */
#include "songs/NoteEventItem.h"

#include <algorithm>
#include <array>

#include "songs/BPMInfo.h"

namespace starcue {

namespace {

// Indexed by enum value, so the order must follow EventHookType.
constexpr std::array<std::string_view, 5> HookNames = {"GENERATE_NOTE", "TOUCHED_NOTE", "DATA_MUSIC_TRIGGER", "MISS_NOTE",
                                                       "NONE"};
// Position is the enum value in both directions: ToString indexes the table and the parser casts
// the index back. A new type needs its name at the matching place.
constexpr std::array<std::string_view, 9> TriggerNames = {"None",         "Add_Camera_Zoom",     "Play_Animation",
                                                          "Change_Character", "Lyric",           "Screen_Shake",
                                                          "Change_Scroll_Speed", "Add_Map_Zoom", "Set_Cam_Zoom"};

std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Expects a list that is already sorted, as the binary search relies on it. Adding 5, 2 and 5
// again gives {2, 5}. Floats count as duplicates only when exactly equal.
template <class T>
void AddSorted(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) return;
    list.insert(std::upper_bound(list.begin(), list.end(), value), value);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string ToString(EventHookType kind) {
    // A negative value turns into a huge index here, so it fails the range check and is printed as
    // a number like any other unknown value.
    const auto index = static_cast<size_t>(kind);
    return index < HookNames.size() ? std::string(HookNames[index]) : std::to_string(static_cast<int>(kind));
}

std::string ToString(NoteEventTriggerType type) {
    const auto index = static_cast<size_t>(type);
    return index < TriggerNames.size() ? std::string(TriggerNames[index]) : std::to_string(static_cast<int>(type));
}

std::optional<NoteEventTriggerType> ParseNoteEventTriggerType(std::string_view name) {
    for (size_t i = 0; i < TriggerNames.size(); ++i) {
        // "None" is a name like the others and yields a value, unlike an unknown name, which
        // yields nothing.
        if (TriggerNames[i] == name) return static_cast<NoteEventTriggerType>(i);
    }
    return std::nullopt;
}

namespace Vyn {

void EventItem::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("eventType", eventType);
    r.Field("onTrigger", onTrigger);
    r.Field("delayTime", delayTime);
}

NoteEventItem NoteEventItem::Create(int32_t noteId, std::string_view tag, std::string_view eventName_, std::string_view data1,
                                    std::string_view data2, std::string_view data3, bool side, float startTime,
                                    EventHookType kind, int32_t step, int32_t beat) {
    NoteEventItem item;
    item.noteID = noteId;
    // The tag is kept as given, while the event name and data are trimmed.
    item.noteTag = std::string(tag);
    item.name = item.noteTag;
    item.eventType = kind;
    item.eventName = Trimmed(eventName_);
    item.eventData1 = Trimmed(data1);
    item.eventData2 = Trimmed(data2);
    item.eventData3 = Trimmed(data3);
    item.mappingEventData1 = item.eventData1;
    item.mappingEventData2 = item.eventData2;
    item.mappingEventData3 = item.eventData3;
    item.mustHitSection = side;
    // Works on a copy so that `eventName` keeps its spaces: "Screen Shake" is looked up as
    // "Screen_Shake" and gives type 5. Trimming came first, so outer blanks do not become
    // underscores.
    std::string typeName = item.eventName;
    std::replace(typeName.begin(), typeName.end(), ' ', '_');
    item.triggerType = ParseNoteEventTriggerType(typeName).value_or(NoteEventTriggerType::None);
    item.AddStartTime(startTime);
    item.AddStep(step);
    item.AddBeat(beat);
    return item;
}

void NoteEventItem::AddStartTime(float time) {
    // Time 0 is a valid start, unlike step 0 and beat 0 below; -1 adds nothing in all three.
    if (time >= 0) AddSorted(startTimes, time);
}

void NoteEventItem::AddStep(int32_t step) {
    if (step > 0) AddSorted(curSteps, step);
}

void NoteEventItem::AddBeat(int32_t beat) {
    if (beat > 0) AddSorted(curBeats, beat);
}

std::string NoteEventItem::ToString() const {
    std::string times;
    for (size_t i = 0; i < startTimes.size(); ++i) times += (i ? "," : "") + FloatText(startTimes[i]);
    // The `starcue::` prefix is needed, because inside this class plain ToString finds only the
    // member.
    return "name = " + name + " - eventType = " + starcue::ToString(eventType) + " - noteID = " + std::to_string(noteID) +
           " - noteTag = " + noteTag + " - eventName = " + eventName + " - eventData1 = " + eventData1 +
           " - eventData2 = " + eventData2 + " - eventData3 = " + eventData3 +
           " - mustHitSection = " + BoolText(mustHitSection) + " - triggerType = " + starcue::ToString(triggerType) +
           " - ignoreGenerateNote = " + BoolText(ignoreGenerateNote) + " - startTimes = " + times;
}

void NoteEventItem::Reflect(engine::Reflector& r) {
    // Reflect is not virtual and this one hides the base version, so the shared fields are covered
    // only through this call.
    EventItem::Reflect(r);
    r.Field("noteID", noteID);
    r.Field("noteTag", noteTag);
    r.Field("eventName", eventName);
    r.Field("eventData1", eventData1);
    r.Field("eventData2", eventData2);
    r.Field("eventData3", eventData3);
    r.Field("mappingEventData1", mappingEventData1);
    r.Field("mappingEventData2", mappingEventData2);
    r.Field("mappingEventData3", mappingEventData3);
    r.Field("mappingEventData2List", mappingEventData2List);
    r.Field("mustHitSection", mustHitSection);
    r.Field("triggerType", triggerType);
    r.Field("ignoreGenerateNote", ignoreGenerateNote);
    r.Field("startTimes", startTimes);
    r.Field("curSteps", curSteps);
    r.Field("curBeats", curBeats);
}

}  // namespace Vyn
}  // namespace starcue
