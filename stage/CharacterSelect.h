#pragma once
// Only what the custom-music screen needs so far; its own issue fills it in.
// The character selection screen: Open shows it and keeps the continuation; the player's
// choice closes it and runs the continuation once.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "songs/ICharacterSelect.h"

namespace starcue {

class CharacterSelect : public engine::Component, public ICharacterSelect {
    ENGINE_COMPONENT(CharacterSelect)

public:
    void Open(std::function<void()> onChosen) override {
        open = true;
        continuation = std::move(onChosen);
    }
    // The player has chosen (the screen's confirm button).
    void Choose() {
        if (!open) return;
        open = false;
        if (auto then = std::exchange(continuation, {})) then();
    }
    bool isOpen() const { return open; }

private:
    bool open = false;
    std::function<void()> continuation;
};

}  // namespace starcue
