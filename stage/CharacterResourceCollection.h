#pragma once
// The candidates of one singer role (player, third singer or opponent), an authored data asset,
// and the role prefixes of their stored unlock keys.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/prefab/DataAsset.h"
#include "stage/CharacterResource.h"

namespace starcue {

// A view over a collection's list: it holds the list itself, so changes through it are changes
// of the collection.
class CharacterResourceList {
public:
    using List = std::vector<engine::Ref<CharacterResource>>;
    explicit CharacterResourceList(List& list) : list(&list) {}

    List::const_iterator begin() const { return list->begin(); }
    List::const_iterator end() const { return list->end(); }
    size_t size() const { return list->size(); }
    bool empty() const { return list->empty(); }
    CharacterResource* operator[](size_t index) const { return (*list)[index].get(); }

    // Removes the entry with the same id, then appends.
    void AddOrReplace(CharacterResource* resource);
    void AddRange(const List& resources);
    // Removes the first entry with that id; whether one was removed.
    bool RemoveById(std::string_view id);
    void Clear() { list->clear(); }

private:
    List* list;
};

class CharacterResourceCollection : public engine::DataAsset {
    ENGINE_DATA_ASSET(CharacterResourceCollection)

public:
    static inline const std::string BF_PREFIX = "";
    static inline const std::string GF_PREFIX = "GF-";
    static inline const std::string OP_PREFIX = "OP-";

    CharacterResourceList Resources() { return CharacterResourceList(characterResources); }
    // The records, in list order, not unlocked under `prefix`, unlockable by advert and not a
    // built-in default ("default-" in the id): what character rewards are drawn from.
    std::vector<CharacterResource*> GetAdUnlockableResources(std::string_view prefix) const;
    bool HasAdUnlockableResource(std::string_view prefix) const { return !GetAdUnlockableResources(prefix).empty(); }

    void Reflect(engine::Reflector& r) override { r.Field("characterResources", characterResources); }

    std::vector<engine::Ref<CharacterResource>> characterResources;
};

}  // namespace starcue
