/*
 * Shifts a layer each late update by the distance the play's background moved since the previous
 * one, times a multiplier. The background is looked up through the game controller at start, and
 * again on later frames until it is found.
 */
#include "play/ParallaxBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"

namespace starcue {

// Leaves the background unset if any link of the chain is missing. Recording its position here
// makes the first measured move start from now instead of from the world origin.
void ParallaxBackground::FindBackground() {
    GameStatic* holder = GameStatic::ins();
    GameController* play = holder ? holder->gameController.get() : nullptr;
    if (!play || !play->background) return;
    background = play->background->transform();
    lastBackgroundPosition = background->position();
}

void ParallaxBackground::Start() { FindBackground(); }

void ParallaxBackground::LateUpdate() {
    if (!background) {
        FindBackground();
        if (!background) return;
    }
    const engine::Vector3 now = background->position();
    const engine::Vector3 d = now - lastBackgroundPosition;
    const engine::Vector3 p = transform()->position();
    const float dt = engine::Time::deltaTime();
    // With a multiplier of 0.5, a background move of 2 units aims the layer 1 unit further, over
    // the length of one frame. Only x and y follow; depth is left alone.
    engine::TweenPositionX(transform(), p.x + d.x * parallaxEffectMultiplier, dt);
    engine::TweenPositionY(transform(), p.y + d.y * parallaxEffectMultiplier, dt);
    lastBackgroundPosition = now;
}

void ParallaxBackground::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("parallaxEffectMultiplier", parallaxEffectMultiplier);
    r.Field("background", background);
    r.Method("SetValue", &ParallaxBackground::SetValue, this);
}

}  // namespace starcue
