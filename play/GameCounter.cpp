/*
 * Keeps a running value and shows it on an optional label and bar. Count adds its delta, hands the
 * sum to SetCount for storing and display, and then looks for a band to trigger. SetCount called
 * on its own updates the display and fires nothing.
 */
#include "play/GameCounter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "foundation/DoTrigger.h"

namespace starcue {

void GameCounterEvent::Reflect(engine::Reflector& r) {
    r.Field("countMin", countMin);
    r.Field("countMax", countMax);
    r.Field("trigger", trigger);
}

void GameCounter::Start() {
    if (progressBar) progressBar->fillAmount = 0.f;
}

void GameCounter::Count(float delta) {
    const float value = currentCount + delta;
    SetCount(value);
    // Only the new value is tested, so another Count that stays inside a band fires it again, and
    // a jump across a band leaves it silent.
    for (const GameCounterEvent& band : listEvents) {
        if (band.countMin <= value && value <= band.countMax) {
            // A matching band with no trigger still ends the search, so it hides later bands that
            // overlap it.
            if (band.trigger) band.trigger->Trigger();
            return;
        }
    }
}

void GameCounter::SetCount(float value) {
    currentCount = value;
    if (counterText) counterText->text = prefixCounterText + fmt::format("{}", value + offsetCountDisplay) + afterFixCounterText;
    if (!progressBar) return;
    // The strict comparison also keeps the division below away from a zero range.
    if (minCount < maxCount) {
        progressBar->fillAmount = std::clamp((value - minCount) / (maxCount - minCount), 0.f, 1.f);
    } else {
        progressBar->gameObject()->SetActive(false);
    }
}

void GameCounter::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("counterID", counterID);
    r.Field("counterText", counterText);
    r.Field("progressBar", progressBar);
    r.Field("minCount", minCount);
    r.Field("maxCount", maxCount);
    r.Field("currentCount", currentCount);
    r.Field("prefixCounterText", prefixCounterText);
    r.Field("afterFixCounterText", afterFixCounterText);
    r.Field("offsetCountDisplay", offsetCountDisplay);
    r.Field("listEvents", listEvents);
    r.Method("Count", &GameCounter::Count, this);
    r.Method("SetCount", &GameCounter::SetCount, this);
}

}  // namespace starcue
