/*
 * Builds chart events from a time or from a step and beat, and the JSON sent when one fires. Both
 * factories end in the full constructor, so the name is put together in one place. RequestData is
 * static and works from plain values, so a request needs no event object.
 */
#include "songs/NoteEventData.h"

#include <utility>

#include "engine/json/JsonBuilder.h"

namespace starcue {

NoteEventData::NoteEventData(float startTime_, int32_t step, int32_t beat, int32_t id_, std::string tag_,
                             std::string eventName_, std::string data1, std::string data2, std::string data3, bool side)
    : id(id_), tag(std::move(tag_)), eventName(std::move(eventName_)), eventData1(std::move(data1)),
      eventData2(std::move(data2)), eventData3(std::move(data3)), startTime(startTime_), mustHitSection(side),
      curStep(step), curBeat(beat) {
    // Reads the member `tag`, since the parameter has already been moved from.
    name = FloatText(startTime) + " - " + tag;
}

NoteEventData NoteEventData::AtTime(float startTime, int32_t id, std::string tag, std::string eventName, std::string data1,
                                    std::string data2, std::string data3, bool side) {
    return NoteEventData(startTime, -1, -1, id, std::move(tag), std::move(eventName), std::move(data1), std::move(data2),
                         std::move(data3), side);
}

NoteEventData NoteEventData::AtStepOrBeat(int32_t step, int32_t beat, std::span<const BPMInfo> intervals, int32_t id,
                                          std::string tag, std::string eventName, std::string data1, std::string data2,
                                          std::string data3, bool side) {
    // Stays -1 when neither position is given.
    float time = -1;
    if (step >= 0) time = BPMInfo::TimeOfStep(intervals, step);
    // Not an else: with step 16 and beat 8 the step's time is worked out first and then replaced
    // by the beat's. Both positions are still stored in the event.
    if (beat >= 0) time = BPMInfo::TimeOfBeat(intervals, beat);
    return NoteEventData(time, step, beat, id, std::move(tag), std::move(eventName), std::move(data1), std::move(data2),
                         std::move(data3), side);
}

engine::JsonNode NoteEventData::RequestData(int32_t id, const std::string& tag, bool side, float startTime) {
    engine::JsonBuilder data = engine::JsonBuilder::Object();
    data.Set("note_id", id).Set("note_tag", tag).Set("mustHitSection", side).Set("startTime", startTime);
    return data.ToNode();
}

}  // namespace starcue
