#include "stage/Dialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"

namespace starcue {

void Dialog::NextLine() {
    if (currentLine + 1 >= static_cast<int>(lines.size())) {
        End();
        return;
    }
    ++currentLine;
    if (dialogText) dialogText->text = lines[static_cast<size_t>(currentLine)];
}

void Dialog::End() {
    gameObject()->SetActive(false);
    if (std::function<void()> done = std::exchange(onEnd, {})) done();
}

void Dialog::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("lines", lines);
    r.Field("dialogText", dialogText);
    r.Method("NextLine", &Dialog::NextLine, this);
    r.Method("End", &Dialog::End, this);
}

}  // namespace starcue
