#pragma once
// An animated check box: two pictures, each with its sprite list, the switching-on one shown
// while on and the switching-off one while off. Toggling plays the new state's list from its
// first frame (unless the game is paused, when it jumps to the last frame); Init shows a state at
// once, on its last frame. The frames are stepped here on the images' sprites; the stage's frame
// animator is not used.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace starcue {

class CheckBoxAnimation final : public engine::Component {
    ENGINE_COMPONENT(CheckBoxAnimation)

public:
    void Init(bool value);
    void Toggle();
    bool IsEnable() const { return isEnable; }

    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Image> enable;
    engine::Ref<engine::Image> disable;
    std::vector<std::shared_ptr<engine::Sprite>> enableSprites;
    std::vector<std::shared_ptr<engine::Sprite>> disableSprites;
    float timeChange = 1.f / 30.f;  // seconds per frame
    bool isEnable = true;

private:
    void UpdateView(bool animate);
    void ShowFrame(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& frames, int index);

    int frameIndex = -1;  // of the shown list while it plays; -1 when still
    float elapsed = 0.f;
};

}  // namespace starcue
