#pragma once
// One toast: a short message on a small box that rises 50 units over 2.5 seconds and then goes
// back to the cache it came from. Toasts rise on real time, so a paused game does not hold one
// on the screen.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Font;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace starcue {

// Where a toast goes back once its message has risen.
class IToastCache {
public:
    virtual ~IToastCache() = default;
    virtual void backToCache(engine::GameObject* toast) = 0;
};

class Toast final : public engine::Component {
    ENGINE_COMPONENT(Toast)

public:
    static constexpr float kRise = 50.f;
    static constexpr float kRiseSeconds = 2.5f;

    // Shows `text` from the start position; `onDone` runs once the toast is back in `cache`.
    void showToast(IToastCache* cache, const std::string& text, std::function<void()> onDone);
    // The end of the rise: hides the toast, hands it back, then runs the callback.
    void OnComplete();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> textComponent;  // its own text, else the first one among its children
    std::string infoText;
    float startPosition = -400.f;  // anchored y where every toast starts

private:
    engine::Routine RiseRoutine();

    engine::Ref<engine::RectTransform> rectTransform;
    std::shared_ptr<engine::Font> ownFont;  // the label's font when first shown
    bool fontTaken = false;
    IToastCache* cache = nullptr;  // the toast manager, which outlives its toasts
    std::function<void()> onComplete;
};

}  // namespace starcue
