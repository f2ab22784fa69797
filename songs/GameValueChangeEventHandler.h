#pragma once
// Lets a stage react to the play's numbers without code: a handler holds value bands, each with
// a scene event, and when the play reports a new value the handler raises the event of a band.
// The base raises the band holding the value on every report; the accuracy and health handlers
// (the two kinds stages carry) raise it only when the value enters another band. A value v lies
// in a band when min <= v < max. They live with the stage record, which lists them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace starcue {

struct GameValueChangeEventData {
    float min = 0.f;
    float max = 0.f;
    engine::SceneEvent<> trigger;

    bool Holds(float v) const { return min <= v && v < max; }
    void Reflect(engine::Reflector& r);
};

class GameValueChangeEventHandler : public engine::Component {
    ENGINE_COMPONENT(GameValueChangeEventHandler)

public:
    // Stores the value and raises the event of the first band that holds it.
    virtual void OnGameValueChange(float newValue);
    virtual void TriggerEvent();

    // The first band holding `v`; none when no band does.
    const GameValueChangeEventData* BandOf(float v) const;

    void Reflect(engine::Reflector& r) override;

    std::vector<GameValueChangeEventData> listEvents;
    float value = 0.f;  // the last reported value

protected:
    // Raises the band of `newValue` when it is another band than that of the stored value (or
    // the stored value has none), then stores `newValue`.
    void RaiseOnEnteringBand(float newValue);
    bool hasValue = false;  // a value was taken; before that no band is "the old one"
};

}  // namespace starcue
