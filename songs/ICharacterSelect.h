#pragma once
// The character selection screen as the custom-music play reaches it: Open shows the screen and
// keeps the continuation, which runs once when the player has chosen. stage/CharacterSelect
// implements it.
#include <functional>

namespace starcue {

class ICharacterSelect {
public:
    virtual ~ICharacterSelect() = default;
    virtual void Open(std::function<void()> onChosen) = 0;
};

}  // namespace starcue
