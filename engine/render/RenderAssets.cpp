/*
 * Registers how textures, sprite sheets, sprites and fonts are built from asset bytes. The three
 * picture kinds share one decode step, which leaves a texture in a std::any for the kind's own
 * build step to take out. Failures are thrown as runtime errors that carry the reason.
 */
#include "engine/render/RenderAssets.h"

#include <stdexcept>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/storage/AssetLoaders.h"

namespace engine {
namespace {

const std::vector<std::string> kPictures = {".png", ".jpg", ".jpeg"};

// Any thread: the decoded picture, or why there is none.
std::shared_ptr<Texture> DecodePicture(const AssetData& d) {
    std::string error;
    auto texture = Texture::DecodeImage(d.bytes, std::string(d.path), error);
    if (!texture) throw std::runtime_error("not a picture: " + error);
    return texture;
}

}  // namespace

void RegisterRenderAssets() {
    // Comes before any registration, so the decoders are ready before a load can reach them.
    Texture::PrepareDecoders();
    auto picture = [](const AssetData& d) -> std::any { return DecodePicture(d); };
    // The cast must name exactly the type that the decode step stored, a shared_ptr<Texture>; any
    // other type throws bad_any_cast. The build steps capture this helper by value because they
    // outlive this function.
    auto decoded = [](std::any& value) -> std::shared_ptr<Texture>& { return std::any_cast<std::shared_ptr<Texture>&>(value); };

    AssetLoaders::Register(AssetKind{typeid(Texture), kPictures,
                                     [decoded](const AssetData&, std::any& value) -> std::shared_ptr<Object> { return decoded(value); },
                                     picture, {}, {}, {}});

    // A sheet is its picture; the atlas beside it is read on the main thread, by the game's reader.
    AssetLoaders::Register(AssetKind{
        typeid(SpriteSheet), kPictures,
        [decoded](const AssetData& d, std::any& value) -> std::shared_ptr<Object> {
            // The atlas shares the picture's path but ends in .xml, and its size is capped.
            // Without it the sheet cannot be cut, so the load fails.
            auto atlas = d.origin.ReadSibling(d.path, {".xml"}, kMaxTextAssetBytes);
            if (!atlas) throw std::runtime_error("no atlas " + std::string(d.path) + ".xml beside it in " + d.origin.ToString());
            // A view into the atlas bytes, not a copy, so atlas must stay alive until Cut returns.
            std::string_view text(reinterpret_cast<const char*>(atlas->data()), atlas->size());
            return SpriteSheet::Cut(decoded(value), text, std::string(d.path) + ".xml in " + d.origin.ToString());
        },
        picture, {}, {},
        [](const Object& sheet) { return static_cast<const SpriteSheet&>(sheet).FramesInUse(); }});

    // A plain name wraps the whole picture as one sprite. A name with a frame, such as
    // "chars/bf#idle0", goes through the SpriteSheet kind named here, and the frame is looked up
    // in that sheet; this is why the cast to SpriteSheet holds.
    AssetLoaders::Register(AssetKind{
        typeid(Sprite), kPictures,
        [decoded](const AssetData&, std::any& value) -> std::shared_ptr<Object> { return Sprite::FromTexture(decoded(value)); },
        picture, std::type_index(typeid(SpriteSheet)),
        [](Object& sheet, std::string_view frame) -> Object* { return static_cast<SpriteSheet&>(sheet).Find(frame); },
        {}});

    // Fonts have no separate decode step: the build step does all the work and ignores the
    // std::any. It hands the font its own copy of the bytes.
    AssetLoaders::Register(AssetKind{
        typeid(Font), {".ttf", ".otf", ".ttc"},
        [](const AssetData& d, std::any&) -> std::shared_ptr<Object> {
            std::string error;
            auto font = Font::FromBytes(std::vector<std::uint8_t>(d.bytes.begin(), d.bytes.end()), std::string(d.source), 0, &error);
            if (!font) throw std::runtime_error("not a font: " + error);
            font->name = std::string(d.name);
            return font;
        },
        {}, {}, {}, {}});

    // Tells animation clips which asset type their sprite frames are, so it belongs with the
    // registration of Sprite above.
    AnimationClip::SetSpriteAssetType(typeid(Sprite));
}

}  // namespace engine
