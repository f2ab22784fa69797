#pragma once
// The choice on a song's row of which of its two singers the player sings: the first is always
// open, the second once the song's swap is unlocked (by configuration, a built-in open song, or a
// rewarded advert watched for that song).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "songs/Song.h"

namespace starcue {

class SwapCharacterSelect final : public engine::Component {
    ENGINE_COMPONENT(SwapCharacterSelect)

public:
    // Songs whose side swap is open without purchase: the tutorial and one built-in song. The
    // catalogue record keeps the list, since it answers whether a song's swap is open.
    static inline const std::vector<std::string>& defaultUnlockSongIds = Song::swapUnlockedSongIds;

    void Init(const Song& chosen);
    void SelectChar1();
    // Swaps when the song's swap is open; else asks for a rewarded advert that unlocks it.
    void SelectChar2();
    void SwapCharacter();
    void UnlockAndSelect();
    void RefreshLock();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Image> char1Image, char2Image;
    engine::Ref<engine::GameObject> gSelect1, gSelect2, gLockChar2;
    Song song;
    bool isSwapCharacter = false;
};

}  // namespace starcue
