#pragma once
// A sprite button inside a game scene (letters of the word game, in-game buttons) that follows
// one finger at a time, by the finger's id: it reports the finger going down on it and lifting
// or sliding off, sends messages to a target, optionally keeps the notes behind it from being
// touched in those frames, and gives a haptic pulse on the press.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace starcue {

class OnTapSprite : public engine::Component {
    ENGINE_COMPONENT(OnTapSprite)

public:
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::SceneEvent<> onTap;
    engine::SceneEvent<> onTapUp;
    engine::Ref<engine::GameObject> messageObject;
    bool isPreventTouchNoteBehide = true;
    bool ignoreWhenPauseGame = true;
    bool ignoreWhenGameOver = true;
    bool isPressed = false;
    int pressedFingerId = -1;  // the finger on the sprite; -1 none

private:
    bool Ignored() const;
    void FingerDown();
    void FingerUp();
    void Release();
    bool IsUnder(engine::Vector2 screenPoint) const;
};

}  // namespace starcue
