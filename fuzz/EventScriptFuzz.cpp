// Feeds arbitrary bytes to the event-script importer, with and without tempo intervals for the
// event times. Events or none are the expected answers; a crash, a sanitizer report or more
// events than the importer's bound is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ChartFuzzSupport.h"
#include "songs/LuaEventImporter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    starcue::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using starcue::fuzz::Check;
    using starcue::LuaEventImporter;
    std::string_view script(reinterpret_cast<const char*>(data), size);

    starcue::BPMInfo first(0, 4.8f, 0, 100);
    first.curStepAtEndTime = 32;
    first.curBeatAtEndTime = 8;
    starcue::BPMInfo second(4.8f, 600.f, 100, 150);
    second.curStepAtStartTime = 32;
    second.curBeatAtStartTime = 8;
    second.curStepAtEndTime = second.curBeatAtEndTime = starcue::BPMInfo::OPEN_END;
    const starcue::BPMInfo intervals[] = {first, second};

    Check(LuaEventImporter::Import(script).size() <= LuaEventImporter::MAX_EVENTS);
    Check(LuaEventImporter::Import(script, intervals).size() <= LuaEventImporter::MAX_EVENTS);
    // Unconverted, the step blocks are read as written.
    Check(LuaEventImporter::ImportStepEvents(script).size() <= LuaEventImporter::MAX_EVENTS);
    return 0;
}
