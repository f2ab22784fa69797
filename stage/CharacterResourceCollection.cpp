/*
 * Edits a collection's list of records in place and picks those an advert may unlock. The view
 * changes the collection's own vector, so its iterators do not survive an edit.
 */
#include "stage/CharacterResourceCollection.h"

#include <algorithm>

#include "foundation/PrefsStore.h"

namespace starcue {

// Duplicates of the id, which AddRange lets in, are removed together. The new record goes to the
// end, whatever place the old one had.
void CharacterResourceList::AddOrReplace(CharacterResource* resource) {
    if (!resource) return;
    std::erase_if(*list, [&](const engine::Ref<CharacterResource>& r) { return r && r->Id() == resource->Id(); });
    list->emplace_back(resource);
}

void CharacterResourceList::AddRange(const List& resources) { list->insert(list->end(), resources.begin(), resources.end()); }

bool CharacterResourceList::RemoveById(std::string_view id) {
    auto found = std::find_if(list->begin(), list->end(), [&](const engine::Ref<CharacterResource>& r) { return r && r->Id() == id; });
    if (found == list->end()) return false;
    list->erase(found);
    return true;
}

// The pointers are borrowed from the collection.
std::vector<CharacterResource*> CharacterResourceCollection::GetAdUnlockableResources(std::string_view prefix) const {
    std::vector<CharacterResource*> open;
    for (const auto& record : characterResources) {
        if (!record || !record->canUnlockByAds || record->Id().find("default-") != std::string::npos) continue;
        if (PrefsStore::IsCharacterUnlockedFor(prefix, record->Id())) continue;
        open.push_back(record.get());
    }
    return open;
}

}  // namespace starcue
