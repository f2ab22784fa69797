#pragma once
// A left/right option selector wired on its scene object: one object per option, the current
// one shown; the arrows hide at the ends unless it wraps round.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace starcue {

class CustomSelectOptionUI final : public engine::Component {
    ENGINE_COMPONENT(CustomSelectOptionUI)

public:
    void SetCurrentSelection(int index);
    int GetCurrentSelection() const { return currentIndex; }
    void Next();
    void Previous();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    int currentIndex = -1;
    int optionCount = 0;
    bool isCircleLoop = false;
    std::vector<engine::Ref<engine::GameObject>> optionObjs;
    engine::Ref<engine::Button> btnNext, btnPrevious, btnSelection;
    std::function<void(int)> onNextAction, onPreviousAction;

private:
    void ShowCurrent();
    void UpdateArrows();
};

}  // namespace starcue
