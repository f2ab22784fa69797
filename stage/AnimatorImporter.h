#pragma once
// Authoring-time settings for turning atlas art into animator state machines: which templates
// imported animations attach to, and the rules (MappingKey) that send frame sequences to
// animator states by the words in their names.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace starcue {

enum class AnimationType { Default = 0, Character = 1, Note = 2, SplashSkin = 3 };

// A rule: every comma-separated word of `key` occurs in a name and none of `notKey`'s.
struct MappingKey {
    std::string key = "idle";
    std::string notKey;
    std::string mappingKey;  // the animator state the matching frames go to

    // Case-insensitive; the name is trimmed.
    bool Matches(std::string_view frameName) const;
    // Only the first word of `key` must occur; `notKey` as in Matches.
    bool MatchesFirst(std::string_view frameName) const;
    void Reflect(engine::Reflector& r);
};

class AnimatorImporter final : public engine::Object {
public:
    engine::Ref<engine::GameObject> gameOverTemplate;
    engine::Ref<engine::GameObject> noteTemplate;
    engine::Ref<engine::GameObject> noteLongTemplate;
    engine::Ref<engine::GameObject> tapAreaTemplate;
    engine::Ref<engine::GameObject> splashSkinTemplate;
    std::vector<std::string> characterKeywords{"left", "right", "up", "down"};
    std::vector<MappingKey> mappingKeys;
    std::vector<MappingKey> animatorToCharacterJsonMapping;
    std::string idleStateName = "Idle";
    MappingKey idleXmlFilter;
    bool isKeepOtherAnim = true;
    bool isStripAnim = false;
    int stripAnimStartOffset = 0;
    int stripAnimEndOffset = 0;
    bool isForceImport = true;
    bool isForceGameOver = false;
    bool isUseJsonCutAnim = true;
    AnimationType animationType = AnimationType::Default;
    bool isForceNoteLong = false;
    bool isForceTapArea = false;
    bool isUseImage = false;

    // The template imported animations of `animationType` attach to; none for the others.
    engine::GameObject* GetTemplate() const;
    // The first rule that matches the name whole, else the first that matches its first word.
    const MappingKey* FindMappingKey(std::string_view frameSequenceName) const;

    const char* TypeName() const override { return "AnimatorImporter"; }
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
