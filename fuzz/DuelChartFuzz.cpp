// Feeds arbitrary bytes to the duel chart reader (both of its readings, which must agree) and to
// the event-chart readers of the same JSON form. No chart (logged) is the expected answer to bad
// input; a crash, a sanitizer report, a broken invariant or two readings that differ is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/ChartFuzzSupport.h"
#include "songs/DuelChartReader.h"
#include "songs/EventChartReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    starcue::fuzz::QuietLog();
    return 0;
}

namespace {

// The walk of the parsed document and the events give one chart.
void CheckBothReadingsAgree(std::string_view text) {
    using starcue::fuzz::Check;
    auto walked = starcue::DuelChartReader::Read(text, "fuzz");
    auto events = starcue::DuelChartReader::ReadThroughEvents(text, "fuzz");
    Check(walked.has_value() == events.has_value());
    if (!walked) return;
    const starcue::Level& a = walked->level.song;
    const starcue::Level& b = events->level.song;
    Check(a.song == b.song && a.gfVersion == b.gfVersion && a.player1 == b.player1 && a.needsVoices == b.needsVoices);
    Check(a.events == b.events && a.notes.size() == b.notes.size() && walked->bpm == events->bpm);
    for (size_t i = 0; i < a.notes.size(); ++i) {
        Check(a.notes[i].mustHitSection == b.notes[i].mustHitSection && a.notes[i].bpm == b.notes[i].bpm &&
              a.notes[i].sectionBeats == b.notes[i].sectionBeats && a.notes[i].changeBPM == b.notes[i].changeBPM);
    }
    Check(walked->notes.size() == events->notes.size());
    for (size_t i = 0; i < walked->notes.size(); ++i) {
        const auto& x = walked->notes[i];
        const auto& y = events->notes[i];
        Check(x.note_id == y.note_id && x.note_tag == y.note_tag && x.midi == y.midi && x.bpm == y.bpm);
        Check(x.mustHitSection == y.mustHitSection && x.gfSection == y.gfSection);
        Check(std::memcmp(&x.start_time, &y.start_time, sizeof(float)) == 0 && std::memcmp(&x.length, &y.length, sizeof(float)) == 0);
    }
    Check(walked->listBPMChanged.size() == events->listBPMChanged.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using starcue::fuzz::Check;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckBothReadingsAgree(text);
    if (auto chart = starcue::DuelChartReader::Read(text, "fuzz")) {
        Check(chart->bpm > 0);
        // The common steps of the chart data: a stable sort by start time.
        std::stable_sort(chart->notes.begin(), chart->notes.end(),
                         [](const auto& a, const auto& b) { return a.start_time < b.start_time; });
        const auto& intervals = chart->listBPMChanged;
        for (size_t i = 0; i + 1 < intervals.size(); ++i) {
            Check(intervals[i].curStepAtEndTime == intervals[i + 1].curStepAtStartTime);
            Check(intervals[i].toBpm > 0);
        }
        if (!intervals.empty()) Check(intervals.back().curBeatAtEndTime == starcue::BPMInfo::OPEN_END);
    }
    for (bool convert : {false, true}) (void)starcue::EventChartReader::ReadV1(text, convert, "fuzz");
    (void)starcue::EventChartReader::ReadV2(text, "fuzz");
    return 0;
}
