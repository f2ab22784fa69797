/*
 * Connects the content folder to the rest of the game. Small adapters implement interfaces that
 * other folders declare and forward to the download manager, the catalogue loader, the mods list
 * or the resource manager. RegisterContentComponents makes the component types creatable by name
 * and gives each port a function that supplies its adapter. Some of those functions return null
 * while the object behind the adapter does not exist, and the adapters that use DownloadManager
 * without a check rely on that.
 */
#include "content/ContentComponents.h"

#include <functional>
#include <utility>

#include "content/AllModLoader.h"
#include "content/AssetBundleClient.h"
#include "content/AssetBundleCenter.h"
#include "content/AssetDeliveryDownload.h"
#include "content/ContentWebClient.h"
#include "content/DownloadButtonUI.h"
#include "content/DownloadManager.h"
#include "content/ImageLoader.h"
#include "content/ModListUI.h"
#include "content/ResourceManager.h"
#include "content/SongDataLoaderController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/prefab/DataAsset.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/IAssetBundleClient.h"
#include "foundation/ServicePort.h"
#include "menus/ContentServices.h"
#include "menus/ModListScroll.h"
#include "menus/WeekProgressionUI.h"
#include "songs/MapDelivery.h"
#include "stage/CharacterCollectionsSource.h"
#include "stage/SelectionPorts.h"

namespace starcue {

namespace {

// The queue of the running world (none before one woke).
class SongDownloadQueuePort final : public ISongDownloadQueue {
public:
    void DownloadSong(const Song& song, std::function<void(const Song&)> onSuccess,
                      std::function<void(const Song&)> onFailure) override {
        // Instance() is used unchecked because the provider below hands this port out only while a
        // DownloadManager exists. A caller should ask the port again rather than keep the pointer
        // across worlds. The last argument leaves the manager's remaining callback empty.
        DownloadManager::Instance()->DownloadSong(song, std::move(onSuccess), std::move(onFailure), {});
    }
    bool IsDownloadingSong(const Song& song) override { return DownloadManager::Instance()->IsDownloadingSong(song); }
};

// The character cells' downloads go through the same queue.
class CharacterDownloadsPort final : public ICharacterDownloads {
public:
    void DownloadCharacter(CharacterResource* resource, std::function<void(CharacterResource*)> onSuccess,
                           std::function<void(CharacterResource*)> onFailure) override {
        DownloadManager::Instance()->DownloadCharacter(resource, std::move(onSuccess), std::move(onFailure), {});
    }
    bool IsDownloadingCharacter(const CharacterResource* resource) const override {
        return DownloadManager::Instance()->IsDownloadingCharacter(resource);
    }
};

// The catalogue loader the home scene hosts.
class SongCatalogueDownloadPort final : public ISongCatalogueDownload {
public:
    // The loader knows the addresses of newer catalogues from the built-in ones.
    void AddLoaderTo(engine::GameObject* host) override {
        // The component is added first and then given the packaged catalogues. If one cannot be
        // loaded, that field keeps the loader's own default.
        auto* loader = host->AddComponent<SongDataLoaderController>();
        if (auto packaged = SongData::LoadResource("SongData")) loader->defaultSongData = std::move(*packaged);
        if (auto packaged = SongData::LoadResource("SongDataAds")) loader->defaultSongDataAds = std::move(*packaged);
    }
    bool HasLoader() override { return engine::FindObjectOfType<SongDataLoaderController>(true) != nullptr; }
    bool IsDownloadedSongData() override {
        const SongDataLoaderController* loader = engine::FindObjectOfType<SongDataLoaderController>(true);
        // Without a loader no download can be pending, so the answer is true; false would leave a
        // caller that waits for the catalogue waiting for good.
        return !loader || loader->isDownloadedSongData;
    }
};

// The week select's scroll of the mods screen that runs.
class ModListScrollPort final : public IModListScroll {
public:
    void ScrollToWeek(int week, float duration) override {
        // The list is checked again here although the provider checks it too, so a scroll
        // requested after the mods screen has gone does nothing.
        if (ModListUI* list = ModListUI::ins()) list->ScrollToWeek(week, duration);
    }
};

// The story panel's mods list on the views the menus built.
class ModListHostPort final : public IModListHost {
public:
    void AddModListTo(engine::GameObject* host, const ModListViews& views) override {
        // The list is given views that exist already and creates none here; the views must live as
        // long as the component that points to them.
        auto* list = host->AddComponent<ModListUI>();
        list->scrollRect = views.scrollRect;
        list->weekContainer = views.weekContainer;
        list->weekItemTemplate = views.weekItemTemplate;
        list->searchInputField = views.searchInputField;
    }
};

// The character manager's newer collections: the ResourceManager record of the character bundle.
class CharacterBundleSource final : public ICharacterCollectionsSource {
public:
    // Both calls return the ResourceManager routine unstarted by this adapter; the caller has to
    // run it for anything to be loaded.
    engine::Routine LoadCharactersFromCache() override { return ResourceManager::LoadCharactersFromCache(); }
    engine::Routine DownloadCharacters(engine::Component* host) override { return ResourceManager::DownloadCharacters(host); }
};

}  // namespace

// Call this before loading scenes or prefabs that name these types. It can run more than once, as
// the test fixture does for each test: the adapters are function-local statics, built on first use
// and kept for the life of the process.
void RegisterContentComponents() {
    // ResourceManager is registered as a data asset, not as a component, since it is loaded as a
    // record rather than attached to an object.
    engine::DataAssets::Register<ResourceManager>();
    engine::ComponentRegistry::Register<AllModLoader>();
    engine::ComponentRegistry::Register<AssetBundleCenter>();
    engine::ComponentRegistry::Register<AssetDeliveryDownload>();
    engine::ComponentRegistry::Register<ContentWebClient>();
    engine::ComponentRegistry::Register<DownloadButtonUI>();
    engine::ComponentRegistry::Register<DownloadManager>();
    engine::ComponentRegistry::Register<ImageLoader>();
    engine::ComponentRegistry::Register<ModListUI>();
    engine::ComponentRegistry::Register<SongDataLoaderController>();
    ServicePort<IAssetBundleClient>::Provide([]() -> IAssetBundleClient* {
        static AssetBundleClient client;  // holds no state of its own
        return &client;
    });
    ServicePort<ICharacterCollectionsSource>::Provide([]() -> ICharacterCollectionsSource* {
        static CharacterBundleSource source;  // holds no state of its own
        return &source;
    });
    ServicePort<IModListScroll>::Provide([]() -> IModListScroll* {
        static ModListScrollPort port;
        // Null tells the caller that no mods list is there to scroll. The host port below is given
        // without such a check because it is the one that adds the list.
        return ModListUI::ins() ? &port : nullptr;
    });
    ServicePort<IModListHost>::Provide([]() -> IModListHost* {
        static ModListHostPort port;  // holds no state of its own
        return &port;
    });
    // No adapter is needed: AssetDeliveryDownload implements IMapDelivery itself, so the port
    // yields the singleton, or null when there is none.
    ServicePort<IMapDelivery>::Provide([]() -> IMapDelivery* { return AssetDeliveryDownload::Instance(); });
    ServicePort<ISongDownloadQueue>::Provide([]() -> ISongDownloadQueue* {
        static SongDownloadQueuePort port;
        // Checked inside the provider rather than at registration, because the manager belongs to
        // a world that may not have started yet.
        return DownloadManager::Instance() ? &port : nullptr;
    });
    ServicePort<ICharacterDownloads>::Provide([]() -> ICharacterDownloads* {
        static CharacterDownloadsPort port;
        // The same condition as for songs, since both adapters call the one DownloadManager.
        return DownloadManager::Instance() ? &port : nullptr;
    });
    ServicePort<ISongCatalogueDownload>::Provide([]() -> ISongCatalogueDownload* {
        static SongCatalogueDownloadPort port;
        // Given without a condition: AddLoaderTo is what creates the loader, and the two queries
        // handle its absence themselves.
        return &port;
    });
}

}  // namespace starcue
