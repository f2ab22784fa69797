// Feeds arbitrary bytes to the short-key chart reader, its tempo intervals included. No chart
// (logged) is the expected answer to bad input; a crash or a sanitizer report is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ChartFuzzSupport.h"
#include "songs/ShortKeyChartReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    starcue::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using starcue::fuzz::Check;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto chart = starcue::ShortKeyChartReader::Read(text, "fuzz")) {
        Check(chart->bpm > 0);
        std::stable_sort(chart->notes.begin(), chart->notes.end(),
                         [](const auto& a, const auto& b) { return a.start_time < b.start_time; });
        const auto intervals = starcue::ShortKeyChartReader::BuildTempoIntervals(chart->notes, chart->bpm);
        if (!intervals.empty()) Check(intervals.back().curStepAtEndTime == starcue::BPMInfo::OPEN_END);
    }
    return 0;
}
