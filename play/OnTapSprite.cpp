/*
 * Turns touches into a press and a release of this object, which is found by a ray from the main
 * camera. Update holds the state: the first finger to go down on the object is remembered, and
 * others are ignored until it lifts or slides off. Both ends of a press invoke an event, message
 * another object and inform the game controller, unless the rules for pause and game over hold
 * them back.
 */
#include "play/OnTapSprite.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "foundation/Logger.h"
#include "foundation/PlayerSettings.h"
#include "play/GameController.h"

namespace starcue {

bool OnTapSprite::IsUnder(engine::Vector2 screenPoint) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // Looks through all hits, not just the nearest, so another collider in front does not block
    // the press.
    const auto hits = engine::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.f}));
    return std::any_of(hits.begin(), hits.end(),
                       [this](const engine::RaycastHit2D& hit) { return hit.collider && hit.collider->gameObject() == gameObject(); });
}

void OnTapSprite::Update() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (!isPressed && IsUnder(touch.position)) {
                    FingerDown();
                    isPressed = true;
                    // Only the finger with this id can end the press. It is kept even when
                    // FingerDown ignored the tap.
                    pressedFingerId = touch.fingerId;
                }
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // Sliding off counts as a release. Sliding back on does not press again, since
                // only a touch that begins does.
                if (isPressed && touch.fingerId == pressedFingerId && !IsUnder(touch.position)) Release();
                break;
            case engine::TouchPhase::Ended:
                if (isPressed && touch.fingerId == pressedFingerId) Release();
                break;
            case engine::TouchPhase::Canceled:
                break;
        }
    }
}

void OnTapSprite::Release() {
    // The state is cleared before FingerUp calls the listeners, so they find the object already
    // released.
    pressedFingerId = -1;
    isPressed = false;
    FingerUp();
}

bool OnTapSprite::Ignored() const {
    const GameController* play = GameController::Held();
    // Without a game controller nothing is ignored, so the object also works outside a play.
    if (!play) return false;
    return (ignoreWhenPauseGame && play->gameState == GameState::PAUSE) ||
           (ignoreWhenGameOver && play->gameState == GameState::GAME_OVER);
}

void OnTapSprite::FingerDown() {
    if (Ignored()) return;
    Logger::Log("OnMouseDown :: " + gameObject()->name);
    onTap.Invoke();
    if (messageObject) messageObject->SendMessage("OnLetterTapped", engine::MethodArg(static_cast<engine::Object*>(this)), false);
    GameController* play = GameController::Held();
    if (play && isPreventTouchNoteBehide) play->PushObjectPreventTouchDown(GetComponent<engine::BoxCollider2D>());
    if (PlayerSettings::isVibration()) engine::Services::haptics().Play(engine::HapticPattern::MediumImpact);
}

void OnTapSprite::FingerUp() {
    if (Ignored()) return;
    Logger::Log("OnMouseUp :: " + gameObject()->name);
    onTapUp.Invoke();
    if (messageObject) messageObject->SendMessage("OnTapSpriteUp", engine::MethodArg(static_cast<engine::Object*>(this)), false);
    if (GameController* play = GameController::Held()) play->PushObjectPreventTouchUp(GetComponent<engine::BoxCollider2D>());
}

void OnTapSprite::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("onTap", onTap);
    r.Field("onTapUp", onTapUp);
    r.Field("messageObject", messageObject);
    r.Field("isPreventTouchNoteBehide", isPreventTouchNoteBehide);
    r.Field("ignoreWhenPauseGame", ignoreWhenPauseGame);
    r.Field("ignoreWhenGameOver", ignoreWhenGameOver);
}

}  // namespace starcue
