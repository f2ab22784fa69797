#include "foundation/NumberRunning.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <utility>

#include "foundation/FormatUtility.h"

namespace starcue {

namespace {

int StepPerFrame(double from, double to, float duration, float frameTime) {
    // Frames in float, as the frame time is a float: 1 s at 0.02 s is exactly 50 frames.
    const float frames = duration / frameTime;
    const double raw = std::trunc((to - from) / static_cast<double>(frames));
    // A huge distance would overflow the step; the clamped step only makes the run longer.
    if (raw >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (raw <= static_cast<double>(INT_MIN)) return INT_MIN;
    const int step = static_cast<int>(raw);
    if (step == 0 && from != to) return to > from ? 1 : -1;
    return step;
}

}  // namespace

void NumberRunning::startRun(double from, double to, float duration, float frameTime, std::function<void()> onDone) {
    numFrom = from;
    numTo = to;
    callback = std::move(onDone);
    const bool usable = duration > 0 && frameTime > 0 && std::isfinite(duration / frameTime) &&
                        std::isfinite(from) && std::isfinite(to);
    if (!usable) {
        Finish(true);
        return;
    }
    step = StepPerFrame(from, to, duration, frameTime);
    running = true;
    notifyAtEnd = from != to;
    if (!notifyAtEnd) {
        // Nothing to count: the caller hears at once, the value shows on the next frame.
        auto done = std::exchange(callback, nullptr);
        if (done) done();
    }
}

void NumberRunning::Update() {
    if (!running) return;
    const double next = numTo - step;
    if ((step >= 1 && numFrom < next) || (step < 1 && numFrom > next)) {
        numFrom += step;
        Show();
        return;
    }
    Finish(notifyAtEnd);
}

void NumberRunning::setPrefix(std::string text) { prefix = std::move(text); }
void NumberRunning::setSuffic(std::string text) { suffix = std::move(text); }
void NumberRunning::setText(std::string text) { shown = std::move(text); }

void NumberRunning::Finish(bool notify) {
    numFrom = numTo;
    running = false;
    Show();
    // Last, so a callback that starts the next run or sets its own text is not undone.
    auto done = std::exchange(callback, nullptr);
    if (notify && done) done();
}

void NumberRunning::Show() {
    const std::string number = isDotFormat ? FormatUtility::FormatThousands(numFrom) : fmt::format("{}", numFrom);
    shown = prefix + number + suffix;
}

}  // namespace starcue
