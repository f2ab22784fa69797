#pragma once
// Only what the character collections' bundle needs so far; its own issue fills it in (the
// list view and the advert-unlockable queries). A collection of singer records, and the role
// prefixes of their stored unlock keys.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "stage/CharacterResource.h"

namespace starcue {

class CharacterResourceCollection : public engine::Object {
public:
    static inline const std::string BF_PREFIX = "";
    static inline const std::string GF_PREFIX = "GF-";
    static inline const std::string OP_PREFIX = "OP-";

    const std::vector<engine::Ref<CharacterResource>>& Resources() const { return characterResources; }

    const char* TypeName() const override { return "CharacterResourceCollection"; }
    void Reflect(engine::Reflector& r) override { r.Field("characterResources", characterResources); }

    std::vector<engine::Ref<CharacterResource>> characterResources;
};

}  // namespace starcue
