#pragma once
// A stage component that raises a band's event when the player's health share (0 to 1, after
// every health change) enters that band. Its first value is the running play's health share
// when it starts, without raising anything.
#include "songs/GameValueChangeEventHandler.h"

namespace starcue {

class GameHealthChangeEventHandler : public GameValueChangeEventHandler {
    ENGINE_COMPONENT(GameHealthChangeEventHandler)

public:
    void OnGameValueChange(float newValue) override { RaiseOnEnteringBand(newValue); }
    void Start() override;
};

}  // namespace starcue
