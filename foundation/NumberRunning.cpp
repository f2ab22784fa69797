#include "foundation/NumberRunning.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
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

void NumberRunCounter::startRun(double from, double to, float duration, float frameTime, std::function<void()> onDone) {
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

void NumberRunCounter::Update() {
    if (!running) return;
    const double next = numTo - step;
    if ((step >= 1 && numFrom < next) || (step < 1 && numFrom > next)) {
        numFrom += step;
        Show();
        return;
    }
    Finish(notifyAtEnd);
}

void NumberRunCounter::setPrefix(std::string text) { prefix = std::move(text); }
void NumberRunCounter::setSuffic(std::string text) { suffix = std::move(text); }
void NumberRunCounter::setText(std::string text) {
    shown = std::move(text);
    OnShown(shown);
}

void NumberRunCounter::Finish(bool notify) {
    numFrom = numTo;
    running = false;
    Show();
    // Last, so a callback that starts the next run or sets its own text is not undone.
    auto done = std::exchange(callback, nullptr);
    if (notify && done) done();
}

void NumberRunCounter::Show() {
    const std::string number = isDotFormat ? FormatUtility::FormatThousands(numFrom) : fmt::format("{}", numFrom);
    shown = prefix + number + suffix;
    OnShown(shown);
}

// --- the component ------------------------------------------------------------------------------

void NumberRunning::startRun(double from, double to, float duration, std::function<void()> onDone) {
    NumberRunCounter::startRun(from, to, duration, engine::Time::deltaTime(), std::move(onDone));
}

void NumberRunning::Start() {
    if (!Target()) engine::Log::Error("NumberRunning on " + gameObject()->name + ": no text to show the number in");
}

void NumberRunning::Update() { NumberRunCounter::Update(); }

void NumberRunning::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("text", text);
    r.Field("numFrom", numFrom);
    r.Field("numTo", numTo);
    r.Field("prefix", prefix);
    r.Field("suffix", suffix);
    r.Field("timeRun", timeRun);
    r.Field("isDotFormat", isDotFormat);
}

void NumberRunning::OnShown(const std::string& shownText) {
    if (engine::Text* target = Target()) target->text = shownText;
}

// Also before Start: a value set right after the object was made must not be lost.
engine::Text* NumberRunning::Target() {
    if (!text && gameObject()) text = gameObject()->GetComponent<engine::Text>();
    return text.get();
}

}  // namespace starcue
