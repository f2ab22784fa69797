#pragma once
// An on-screen stick: pressing inside its background and dragging moves the handle up to
// `handleRange` of the background's half size from the centre; Direction is the offset scaled to
// -1..1 per axis (inside the dead zone it reads zero). Letting go recentres it.
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace engine {

enum class JoystickAxes { Both, Horizontal, Vertical };

class Joystick final : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(Joystick)

    Ref<RectTransform> background;  // none: its own rectangle
    Ref<RectTransform> handle;
    float handleRange = 1.f;
    float deadZone = 0.f;
    JoystickAxes axes = JoystickAxes::Both;
    SceneEvent<> onRelease;

    Vector2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }
    bool isHeld() const { return held; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnEnable() override { (void)EventSystem::current(); }
    void Reflect(Reflector& r) override;

private:
    void Follow(Vector2 screenPoint);
    Vector2 direction;
    bool held = false;
};

}  // namespace engine
