#pragma once
// The downloadable-content services as the menus reach them: the song download queue of the
// song cells, the song catalogue download that the home screen's start-up waits for and the mods
// list of the story panel. content/ provides them (see foundation/ServicePort.h). Without them no
// song is queued (the failure callback runs at once), there is no catalogue download to wait for
// and the story panel has no mods list.
#include <functional>

#include "foundation/ServicePort.h"
#include "songs/Song.h"

namespace engine {
class GameObject;
class InputField;
class ScrollRect;
class Transform;
}  // namespace engine

namespace starcue {

class ISongDownloadQueue {
public:
    virtual ~ISongDownloadQueue() = default;
    // Queues the song unless it is queued already; one callback runs once it ended.
    virtual void DownloadSong(const Song& song, std::function<void(const Song&)> onSuccess,
                              std::function<void(const Song&)> onFailure) = 0;
    virtual bool IsDownloadingSong(const Song& song) = 0;

    // The queue is there (the download button is offered only then).
    static bool Available();
    static void Download(const Song& song, std::function<void(const Song&)> onSuccess,
                         std::function<void(const Song&)> onFailure);
    static bool IsDownloading(const Song& song);
};

class ISongCatalogueDownload {
public:
    virtual ~ISongCatalogueDownload() = default;
    // Puts the catalogue download on an object of the home scene.
    virtual void AddLoaderTo(engine::GameObject* host) = 0;
    // Whether a catalogue loader is in the loaded scenes (inactive ones included).
    virtual bool HasLoader() = 0;
    // The loader's catalogue download has finished (downloaded, cached, skipped or failed).
    virtual bool IsDownloadedSongData() = 0;

    static void AddLoader(engine::GameObject* host);
    static bool LoaderExists();
    static bool Downloaded();  // true without a loader: there is nothing to wait for
};

class WeekProgressionItem;

// The views the menus build for the mods list: the horizontal list, the parent of its week items,
// the item template and the search box.
struct ModListViews {
    engine::ScrollRect* scrollRect = nullptr;
    engine::Transform* weekContainer = nullptr;
    WeekProgressionItem* weekItemTemplate = nullptr;
    engine::InputField* searchInputField = nullptr;
};

class IModListHost {
public:
    virtual ~IModListHost() = default;
    // Puts the mods list on `host`, working on `views`.
    virtual void AddModListTo(engine::GameObject* host, const ModListViews& views) = 0;

    static bool Available();
    static void AddModList(engine::GameObject* host, const ModListViews& views);
};

}  // namespace starcue
