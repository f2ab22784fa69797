/*
 * Cuts packaged pictures into named sprites and finds a sprite by its "sheet#frame" reference.
 * Lookup wraps Find, Find splits the reference and asks Load, and Load reads the files only when
 * the engine's cache has no entry for the sheet. Failures are logged and end as an empty list or a
 * null sprite.
 */
#include "stage/SpriteSheets.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace starcue {

namespace {

// std::less<> allows a search by string_view without building a string first.
struct SheetCache final : engine::FrameSystem {
    std::map<std::string, std::vector<AtlasFrame>, std::less<>> sheets;
};

std::vector<AtlasFrame> ReadSheet(const std::string& path) {
    auto picture = engine::Resources::Find(path, {".png"});
    auto atlas = engine::Resources::Find(path, {".xml"});
    if (!picture || !atlas) {
        engine::Log::Error("sprite sheet " + path + ": missing " + (picture ? path + ".xml" : path + ".png"));
        return {};
    }
    auto bytes = engine::File::ReadBytes(*picture);
    auto text = engine::File::ReadText(*atlas);
    if (!bytes || !text) {
        engine::Log::Error("sprite sheet " + path + ": cannot be read");
        return {};
    }
    auto texture = engine::Texture::FromImage(*bytes, path);
    if (!texture) return {};  // FromImage logged it
    texture->name = path;
    return VynSpriteConverter::ConvertFrames(texture, *text, path + ".xml");
}

}  // namespace

const std::vector<AtlasFrame>& SpriteSheets::Load(std::string_view sheetPath) {
    auto& cache = engine::Engine::System<SheetCache>().sheets;
    if (auto found = cache.find(sheetPath); found != cache.end()) return found->second;
    std::string path(sheetPath);
    // A failed sheet is stored as an empty list, so it is not read again. Adding entries does not
    // move existing ones in a std::map, so returned references stay valid as long as the cache.
    return cache.emplace(path, ReadSheet(path)).first->second;
}

engine::Sprite* SpriteSheets::Find(std::string_view reference) {
    size_t hash = reference.find('#');
    if (hash == std::string_view::npos) {
        engine::Log::Error("sprite frame " + std::string(reference) + ": expected sheet#frame");
        return nullptr;
    }
    std::string_view frameName = reference.substr(hash + 1);
    for (const auto& frame : Load(reference.substr(0, hash))) {
        if (frame.name == frameName) return frame.sprite.get();
    }
    engine::Log::Error("sprite frame " + std::string(reference) + ": no such frame");
    return nullptr;
}

engine::AnimationClip::ObjectLookup SpriteSheets::Lookup() {
    return [](const std::string& path) -> engine::Object* { return Find(path); };
}

}  // namespace starcue
