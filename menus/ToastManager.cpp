#include "menus/ToastManager.h"

#include "engine/core/Log.h"

namespace starcue {

void ToastManager::showToast(const std::string& text, int /*kind*/, std::function<void()> callback) {
    last = text;
    ++count;
    engine::Log::Info("Toast: " + text);
    if (callback) callback();
}

}  // namespace starcue
