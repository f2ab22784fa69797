/*
 * Makes a song's stage bundle present on disk or open in memory, then looks templates up in the
 * open one. Both public routines step a ContentWebClient download by hand, pass its progress on
 * and act on the final response or error. An error can lead to LoadPack, whose own coroutine ends
 * in OnPackLoaded or OnPackLoadFailed; the waiting routine learns of that end through isDone.
 * CheckAndDownloadMap opens the file and sets currentBundle and lastSong, on which GetMap and
 * IsLoaded then depend, while DownloadMap leaves a downloaded file unopened.
 */
#include "content/AssetDeliveryDownload.h"

#include <fmt/format.h>

#include "content/AssetBundleCenter.h"
#include "content/ContentWebClient.h"
#include "content/FileSystemUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "foundation/GameClock.h"
#include "foundation/Logger.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/RequestResult.h"
#include "foundation/ScreenServices.h"
#include "foundation/ServiceLocator.h"
#include "songs/ContentId.h"

namespace starcue {

namespace {

// The key is per week, not per song: with weekId "week9" it is "IsDownloadedweek9", so one loaded
// pack marks all songs of that week.
std::string WeekKey(const Song& song) { return "IsDownloaded" + song.weekId; }

// Depends on the difficulty set at the moment of the call, so the same song can give another file
// after the difficulty changes.
std::string LocalPath(const Song& song) { return song.GetLocalAssetPath(Song::gameDifficultMode()); }

bool FileIsPresent(const Song& song) {
    const std::string path = LocalPath(song);
    return !path.empty() && engine::File::Exists(path);
}

// The stored time is what expiry is measured from. A file served from the cache keeps its old
// time; renewing it on each use would keep a much-played song from ever expiring.
void StampDownload(const Song& song, bool fromCache) {
    if (!fromCache) ServiceLocator::Instance().GetPlayerSelectionStore().SetSongAssetTime(song.id, GameClock::Now());
}

}  // namespace

void AssetDeliveryDownload::ShowProgress(const Song& song, float progress) {
    // The cast cuts the fraction off: a progress of 0.426 shows as 42%, and 100% appears only once
    // progress reaches 1.
    std::string text = fmt::format("{0} {1}...{2}%", ITextTranslator::TextByEnglish("Downloading map"), song.songName,
                                   static_cast<int>(progress * 100));
    if (song.bundleFileSize > 0) text += fmt::format(" of {0}MB", song.bundleFileSize);
    ISceneLoading::ShowText(text);
}

// The song is taken by value because a coroutine outlives the call that made it; a reference could
// dangle after the first suspension. The two unload flags matter only to LoadPack: after a
// successful download this routine closes no older bundle itself, and those stay listed in
// loadedBundles until UnloadAllCurrentAssets.
engine::Routine AssetDeliveryDownload::CheckAndDownloadMap(Song song, bool autoUnloadAsset, bool unloadAllLoadedObjects) {
    Logger::Log("CheckAndDownloadMap : last  song id : " + (lastSong ? lastSong->id : std::string()) + " song id : " +
                song.id + " current asset : " + (IsCurrentBundleAlive() ? "True" : "False"));
    // The id alone is not enough: UnloadAllCurrentAssets closes the bundles but leaves lastSong
    // set, so the bundle must still be open as well.
    if (lastSong && lastSong->id == song.id && IsCurrentBundleAlive()) co_return;
    if (song.NeedToDownloadAsset()) {
        engine::Routine download =
            ContentWebClient::Download(song.AssetUrl().value_or(""), LocalPath(song), true, DownloadedFileKind::Bundle);
        // The download is stepped here instead of awaited so that each yielded value can be
        // inspected. Progress and unknown values are yielded on to whoever runs this routine; the
        // response and the error are consumed here.
        while (download.MoveNext()) {
            if (const auto* progress = download.Current().As<RequestProgressResult>()) {
                // The text is shown first because progress points into the download's current
                // value, which TakeCurrent hands away.
                ShowProgress(song, progress->Progress);
                co_yield download.TakeCurrent();
            } else if (const auto* response = download.Current().As<HttpResponseResult>()) {
                Logger::Log("Download file completed :: " + song.id);
                const bool fromCache = response->FromCache;
                const std::string path = LocalPath(song);
                if (!path.empty()) {
                    if (engine::Bundle* bundle = AssetBundleCenter::Instance()->LoadLocalAssetBundle(path, false)) {
                        OnPackLoaded(song, nullptr, bundle);
                    }
                    StampDownload(song, fromCache);
                }
                isDone = true;
            } else if (download.Current().As<RequestErrorResult>()) {
                // GetMap searches whatever bundle is current. If the template is found there, the
                // failed download is no obstacle and the open bundle is kept.
                if (song.isIncludeInBuild || GetMap(song)) co_return;
                Logger::Log("This song is load from server");
                LoadPack(song, nullptr, nullptr, autoUnloadAsset, unloadAllLoadedObjects);
                // LoadPack may already have finished when it returns, as when packs are
                // unsupported; isDone is then true and the wait ends without a pack.
                co_await engine::WaitUntil([this] { return isDone; });
            } else {
                co_yield download.TakeCurrent();
            }
        }
        co_return;
    }
    if (song.isIncludeInBuild) co_return;
    if (GetMap(song)) {
        // The open bundle already holds this song's template, perhaps opened for another song.
        // Recording the song makes IsLoaded, which compares ids, answer true for it.
        lastSong = song;
        co_return;
    }
    Logger::Log("This song is load from server");
    LoadPack(song, nullptr, nullptr, autoUnloadAsset, unloadAllLoadedObjects);
    co_await engine::WaitUntil([this] { return isDone; });
}

// The callbacks are handed on to LoadPack when the pack is tried, and this routine then calls
// neither itself. The co_return after each such path keeps control from reaching the final
// onSuccess, which would report a second result.
engine::Routine AssetDeliveryDownload::DownloadMap(Song song, bool autoUnloadAsset, std::function<void()> onSuccess,
                                                   std::function<void()> onFail, std::function<void(float)> onProgress) {
    if (song.NeedToDownloadAsset()) {
        engine::Routine download =
            ContentWebClient::Download(song.AssetUrl().value_or(""), LocalPath(song), true, DownloadedFileKind::Bundle);
        while (download.MoveNext()) {
            if (const auto* progress = download.Current().As<RequestProgressResult>()) {
                if (onProgress) onProgress(progress->Progress);
                co_yield download.TakeCurrent();
            } else if (const auto* response = download.Current().As<HttpResponseResult>()) {
                Logger::Log("Download file completed :: " + song.id);
                const bool fromCache = response->FromCache;
                // The file is present but not opened, so currentBundle and lastSong still describe
                // the earlier song.
                isDone = true;
                if (onSuccess) onSuccess();
                StampDownload(song, fromCache);
            } else if (download.Current().As<RequestErrorResult>()) {
                // The map may still be at hand, but the download failed: the queue must hear it.
                if (song.isIncludeInBuild || GetMap(song)) {
                    if (onFail) onFail();
                    co_return;
                }
                Logger::Log("This song is load from server");
                LoadPack(song, onSuccess, onFail, autoUnloadAsset, true);
                co_await engine::WaitUntil([this] { return isDone; });
            } else {
                co_yield download.TakeCurrent();
            }
        }
        co_return;
    }
    if (!song.isIncludeInBuild && !GetMap(song)) {
        Logger::Log("This song is load from server");
        LoadPack(song, onSuccess, onFail, autoUnloadAsset, true);
        co_await engine::WaitUntil([this] { return isDone; });
        co_return;
    }
    // Reached when nothing had to be fetched: the song is built in, or its template is in the
    // current bundle.
    if (onSuccess) onSuccess();
}

engine::GameObject* AssetDeliveryDownload::GetMap(const Song& song) {
    engine::GameObject* map = LoadMapObject(song.GetIdWithDifficulty(), song.isIncludeInBuild);
    // On normal there is no second lookup, so a bundle without the first name gives null. On
    // another difficulty a missing "night-hard" falls back to "night".
    if (!map && Song::gameDifficultMode() != GameDifficulty::normal) map = LoadMapObject(song.id, song.isIncludeInBuild);
    return map;
}

engine::GameObject* AssetDeliveryDownload::LoadMapObject(const std::string& name, bool builtIn) {
    if (!builtIn) return GetMapAssetFromBunlde(name);
    // A built-in name becomes part of a resource path, so it must be a plain id; names looked up
    // inside a bundle skip this check.
    if (!ContentId::IsValid(name)) {
        engine::Log::Error("AssetDeliveryDownload: \"" + name + "\" may not name a stage");
        return nullptr;
    }
    return engine::Resources::Load<engine::GameObject>("maps/" + name).get();
}

engine::GameObject* AssetDeliveryDownload::GetMapAssetFromBunlde(const std::string& name) {
    if (!IsCurrentBundleAlive() || name.empty()) return nullptr;
    return currentBundle->Load<engine::GameObject>(name).get();
}

bool AssetDeliveryDownload::IsLoaded(const Song& song) {
    if (song.isIncludeInBuild) return true;
    // For a downloadable song the file decides, even while no bundle is open; GetMap can therefore
    // still return null until CheckAndDownloadMap has opened it.
    if (song.NeedToDownloadAsset()) return FileIsPresent(song);
    return IsCurrentBundleAlive() && lastSong && lastSong->id == song.id;
}

bool AssetDeliveryDownload::IsDownloaded(const Song& song) {
    if (song.NeedToDownloadAsset()) return FileIsPresent(song);
    if (isAssetDeliverySupported) return engine::KeyValueStore::Default().GetInt(WeekKey(song), 0) > 0;
    return false;
}

void AssetDeliveryDownload::UnloadAllCurrentAssets() {
    for (const auto& bundle : loadedBundles) {
        // Unload(true) also destroys the objects loaded from the bundle, so templates obtained
        // from GetMap must not be used afterwards. The open check passes over entries that were
        // closed earlier.
        if (bundle && bundle->IsOpen()) bundle->Unload(true);
    }
    loadedBundles.clear();
    // Week packs are owned here, so this destroys them; the references in loadedBundles are
    // dropped first.
    packBundles.clear();
}

void AssetDeliveryDownload::LoadPack(const Song& song, std::function<void()> onSuccess, std::function<void()> onFail,
                                     bool autoUnloadAsset, bool unloadAllLoadedObjects) {
    // Must come before StartCoroutine: the first step runs at once and may set isDone to true on
    // an early failure. Clearing it afterwards would leave the waiting routine stuck.
    isDone = false;
    // The old bundle is closed before the new pack is tried, so if the pack then fails there is no
    // current bundle at all.
    if (autoUnloadAsset && IsCurrentBundleAlive()) {
        engine::Bundle* old = currentBundle.get();
        old->Unload(unloadAllLoadedObjects);
        std::erase_if(loadedBundles, [old](const engine::Ref<engine::Bundle>& b) { return b.get() == old; });
        currentBundle = nullptr;
    }
    StartCoroutine(LoadPackRoutine(song, std::move(onSuccess), std::move(onFail)));
}

engine::Routine AssetDeliveryDownload::LoadPackRoutine(Song song, std::function<void()> onSuccess, std::function<void()> onFail) {
    if (!isAssetDeliverySupported) {
        OnPackLoadFailed(song, onFail, "Not support asset delivery");
        co_return;
    }
    // The week id goes into a file path. An id such as "../week9" is refused here, before any path
    // is built from it.
    if (!ContentId::IsValid(song.weekId)) {
        OnPackLoadFailed(song, onFail, "the week id is not a plain id; it names no pack");
        co_return;
    }
    const std::string path = FileSystemUtil::GetInstallTimePackPath(song.weekId);
    co_yield engine::WaitForNextFrame();  // packs open as a later step, as asynchronous loads do
    std::unique_ptr<engine::Bundle> bundle = engine::Bundle::Open(path);
    if (!bundle) {
        OnPackLoadFailed(song, onFail, "TEST_GAME : Error loading asset bundle : " + path);
        co_return;
    }
    // The raw pointer is taken before the move empties the unique_ptr. packBundles then owns the
    // pack, and currentBundle and loadedBundles merely refer to it.
    engine::Bundle* opened = bundle.get();
    packBundles.push_back(std::move(bundle));
    OnPackLoaded(song, onSuccess, opened);
    // Lets IsDownloaded answer for the whole week without opening the pack. It is written after
    // onSuccess has run, so that callback still sees the previous value.
    engine::KeyValueStore::Default().SetInt(WeekKey(song), 1);
}

// The shared state is set before onSuccess runs, so the callback can already call GetMap and get
// this song's template.
void AssetDeliveryDownload::OnPackLoaded(const Song& song, const std::function<void()>& onSuccess, engine::Bundle* bundle) {
    isDone = true;
    currentBundle = bundle;
    lastSong = song;
    loadedBundles.push_back(engine::Ref<engine::Bundle>(bundle));
    if (onSuccess) onSuccess();
    Logger::Log("All asset packs loaded");
}

// Leaves currentBundle and lastSong as they were. isDone is set on failure too, since it means
// finished rather than succeeded, and the waiting routines would otherwise never go on.
void AssetDeliveryDownload::OnPackLoadFailed(const Song& song, const std::function<void()>& onFail, const std::string& message) {
    isDone = true;
    engine::Log::Error(fmt::format("Couldn't load pack {0} : {1}", song.weekId, message));
    if (onFail) onFail();
}

void AssetDeliveryDownload::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("isAssetDeliverySupported", isAssetDeliverySupported);
}

}  // namespace starcue
