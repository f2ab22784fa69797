/*
 * Counts `time` down in steps of at least updateInterval, measured on the real-time clock.
 * StartRun, or Start for a preset time, goes through Begin, which sets up the state Update works
 * on. Update first handles an end reached on an earlier frame, then subtracts the elapsed time,
 * reports a new whole second and redraws.
 */
#include "menus/TimeCountDown.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "foundation/FormatUtility.h"
#include "menus/TextTranslator.h"

namespace starcue {

namespace {
float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }
}  // namespace

// A preset time loses its fraction: 2.7 begins at 2, where the rounded-up text would otherwise
// open on 3.
void TimeCountDown::Start() {
    if (!text) text = GetComponent<engine::Text>();
    if (!prefixTxt.empty()) prefixText = TextTranslator::GetCurrentLanguageTextByContentDefault(prefixTxt);
    if (!endTxt.empty()) endText = TextTranslator::GetCurrentLanguageTextByContentDefault(endTxt);
    // A value set on the screen starts it, unless a caller started it already.
    if (time > 0.f && !isRunning) Begin(std::floor(time));
}

void TimeCountDown::StartRun(float seconds, TimeUp timeUp, SecondChanged secondChanged) {
    onTimeUp = std::move(timeUp);
    onSecondChanged = std::move(secondChanged);
    Begin(seconds);
}

void TimeCountDown::Begin(float seconds) {
    time = seconds;
    lastUpdateTime = Now();
    isRunning = true;
    isUpdateText = true;
    UpdateText();
    lastWholeSecond = static_cast<int>(seconds);
}

void TimeCountDown::Update() {
    if (!isRunning) return;
    // Tested before the subtraction below, so the text gets a frame at 0 before onTimeUp runs. A
    // time of exactly 0 is not the end yet.
    if (time < 0.f) {
        // Cleared before the callback, so that a StartRun inside it is not undone.
        isRunning = false;
        if (onTimeUp) {
            TimeUp callback = onTimeUp;  // it may start the timer again with new callbacks
            callback(true);
        }
        if (!isRunning) return;  // unless the callback started it again
    }
    const float now = Now();
    if (now < lastUpdateTime + updateInterval) return;
    // Takes off the real time passed, not updateInterval, so late frames do not add up: 3 less
    // 1.008 leaves 1.992, which reads as 2.
    time -= now - lastUpdateTime;
    const int whole = static_cast<int>(std::ceil(time));
    // A long frame that drops the count from 5 to 2 is reported once, as 2.
    if (whole < lastWholeSecond) {
        lastWholeSecond = whole;
        if (onSecondChanged) {
            // Called through a copy because a StartRun inside it replaces onSecondChanged while it
            // runs.
            SecondChanged callback = onSecondChanged;
            callback(whole);
        }
    }
    UpdateText();
    lastUpdateTime = now;
}

void TimeCountDown::setText(const std::string& value) {
    if (text) text->text = value;
}

void TimeCountDown::UpdateText() {
    if (!text) text = GetComponent<engine::Text>();  // started by a caller before its own start
    if (!isUpdateText || !text) return;
    const auto whole = static_cast<int64_t>(std::ceil(time));
    text->text = prefixText + (isTimeFormat ? FormatUtility::FormatDuration(whole) : std::to_string(whole)) + endText;
}

void TimeCountDown::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("text", text);
    r.Field("isTimeFormat", isTimeFormat);
    r.Field("prefixTxt", prefixTxt);
    r.Field("endTxt", endTxt);
    r.Field("time", time);
    r.Field("updateInterval", updateInterval);
    r.Method("Stop", &TimeCountDown::Stop, this);
}

}  // namespace starcue
