#pragma once
// Only what the music screens need so far; its own issue fills it in.
// Short messages that rise and vanish by themselves. Here a toast is written to the log and kept
// as the last message, which is all a screen without the toast pool can show.
#include <functional>
#include <string>

#include "foundation/Singleton.h"

namespace starcue {

class ToastManager final : public Singleton<ToastManager> {
    ENGINE_COMPONENT(ToastManager)

public:
    // `text` is already translated; `callback` runs once the toast is gone (here at once).
    void showToast(const std::string& text, int kind = 0, std::function<void()> callback = {});

    const std::string& lastToast() const { return last; }
    int toastCount() const { return count; }

private:
    std::string last;
    int count = 0;
};

}  // namespace starcue
