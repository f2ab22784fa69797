#pragma once
// Only what the latency recommendation needs so far; its own issue fills it in.
// A dialogue box: shows its lines one after another and hides itself after the last.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace starcue {

class Dialog : public engine::Component {
    ENGINE_COMPONENT(Dialog)

public:
    // The next line, or the end of the dialogue after the last one.
    virtual void NextLine();
    // Hides the box, then runs and clears `onEnd`.
    virtual void End();

    void Reflect(engine::Reflector& r) override;

    std::vector<std::string> lines;
    engine::Ref<engine::Text> dialogText;
    int currentLine = 0;  // index into `lines` of the line shown
    std::function<void()> onEnd;
};

}  // namespace starcue
