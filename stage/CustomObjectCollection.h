/*
 * Gives the cosmetic collections one shared implementation behind two levels of interface. Code
 * that needs no records can work through ICosmeticCollection, while ICosmeticCollectionOf adds the
 * list typed by its record. BaseCustomObjectCollection holds the data and reflects it, and the
 * concrete classes fix the record type and give each kind of asset its own type.
 */
#pragma once
// The collections of cosmetic items, one data asset per kind: a list of records and the address
// of a newer copy on a file server. Their id is the asset's own name.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/prefab/DataAsset.h"
#include "foundation/ICloudAssetCollection.h"
#include "stage/CustomObjectResource.h"

namespace starcue {

// Every cosmetic collection.
class ICosmeticCollection : public ICloudAssetCollection {};

template <class T>
class ICosmeticCollectionOf : public ICosmeticCollection {
public:
    virtual const std::vector<engine::Ref<T>>& Collection() const = 0;
    virtual void SetCollection(std::vector<engine::Ref<T>> records) = 0;
};

template <class T>
class BaseCustomObjectCollection : public engine::DataAsset, public ICosmeticCollectionOf<T> {
public:
    using Record = T;

    // Hands out the stored vector itself, not a copy. Iterators and element references taken from
    // it must not be used after SetCollection, which replaces the whole list.
    const std::vector<engine::Ref<T>>& Collection() const override { return collection; }
    void SetCollection(std::vector<engine::Ref<T>> records) override { collection = std::move(records); }
    // The id is not reflected, so renaming the asset changes the id that other code sees.
    std::string Id() const override { return name; }
    std::string CloudAssetUrl() const override { return _cloudAssetUrl; }
    void SetCloudAssetUrl(std::string url) override { _cloudAssetUrl = std::move(url); }
    // Returns a copy: changing it leaves the collection as it was, and SetCloudAssetItems is the
    // way to store a change.
    std::vector<CloudAssetItem> CloudAssetItems() const override { return cloudAssetItems; }
    void SetCloudAssetItems(std::vector<CloudAssetItem> items) override { cloudAssetItems = std::move(items); }

    void Reflect(engine::Reflector& r) override {
        // The quoted names are the keys used in the asset files, so changing one here means
        // changing the files too.
        r.Field("collection", collection);
        r.Field("_cloudAssetUrl", _cloudAssetUrl);
        r.Field("cloudAssetItems", cloudAssetItems);
    }

    std::vector<engine::Ref<T>> collection;
    std::string _cloudAssetUrl;
    std::vector<CloudAssetItem> cloudAssetItems;
};

class ComboTextCollection final : public BaseCustomObjectCollection<ComboTextResource> {
    ENGINE_DATA_ASSET(ComboTextCollection)
};

class CountDownStartGameCollection final : public BaseCustomObjectCollection<CountDownStartGameResource> {
    ENGINE_DATA_ASSET(CountDownStartGameCollection)
};

class TouchEffectCollection final : public BaseCustomObjectCollection<TouchEffectResource> {
    ENGINE_DATA_ASSET(TouchEffectCollection)
};

// Left open for HealthBarCollection, which shares its record type and can be loaded through this
// one.
class CustomObjectCollection : public BaseCustomObjectCollection<CustomObjectResource> {
    ENGINE_DATA_ASSET(CustomObjectCollection)
};

class HealthBarCollection final : public CustomObjectCollection {
    ENGINE_DATA_ASSET(HealthBarCollection)
};

// Groups the four collections for authoring; the running game does not read it.
class CustomObjectCollectionManager final : public engine::DataAsset {
    ENGINE_DATA_ASSET(CustomObjectCollectionManager)

public:
    void Reflect(engine::Reflector& r) override {
        r.Field("healthbarsCollection", healthbarsCollection);
        r.Field("touchEffectsCollection", touchEffectsCollection);
        r.Field("comboTextCollection", comboTextCollection);
        r.Field("countdownStartGameCollection", countdownStartGameCollection);
    }

    // Typed as the base, so it can refer to a HealthBarCollection.
    engine::Ref<CustomObjectCollection> healthbarsCollection;
    engine::Ref<TouchEffectCollection> touchEffectsCollection;
    engine::Ref<ComboTextCollection> comboTextCollection;
    engine::Ref<CountDownStartGameCollection> countdownStartGameCollection;
};

}  // namespace starcue
