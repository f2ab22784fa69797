#pragma once
// Packaged sprite sheets: "chars/bf" is the picture "chars/bf.png" cut by the atlas
// "chars/bf.xml". Animator clips name their frames "sheet#frame" ({"sprite": "chars/bf#bf idle0"});
// give the lookup to the animation assets once at start-up:
//   engine::RegisterAnimationAssets(SpriteSheets::Lookup());
// Sheets are loaded once per world and their sprites live as long as the world.
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "stage/VynSpriteConverter.h"

namespace starcue {

class SpriteSheets {
public:
    SpriteSheets() = delete;

    // The frames of a packaged sheet; empty (logged) when its picture or atlas is missing or bad.
    static const std::vector<AtlasFrame>& Load(std::string_view sheetPath);
    // "sheet#frame": the frame of that name; none (logged) when missing.
    static engine::Sprite* Find(std::string_view reference);
    static engine::AnimationClip::ObjectLookup Lookup();
};

}  // namespace starcue
