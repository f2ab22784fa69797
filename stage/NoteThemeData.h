#pragma once
// A note theme's template: the hit-line area and the tap and long note templates that replace
// the stage's own when the player chose the theme; and the per-lane sprite sets of a note
// template (heads, hold lines, hold-line ends, each also drawn for the opponent).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetField.h"
#include "engine/render/Sprite.h"

namespace starcue {

class NoteThemeData final : public engine::Component {
    ENGINE_COMPONENT(NoteThemeData)

public:
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> tapArea, shortNote, longNote;  // templates
};

// The frames of one animation.
struct SpriteListData {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    void Reflect(engine::Reflector& r) { r.Field("sprites", sprites); }
};

class NoteSpriteList final : public engine::Component {
    ENGINE_COMPONENT(NoteSpriteList)

public:
    void Reflect(engine::Reflector& r) override;

    // Each indexed by lane 0 to 3.
    std::vector<SpriteListData> iconSpriteList, iconSpriteListOpponent;
    std::vector<SpriteListData> lineSpriteList, lineSpriteListOpponent;
    std::vector<SpriteListData> lineEndSpriteList, lineEndSpriteListOpponent;
};

}  // namespace starcue
