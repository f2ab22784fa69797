#pragma once
// The built-in cosmetics, drawn from numbers: the records and packaged collections of the
// singers of each role (their icons; their sheets and templates come with the other singers),
// note themes with their lane sprites, touch effects, health bars, combo texts and start
// countdowns with their templates and icons, the character test roster, the speakers' portraits,
// a dialogue box and the first week's story dialogues in both script forms.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/PngWriter.h"

namespace starcue::content {

struct CosmeticSinger {
    std::string id;
    std::string role;  // "boyfriends", "girlfriends" or "opponents"
    Rgba body, head, accent;
    bool eventOnly;  // not unlockable by advert
};

void WriteCosmetics(const std::filesystem::path& out, const std::vector<CosmeticSinger>& singers);

}  // namespace starcue::content
