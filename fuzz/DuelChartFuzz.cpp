// Feeds arbitrary bytes to the duel chart reader and to the event-chart readers of the same
// JSON form. No chart (logged) is the expected answer to bad input; a crash, a sanitizer report
// or a broken invariant is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ChartFuzzSupport.h"
#include "songs/DuelChartReader.h"
#include "songs/EventChartReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    starcue::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using starcue::fuzz::Check;
    std::string_view text(reinterpret_cast<const char*>(data), size);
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
