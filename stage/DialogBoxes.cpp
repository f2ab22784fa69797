/*
 * Finds the Dialog at or below a scene object and starts it, or runs the end callback at once when
 * there is none, so the caller's next step still comes.
 */
#include "stage/DialogBoxes.h"

#include "stage/Dialog.h"

namespace starcue {

namespace {

Dialog* BoxOf(engine::GameObject* object) { return object ? object->GetComponentInChildren<Dialog>(true) : nullptr; }

}  // namespace

bool DialogBoxes::HasDialog(engine::GameObject* object) { return BoxOf(object) != nullptr; }

void DialogBoxes::Load(engine::GameObject* object, const std::string& name, std::function<void()> onEnd) {
    Dialog* box = BoxOf(object);
    if (!box) {
        if (onEnd) onEnd();
        return;
    }
    // An empty name falls back to the box's own id.
    box->Load(name.empty() ? box->dialogTextId : name, std::move(onEnd));
}

}  // namespace starcue
