/*
 * Cuts a picture into named frames through one process-wide reader function, then answers name
 * lookups and use checks by scanning the frame list in order. Installing another reader affects
 * only later cuts; sheets already made keep their frames.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

SpriteSheet::AtlasReader& Reader() {
    // Function-local, so it is built on first use whatever the start-up order of other static
    // objects.
    static SpriteSheet::AtlasReader reader;
    return reader;
}

}  // namespace

void SpriteSheet::SetAtlasReader(AtlasReader reader) { Reader() = std::move(reader); }

std::shared_ptr<SpriteSheet> SpriteSheet::Cut(std::shared_ptr<Texture> picture, std::string_view atlasText,
                                              std::string_view source) {
    auto sheet = std::make_shared<SpriteSheet>();
    if (Reader()) sheet->frameList = Reader()(picture, atlasText, source);
    else Log::Error("sprite sheet " + std::string(source) + ": no atlas reader is installed; it has no frames");
    // Moved only after the reader has run, as the reader is passed this same pointer.
    sheet->picture = std::move(picture);
    return sheet;
}

Sprite* SpriteSheet::Find(std::string_view frameName) const {
    for (const auto& frame : frameList) {
        if (frame.name == frameName) return frame.sprite.get();
    }
    return nullptr;
}

bool SpriteSheet::FramesInUse() const {
    for (const auto& frame : frameList) {
        // The sheet's own owner is one count; a Ref to the frame holds its handle.
        if (frame.sprite && (frame.sprite.use_count() > 1 || frame.sprite->handle().use_count() > 1)) return true;
    }
    return false;
}

}  // namespace engine
