/*
 * Steps through a list of scene objects and keeps just the current one active. Start counts the
 * options, connects the buttons and selects the first; after that Next and Previous move
 * currentIndex, then refresh arrows and options, then report the new index. SetCurrentSelection
 * moves it silently, without running either callback.
 */
#include "menus/CustomSelectOptionUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace starcue {

void CustomSelectOptionUI::Start() {
    // Counted once, here. Until then the count is 0, so selecting or stepping does nothing, and
    // options added later are not reachable.
    optionCount = static_cast<int>(optionObjs.size());
    engine::Ref<CustomSelectOptionUI> self(this);
    const auto wire = [&](const engine::Ref<engine::Button>& button, void (CustomSelectOptionUI::*step)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        // The listener may outlive this component on the button, so it holds a Ref and checks it
        // before stepping.
        button->onClick.AddListener([self, step] {
            if (self) (self.get()->*step)();
        });
    };
    wire(btnNext, &CustomSelectOptionUI::Next);
    wire(btnSelection, &CustomSelectOptionUI::Next);
    wire(btnPrevious, &CustomSelectOptionUI::Previous);
    // currentIndex starts at -1, so 0 counts as a change and the first option gets shown.
    SetCurrentSelection(0);
}

void CustomSelectOptionUI::SetCurrentSelection(int index) {
    if (index < 0 || index >= optionCount || index == currentIndex) return;
    currentIndex = index;
    ShowCurrent();
    UpdateArrows();
}

void CustomSelectOptionUI::Next() {
    if (optionCount < 1 || (!isCircleLoop && currentIndex >= optionCount - 1)) return;
    // With three options, going on from index 2 gives 3, which wraps to 0; Previous from 0 gives
    // -1, which wraps to 2. Without isCircleLoop the guard above has already returned at the end.
    currentIndex = currentIndex + 1 >= optionCount ? 0 : currentIndex + 1;
    UpdateArrows();
    ShowCurrent();
    if (onNextAction) onNextAction(currentIndex);
}

void CustomSelectOptionUI::Previous() {
    if (optionCount < 1 || (!isCircleLoop && currentIndex <= 0)) return;
    currentIndex = currentIndex - 1 < 0 ? optionCount - 1 : currentIndex - 1;
    UpdateArrows();
    ShowCurrent();
    if (onPreviousAction) onPreviousAction(currentIndex);
}

void CustomSelectOptionUI::ShowCurrent() {
    for (size_t k = 0; k < optionObjs.size(); ++k) {
        if (optionObjs[k]) optionObjs[k]->SetActive(static_cast<int>(k) == currentIndex);
    }
}

void CustomSelectOptionUI::UpdateArrows() {
    if (isCircleLoop) return;
    if (btnNext) btnNext->gameObject()->SetActive(currentIndex < optionCount - 1);
    if (btnPrevious) btnPrevious->gameObject()->SetActive(currentIndex > 0);
}

void CustomSelectOptionUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("isCircleLoop", isCircleLoop);
    r.Field("optionObjs", optionObjs);
    r.Field("btnNext", btnNext);
    r.Field("btnPrevious", btnPrevious);
    r.Field("btnSelection", btnSelection);
    r.Method("Next", &CustomSelectOptionUI::Next, this);
    r.Method("Previous", &CustomSelectOptionUI::Previous, this);
}

}  // namespace starcue
