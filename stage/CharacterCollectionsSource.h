#pragma once
// Where the character manager finds a newer set of the three character collections, which the
// downloadable content provides (its ResourceManager record, cached or downloaded from
// GameConfig::CHARACTER_CLOUD_URL; see ServicePort.h). Without a source nothing newer comes and
// the packaged collections stay.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "foundation/ServicePort.h"

namespace starcue {

class CharacterResourceCollection;

// A record that holds the three collections; any of them may be none.
class ICharacterCollections {
public:
    virtual ~ICharacterCollections() = default;
    virtual CharacterResourceCollection* BoyfriendCollections() const = 0;
    virtual CharacterResourceCollection* GirlfriendCollections() const = 0;
    virtual CharacterResourceCollection* OpponentCollections() const = 0;
};

class ICharacterCollectionsSource {
public:
    virtual ~ICharacterCollectionsSource() = default;
    // Routines that yield the loader's values: one LoadedObjectResult holding the record (an
    // ICharacterCollections), or one LoadFailedResult; nothing without an address.
    virtual engine::Routine LoadCharactersFromCache() = 0;
    virtual engine::Routine DownloadCharacters(engine::Component* host) = 0;

    static ICharacterCollectionsSource* Current() { return ServicePort<ICharacterCollectionsSource>::Get(); }
};

}  // namespace starcue
