#pragma once
// A stage component that raises a band's event when the play's accuracy (percent, after every
// judgement and miss) enters that band. Its first value is the running play's accuracy when it
// starts, without raising anything.
#include "songs/GameValueChangeEventHandler.h"

namespace starcue {

class GameAccuracyHandler : public GameValueChangeEventHandler {
    ENGINE_COMPONENT(GameAccuracyHandler)

public:
    void OnGameValueChange(float newValue) override { RaiseOnEnteringBand(newValue); }
    void Start() override;
};

}  // namespace starcue
