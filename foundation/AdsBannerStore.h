#pragma once
// The own advert banners: which were tapped, and the cached banner collection. The collection
// record belongs to the banner client, a layer above this one, so it is named at the call:
//
//     auto banners = store.LoadBannerCollection<CloudAdsBannerCollection, ExpiredCloudAdsBannerCollection>();
//
// Any record with Reflect() serves; Expired must derive from Collection.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/JsonUtility.h"
#include "foundation/KeyValueStoreBase.h"

namespace starcue {

class IAdsBannerStore {
public:
    virtual ~IAdsBannerStore() = default;

    virtual void SetBannerClicked(std::string_view bannerId) = 0;
    virtual bool IsBannerClicked(std::string_view bannerId) const = 0;  // any value above 0

    // The cached collection; a new Expired one when nothing is cached or the cached text is not
    // a collection (logged), so the client fetches a fresh one.
    template <class Collection, class Expired = Collection>
    std::unique_ptr<Collection> LoadBannerCollection() const;
    // Stored as pretty JSON (CommonUtils::ToJson).
    template <class Collection>
    void SaveBannerCollection(const Collection& collection);

    // The stored JSON text under "AdsBannersCacheKey", "" when none.
    virtual std::string LoadBannerCollectionText() const = 0;
    virtual void SaveBannerCollectionText(std::string_view json) = 0;
};

class AdsBannerStore final : public KeyValueStoreBase, public IAdsBannerStore {
public:
    void SetBannerClicked(std::string_view bannerId) override;
    bool IsBannerClicked(std::string_view bannerId) const override;
    std::string LoadBannerCollectionText() const override;
    void SaveBannerCollectionText(std::string_view json) override;
};

template <class Collection, class Expired>
std::unique_ptr<Collection> IAdsBannerStore::LoadBannerCollection() const {
    static_assert(std::is_base_of_v<Collection, Expired>);
    const std::string text = LoadBannerCollectionText();
    if (text.empty()) return std::make_unique<Expired>();
    auto collection = std::make_unique<Collection>();
    if (!engine::JsonUtility::FromJsonOverwrite(text, *collection)) {
        engine::Log::Error("cached banner collection is not readable: starting from an expired one");
        return std::make_unique<Expired>();
    }
    return collection;
}

template <class Collection>
void IAdsBannerStore::SaveBannerCollection(const Collection& collection) {
    SaveBannerCollectionText(engine::JsonUtility::ToJson(collection, true));
}

}  // namespace starcue
