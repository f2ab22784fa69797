/*
 * Holds the data behind the note-theme list: the collection asset owns its theme records by value,
 * and ListNoteSelect builds one cell from each record. Both the collection and each record carry a
 * cloud address with its items, and setting one does not change the other. The code here stores
 * and hands out values and loads nothing itself.
 */
#pragma once
// The note themes the player can pick: one plain record per theme inside the one collection
// asset "ListNoteResourceCollection". A theme's template is the packaged "notes/" + id, or the
// asset of that name in the theme's own bundle when it has an address.
#include <memory>
#include <string>
#include <vector>

#include "engine/prefab/DataAsset.h"
#include "engine/render/AssetField.h"
#include "engine/render/Sprite.h"
#include "stage/CustomObjectCollection.h"

namespace starcue {

// A record is plain data inside the collection, not an asset of its own, so it has no life apart
// from the vector that holds it. Copying a record copies its strings and items but shares the
// icon.
struct NoteThemeDataResource final : public ICloudAssetCollection {
    std::string Id() const override { return id; }
    std::string CloudAssetUrl() const override { return cloudAssetUrl; }
    void SetCloudAssetUrl(std::string url) override { cloudAssetUrl = std::move(url); }
    std::vector<CloudAssetItem> CloudAssetItems() const override { return cloudAssetItems; }
    void SetCloudAssetItems(std::vector<CloudAssetItem> items) override { cloudAssetItems = std::move(items); }
    std::shared_ptr<engine::Sprite> Icon() const { return iconSprite; }
    void SetIcon(std::shared_ptr<engine::Sprite> sprite) { iconSprite = std::move(sprite); }

    // The reflector is given these strings, not the C++ names, so a member that is renamed has to
    // keep its string for stored data to match.
    void Reflect(engine::Reflector& r) {
        r.Field("id", id);
        r.Field("iconSprite", iconSprite);
        r.Field("canUnlockByAds", canUnlockByAds);
        r.Field("cloudAssetUrl", cloudAssetUrl);
        r.Field("cloudAssetItems", cloudAssetItems);
    }

    std::string id;
    std::shared_ptr<engine::Sprite> iconSprite;
    // True unless the data says otherwise. When false, ListNoteSelect tells the player that the
    // theme comes from an event only.
    bool canUnlockByAds = true;
    std::string cloudAssetUrl;
    std::vector<CloudAssetItem> cloudAssetItems;
};

// The address and items here belong to the collection as a whole and stand beside those of the
// single themes.
class ListNoteResourceCollection final : public engine::DataAsset, public ICosmeticCollection {
    ENGINE_DATA_ASSET(ListNoteResourceCollection)

public:
    static constexpr const char* kId = "ListNoteResourceCollection";

    // Returns the collection's own vector, not a copy. SetCollection replaces its contents, so
    // references to records must not be kept across that call.
    const std::vector<NoteThemeDataResource>& Collection() const { return listNotesThemeData; }
    void SetCollection(std::vector<NoteThemeDataResource> records) { listNotesThemeData = std::move(records); }
    std::string Id() const override { return kId; }
    std::string CloudAssetUrl() const override { return cloudAssetUrl; }
    void SetCloudAssetUrl(std::string url) override { cloudAssetUrl = std::move(url); }
    std::vector<CloudAssetItem> CloudAssetItems() const override { return cloudAssetItems; }
    void SetCloudAssetItems(std::vector<CloudAssetItem> items) override { cloudAssetItems = std::move(items); }

    void Reflect(engine::Reflector& r) override {
        r.Field("listNotesThemeData", listNotesThemeData);
        r.Field("cloudAssetUrl", cloudAssetUrl);
        r.Field("cloudAssetItems", cloudAssetItems);
    }

    std::vector<NoteThemeDataResource> listNotesThemeData;
    std::string cloudAssetUrl;
    std::vector<CloudAssetItem> cloudAssetItems;
};

}  // namespace starcue
