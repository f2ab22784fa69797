#pragma once
// The story dialogue boxes as the play's start sequence and the tutorial lessons reach them
// (play/PlayPorts.h): a sequence object carries a Dialog on itself or a child. Provided when the
// stage's components are registered.
#include "play/PlayPorts.h"

namespace starcue {

class DialogBoxes final : public IDialogBoxes {
public:
    bool HasDialog(engine::GameObject* object) override;
    // An empty name plays the box's own script.
    void Load(engine::GameObject* object, const std::string& name, std::function<void()> onEnd) override;
};

}  // namespace starcue
