#pragma once
// The character chosen for one role on the stage: the chosen record (never none: a missing one
// is the empty record) and the default character id of the role. Slots are replaced, never
// changed; the placed singer keeps its slot to answer whether its voice is on.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "stage/CharacterResource.h"

namespace starcue {

class ISkill;

class CharacterSlot {
public:
    CharacterSlot(std::shared_ptr<CharacterResource> resource, std::string roleDefaultId);

    static CharacterSlot CreateBoyfriend(std::shared_ptr<CharacterResource> resource) { return {std::move(resource), "default-bf"}; }
    static CharacterSlot CreateOpponent(std::shared_ptr<CharacterResource> resource) { return {std::move(resource), "default-op"}; }
    static CharacterSlot CreateGirlfriend(std::shared_ptr<CharacterResource> resource) { return {std::move(resource), "default-gf"}; }

    // Loads the character template: yields the loaders' waits and, when found, one
    // LoadedObjectResult holding the template's Character; a failure ends it without a value.
    engine::Routine Load(engine::Component* host) const;
    std::vector<const ISkill*> GetSkills() const { return resource->Skills(); }
    // The multiplier of the first coin skill; 1 without one (or with skills switched off).
    int GetCoinMultiplier() const;
    bool IsVoiceEnabled() const { return resource->IsVoiceEnabled(); }
    const std::string& Id() const { return resource->id; }

    std::shared_ptr<CharacterResource> resource;
    std::string roleDefaultId;
};

}  // namespace starcue
