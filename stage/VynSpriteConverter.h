#pragma once
// Sprite-sheet atlases: one texture plus an XML text whose `SubTexture` elements (at any depth,
// in document order) cut it into frames by "x", "y", "width" and "height" in texture pixels,
// y counted down from the top. The component plays the frames once on a sprite renderer; the
// last frame stays shown.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AssetField.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/storage/TextAsset.h"
#include "engine/xml/XmlDocument.h"

namespace starcue {

// One frame of an atlas, with the name its element gave it.
using AtlasFrame = engine::SpriteSheet::Frame;

class VynSpriteConverter final : public engine::Component {
    ENGINE_COMPONENT(VynSpriteConverter)

public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Texture> texture;
    engine::Ref<engine::TextAsset> textAsset;
    float animTime = 0.1f;  // seconds per frame

    // The frames as sprites of `atlasTexture`, pivot at the bottom centre, 100 pixels a unit.
    // Of frames at the same whole-pixel position only the first is kept; a frame reaching
    // outside the texture (or of negative size) is skipped with a warning. Empty (logged) when
    // the text is not XML, a number attribute is not a number, or there is no texture.
    static std::vector<std::shared_ptr<engine::Sprite>> Convert(const std::shared_ptr<engine::Texture>& atlasTexture,
                                                                std::string_view atlasText);
    // The same frames with their names.
    static std::vector<AtlasFrame> ConvertFrames(const std::shared_ptr<engine::Texture>& atlasTexture,
                                                 std::string_view atlasText, std::string_view source = "atlas");

    static std::string GetAttribute(const engine::XmlElement& element, std::string_view attribute,
                                    std::string_view defaultValue = "");
    // The default when absent; none when the text is not a (finite) number.
    static std::optional<float> GetFloatAttribute(const engine::XmlElement& element, std::string_view attribute,
                                                  float defaultValue = 0.f);
    static bool HasAttribute(const engine::XmlElement& element, std::string_view attribute);

    void Start() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Routine Play();
};

}  // namespace starcue
