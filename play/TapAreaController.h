#pragma once
// The hit zone at the end of the lanes: its per-lane press, hold and miss animations through an
// animation controller, and the drawing order and transparency of its two sprite layers (the
// receptors). Trigger names: "Touch", "LongTouch", "EndLongTouch", "Miss" + lane mod 4, with the
// prefix "NoteUp" on the second tap area.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace starcue {

class TapAreaController : public engine::Component {
    ENGINE_COMPONENT(TapAreaController)

public:
    static const std::vector<std::string>& keyList();  // "left", "down", "up", "right"

    void PlayTouchAnim(int lane, bool secondArea);
    void StartLongTouchAnim(int lane, bool secondArea);
    void EndLongTouchAnim(int lane, bool secondArea);
    void PlayMissAnim(int lane, bool secondArea);
    void ChangeLayer1(int order);
    void ChangeLayer2(int order);
    // Captures both layers' drawing orders as their base orders.
    void PrepareSortingOrderLayer();
    void ChangeSortingOrderLayer1ByOffset(int offset);
    void ChangeSortingOrderLayer2ByOffset(int offset);
    // Every renderer of both layers keeps its colour and gets this alpha.
    void UpdateTransparent(float alpha);
    int SortingOrderLayer1() const;  // the smallest base order; 0 before they were captured
    int SortingOrderLayer2() const;
    // One of the layers' sprites (the tap area's own parts, which a replacement brings anew).
    bool IsLayerSprite(const engine::Transform* child) const;

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SpriteRenderer>> sNotesLayer1, sNotesLayer2;
    std::vector<int> baseOrdersLayer1, baseOrdersLayer2;

private:
    void Trigger(const std::string& name);
    void ResetHoldTriggers(int lane);
};

}  // namespace starcue
