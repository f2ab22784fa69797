/*
 * Finds the band a reported value lies in and invokes that band's event. The base does so on every
 * report, while the accuracy and health handlers go through RaiseOnEnteringBand, which compares
 * the band of the stored value with that of the new one. Their Start stores a first value to
 * compare with.
 */
#include "songs/GameValueChangeEventHandler.h"

#include "songs/GameAccuracyHandler.h"
#include "songs/GameHealthChangeEventHandler.h"
#include "songs/RunningPlay.h"

namespace starcue {

void GameValueChangeEventData::Reflect(engine::Reflector& r) {
    r.Field("min", min);
    r.Field("max", max);
    r.Field("trigger", trigger);
}

const GameValueChangeEventData* GameValueChangeEventHandler::BandOf(float v) const {
    for (const auto& band : listEvents) {
        if (band.Holds(v)) return &band;
    }
    return nullptr;
}

void GameValueChangeEventHandler::OnGameValueChange(float newValue) {
    value = newValue;
    hasValue = true;
    TriggerEvent();
}

void GameValueChangeEventHandler::TriggerEvent() {
    if (const GameValueChangeEventData* band = BandOf(value)) band->trigger.Invoke();
}

void GameValueChangeEventHandler::RaiseOnEnteringBand(float newValue) {
    // Bands are compared by address within `listEvents`. With bands [0, 50) and [50, 90), going
    // from 85 to 40 raises the first, while 85 to 60 raises nothing.
    const GameValueChangeEventData* old = hasValue ? BandOf(value) : nullptr;
    const GameValueChangeEventData* entered = BandOf(newValue);
    // Stored before the event is invoked, so a listener that reads `value` sees the new one.
    value = newValue;
    hasValue = true;
    if (entered && entered != old) entered->trigger.Invoke();
}

// Without a running play `hasValue` stays false, and the first report then raises whichever band
// holds it.
void GameAccuracyHandler::Start() {
    if (const IRunningPlay* play = IRunningPlay::OfScene()) {
        value = play->GetAccuracy();
        hasValue = true;
    }
}

void GameHealthChangeEventHandler::Start() {
    if (const IRunningPlay* play = IRunningPlay::OfScene()) {
        value = play->GetHealthShare();
        hasValue = true;
    }
}

void GameValueChangeEventHandler::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listEvents", listEvents);
    r.Field("value", value);
}

}  // namespace starcue
