#pragma once
// A runtime chart event: fired once when the music reaches its time, its step or its beat. Firing
// asks the hook dispatcher for a DATA_MUSIC_TRIGGER item with the event's id, tag and side; the
// event's own name and data are kept for inspection only.
#include <cstdint>
#include <span>
#include <string>

#include "engine/json/JsonNode.h"
#include "songs/BPMInfo.h"

namespace starcue {

struct NoteEventData {
    NoteEventData() = default;
    // Time, step and beat all given (-1 = none).
    NoteEventData(float startTime, int32_t step, int32_t beat, int32_t id, std::string tag, std::string eventName,
                  std::string data1, std::string data2, std::string data3, bool mustHitSection);

    // At a time; step and beat none.
    static NoteEventData AtTime(float startTime, int32_t id, std::string tag, std::string eventName, std::string data1,
                                std::string data2, std::string data3, bool mustHitSection);
    // At a step and a beat (-1 = none). Its time is that of the step, or of the beat when given
    // (the beat wins), through `intervals`; -1 without them.
    static NoteEventData AtStepOrBeat(int32_t step, int32_t beat, std::span<const BPMInfo> intervals, int32_t id,
                                      std::string tag, std::string eventName, std::string data1, std::string data2,
                                      std::string data3, bool mustHitSection);

    // The data sent with a hook request: {"note_id", "note_tag", "mustHitSection", "startTime"}.
    static engine::JsonNode RequestData(int32_t id, const std::string& tag, bool mustHitSection, float startTime);

    std::string name;  // start time, " - ", tag; " - Done" is appended when it fires
    int32_t id = -1;
    std::string tag;
    std::string eventName;
    std::string eventData1, eventData2, eventData3;
    float startTime = -1;  // seconds; -1 none
    bool mustHitSection = true;
    int32_t curStep = -1, curBeat = -1;  // -1 none
    bool isTrigger = false;              // already fired
};

}  // namespace starcue
