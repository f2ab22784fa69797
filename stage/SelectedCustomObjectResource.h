#pragma once
// The process-wide managers of four cosmetic kinds (touch effect, health bar, combo text, start
// countdown): each holds its kind's collection (the packaged one from its first use, replaced by
// a newer copy cached from an earlier download, or downloaded on request) and turns the player's
// stored choice into the loaded template the play dresses the stage with. One design; the
// kinds differ only in the constants of their Traits.
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/storage/Resources.h"
#include "foundation/CloudAssetLoader.h"
#include "foundation/Logger.h"
#include "foundation/Singleton.h"
#include "stage/CosmeticPath.h"
#include "stage/CustomObjectCollection.h"

namespace starcue {

// Ids compare ordinally, ignoring the letter case.
bool SameIdIgnoringCase(std::string_view a, std::string_view b);

template <class Self, class CollectionType>
class SelectedCustomObjectResource : public Singleton<Self> {
public:
    using Record = typename CollectionType::Record;

    // The packaged collection first, so the collection is there at once; the cached copy, when
    // one was downloaded earlier, replaces it once it has loaded.
    void Init() override {
        if (!collection) collection = engine::Resources::Load<CollectionType>(Self::kPackagedPath);
        if (!collection) engine::Log::Error(std::string("no packaged collection at ") + Self::kPackagedPath);
        LoadCollection();
    }

    // The collection's address: the GameConfig constant when set, else the collection's own.
    std::string CollectionAddress() const {
        const std::string& configured = Self::Address();
        if (!configured.empty()) return configured;
        return collection ? collection->CloudAssetUrl() : std::string();
    }
    static std::string AssetName() {
        std::string name = Self::kAssetName;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }

    void LoadCollection() {
        const std::string address = CollectionAddress();
        Logger::Log(std::string(Self::kCacheMessage) + address);
        engine::Ref<Self> self(static_cast<Self*>(this));
        this->StartCoroutine(CloudAssetLoader::LoadFromCache<CollectionType>(
            collection.get(), AssetName(), address, [self](CollectionType* cached) {
                if (self && cached) self->collection = cached;
            },
            nullptr));
    }

    // Replaces the collection with the server's copy (a fresh cached one, else a download);
    // ends at once without an address. Reports nothing back.
    engine::Routine DownloadCollectionCor() {
        const std::string address = CollectionAddress();
        Logger::Log(std::string(Self::kDownloadMessage) + address);
        if (address.empty()) co_return;
        engine::Ref<Self> self(static_cast<Self*>(this));
        // Made outside the co_await: g++ 12 destroys closures made inside one twice.
        engine::Routine download = CloudAssetLoader::DownloadFromServer<CollectionType>(
            collection.get(), AssetName(), address, [self](CollectionType* downloaded) {
                if (self && downloaded) self->collection = downloaded;
            },
            nullptr);
        co_await std::move(download);
    }

    // The stored choice as its loaded template: nothing while the kind's default is chosen;
    // else the record of that id (letter case ignored), or the packaged record of the item
    // folder, whose template load's values are passed on (a LoadedObjectResult holds the
    // template). A choice that names no record ends without a value.
    engine::Routine ChoiceRoutine() {
        if (!Self::IsChanged()) co_return;
        const std::string id = Self::StoredChoice();
        if (Self::kChoiceMessage[0]) Logger::Log(std::string(Self::kChoiceMessage) + id);
        engine::Ref<Record> record = Find(id);
        if (!record) {
            if (std::optional<std::string> path = CosmeticPath::Of(Self::kItemFolder, id, "cosmetic")) {
                record = engine::Resources::Load<Record>(*path);
            }
        }
        if (!record) {
            engine::Log::Warning(std::string("no ") + Self::kKindName + " record for the choice \"" + id + "\": the stage's own stays");
            co_return;
        }
        engine::Routine load = record->LoadCor(this);
        while (load.MoveNext()) co_yield load.TakeCurrent();
    }

    // The record of that id in the held collection, letter case ignored; none without one.
    engine::Ref<Record> Find(std::string_view id) const {
        if (!collection) return {};
        for (const auto& record : collection->Collection()) {
            if (record && SameIdIgnoringCase(record->Id(), id)) return record;
        }
        return {};
    }

    // Deletes every item's downloaded bundle; the held collection stays as it is.
    void DeleteAllDownloadedAssetFiles() {
        if (!collection) return;
        for (const auto& record : collection->Collection()) {
            if (record) record->DeleteCachedFile();
        }
    }

    // The held collection (the kind's collection property); none only when no packaged one loads.
    CollectionType* Collection() const { return collection.get(); }
    void SetCollection(CollectionType* replacement) { collection = replacement; }

protected:
    engine::Ref<CollectionType> collection;
};

class SelectedTouchEffectResource final : public SelectedCustomObjectResource<SelectedTouchEffectResource, TouchEffectCollection> {
    ENGINE_COMPONENT(SelectedTouchEffectResource)

public:
    static constexpr const char* kKindName = "touch effect";
    static constexpr const char* kPackagedPath = "toucheffects/TouchEffectResourceCollection";
    static constexpr const char* kAssetName = "TouchEffectResourceCollection";
    static constexpr const char* kItemFolder = "toucheffects/items/";
    static constexpr const char* kCacheMessage = "START LOAD TOUCH EFFECT COLLECTION FROM CACHE: ";
    static constexpr const char* kDownloadMessage = "START DOWNLOAD TOUCH EFFECT COLLECTION FROM SERVER: ";
    static constexpr const char* kChoiceMessage = "Use touch effect: ";
    static const std::string& Address();
    static bool IsChanged();
    static std::string StoredChoice();

    engine::Routine GetCustomTouchEffect() { return ChoiceRoutine(); }
};

class SelectedHealthBarResource final : public SelectedCustomObjectResource<SelectedHealthBarResource, HealthBarCollection> {
    ENGINE_COMPONENT(SelectedHealthBarResource)

public:
    static constexpr const char* kKindName = "health bar";
    static constexpr const char* kPackagedPath = "healthbars/HealthBarResourceCollection";
    static constexpr const char* kAssetName = "HealthBarResourceCollection";
    static constexpr const char* kItemFolder = "healthbars/items/";
    static constexpr const char* kCacheMessage = "START LOAD HEALTH BAR FROM CACHE: ";
    static constexpr const char* kDownloadMessage = "START DOWNLOAD HEALTH BAR FROM SERVER: ";
    static constexpr const char* kChoiceMessage = "Use healthbar: ";
    static const std::string& Address();
    static bool IsChanged();
    static std::string StoredChoice();

    engine::Routine GetCustomHealthBar() { return ChoiceRoutine(); }
};

class SelectedComboTextResource final : public SelectedCustomObjectResource<SelectedComboTextResource, ComboTextCollection> {
    ENGINE_COMPONENT(SelectedComboTextResource)

public:
    static constexpr const char* kKindName = "combo text";
    static constexpr const char* kPackagedPath = "combotexts/ComboTextResourceCollection";
    static constexpr const char* kAssetName = "ComboTextResourceCollection";
    static constexpr const char* kItemFolder = "combotexts/items/";
    static constexpr const char* kCacheMessage = "START LOAD COMBO TEXT COLLECTION FROM CACHE: ";
    static constexpr const char* kDownloadMessage = "START DOWNLOAD COMBO TEXT COLLECTION FROM SERVER: ";
    static constexpr const char* kChoiceMessage = "";
    static const std::string& Address();
    static bool IsChanged();
    static std::string StoredChoice();

    engine::Routine GetCustomComboText() { return ChoiceRoutine(); }
};

class SelectedCountDownStartGameResource final
    : public SelectedCustomObjectResource<SelectedCountDownStartGameResource, CountDownStartGameCollection> {
    ENGINE_COMPONENT(SelectedCountDownStartGameResource)

public:
    static constexpr const char* kKindName = "countdown";
    static constexpr const char* kPackagedPath = "countdownstartgame/CountDownStartGameResourceCollection";
    static constexpr const char* kAssetName = "CountDownStartGameResourceCollection";
    static constexpr const char* kItemFolder = "countdownstartgame/items/";
    static constexpr const char* kCacheMessage = "START LOAD COUNT DOWN COLLECTION FROM CACHE: ";
    static constexpr const char* kDownloadMessage = "START DOWNLOAD COUNT DOWN COLLECTION FROM SERVER: ";
    static constexpr const char* kChoiceMessage = "";
    static const std::string& Address();
    static bool IsChanged();
    static std::string StoredChoice();

    engine::Routine GetCountDownStartGame() { return ChoiceRoutine(); }
};

}  // namespace starcue
