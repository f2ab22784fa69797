#pragma once
// Short messages that rise and vanish by themselves, drawn above every scene. Toasts come from a
// pool: a finished toast goes back and is shown again for a later message. There is no queue:
// toasts asked for while others rise are shown at once, each from the start position, the
// newest in front. Lower folders reach it through IToastService.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "foundation/ObjectCache.h"
#include "foundation/ScreenServices.h"
#include "foundation/Singleton.h"
#include "menus/Toast.h"

namespace engine {
class GameObject;
}

namespace starcue {

class ToastManager final : public Singleton<ToastManager>, public IToastCache, public IToastService {
    ENGINE_COMPONENT(ToastManager)

public:
    // `text` is already translated; `kind` has no effect; `callback` runs once the toast is gone.
    void showToast(const std::string& text, int kind = 0, std::function<void()> callback = {}) override;
    void backToCache(engine::GameObject* toast) override;

    // The text of the newest toast, and how many were asked for in this world (for tests and tools).
    const std::string& lastToast() const { return last; }
    int toastCount() const { return count; }

    ObjectCache toastCache;
    engine::Ref<engine::GameObject> toastHolder;  // made on the first toast, kept across scenes

private:
    engine::GameObject* TakeToast();

    std::string last;
    int count = 0;
};

}  // namespace starcue
