#pragma once
// A picture cut into named frames by an atlas stored beside it: the sheet "chars/bf" is the
// picture "chars/bf.png" with the atlas "chars/bf.xml", from the same place (a bundle, or the
// packaged resources). A frame loads as a sprite by "sheet#frame": Resources::Load<Sprite>(
// "chars/bf#idle0"), {"sprite": "chars/bf#idle0"} in an animator clip, {"resource":
// "chars/bf#idle0"} in a prefab. The game owns the atlas format and installs its reader at
// start-up; until then a sheet has no frames (logged).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteSheet final : public Object, public std::enable_shared_from_this<SpriteSheet> {
public:
    struct Frame {
        std::string name;
        std::shared_ptr<Sprite> sprite;
    };
    // Cuts the picture into frames by the atlas text; logs what is wrong with it, naming `source`.
    using AtlasReader = std::function<std::vector<Frame>(const std::shared_ptr<Texture>& picture, std::string_view atlasText,
                                                         std::string_view source)>;
    static void SetAtlasReader(AtlasReader reader);  // none: sheets have no frames again

    // The picture cut by the atlas (the reader installed now).
    static std::shared_ptr<SpriteSheet> Cut(std::shared_ptr<Texture> picture, std::string_view atlasText, std::string_view source);

    const std::shared_ptr<Texture>& texture() const { return picture; }
    const std::vector<Frame>& frames() const { return frameList; }
    // The first frame of that name; none when there is none.
    Sprite* Find(std::string_view frameName) const;
    // Whether anything besides the sheet holds one of its frames.
    bool FramesInUse() const;

    const char* TypeName() const override { return "SpriteSheet"; }

private:
    std::shared_ptr<Texture> picture;
    std::vector<Frame> frameList;
};

}  // namespace engine
