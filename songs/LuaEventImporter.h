#pragma once
// Turns a stage's event script (a Lua script of "if curBeat"/"if curStep" blocks around calls
// such as makeLuaText, cameraShake, doTweenZoom or triggerEvent) into runtime events by plain
// text matching. The script is never run. Every event has id -1, the own side, one step or one
// beat, and a tag made from the call. Needs nothing but the engine, so the fuzz target can link
// it alone.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "songs/BPMInfo.h"
#include "songs/NoteEventData.h"

namespace starcue {

class LuaEventImporter {
public:
    LuaEventImporter() = delete;

    // At most this many events per import, and this many beats or steps per block; a hostile
    // script cannot exhaust memory (logged when reached).
    static constexpr size_t MAX_EVENTS = 100000;
    static constexpr size_t MAX_TICKS_PER_BLOCK = 10000;

    // Every "curStep == N" (blanks allowed around "==") becomes "curBeat == N / 4".
    static std::string ConvertStepConditionsToBeats(std::string_view script);
    // Events of the "if curStep" and the "if curBeat" blocks. Their times come from `intervals`
    // (-1 without them).
    static std::vector<NoteEventData> ImportStepEvents(std::string_view script, std::span<const BPMInfo> intervals = {});
    static std::vector<NoteEventData> ImportBeatEvents(std::string_view script, std::span<const BPMInfo> intervals = {});
    // The events of one line, one per step and then one per beat.
    static std::vector<NoteEventData> ParseEventLine(std::string_view line, std::span<const int32_t> steps,
                                                     std::span<const int32_t> beats,
                                                     std::span<const BPMInfo> intervals = {});
    // The pieces between the first "(" and the first ")", quotes removed, split at ","; not
    // trimmed. None without both brackets in that order.
    static std::vector<std::string> ParseCallArguments(std::string_view line);
    // Trimmed, and every run of blanks other than line breaks as one space.
    static std::string NormalizeWhitespace(std::string_view text);

    // What the chart-event handler imports: the step blocks, then the beat blocks, of the script
    // with its step conditions turned into beat conditions.
    static std::vector<NoteEventData> Import(std::string_view script, std::span<const BPMInfo> intervals = {});
};

}  // namespace starcue
