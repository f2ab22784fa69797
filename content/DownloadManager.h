#pragma once
// The download queue of the song and character cells: downloads run one at a time in the order
// they were asked for, each ends with a toast ("Downloaded successfully" / "Download failed")
// and a call back to the cell that asked, and leaves the queue then, successful or not, so
// nothing is fetched over and over; a failed item may be queued again by the player. An item
// stays in the list while it runs, so a cell filled meanwhile still shows it as busy.
// Asking again for a queued or running song or character is ignored.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "songs/Song.h"
#include "stage/CharacterResource.h"

namespace starcue {

class ItemDownloadInfo {
public:
    virtual ~ItemDownloadInfo() = default;
    virtual std::string ToString() const = 0;
};

class SongDownloadInfo final : public ItemDownloadInfo {
public:
    explicit SongDownloadInfo(Song s) : song(std::move(s)) {}
    std::string ToString() const override { return song.songName; }

    Song song;
    std::function<void(const Song&)> OnSuccess, OnFailure;
    std::function<void(float)> OnProgress;
};

class CharacterDownloadInfo final : public ItemDownloadInfo {
public:
    explicit CharacterDownloadInfo(CharacterResource* resource) : characterResource(resource) {}
    std::string ToString() const override { return characterResource ? characterResource->Id() : std::string(); }

    engine::Ref<CharacterResource> characterResource;
    std::function<void(CharacterResource*)> OnSuccess, OnFailure;
    std::function<void(float)> OnProgress;  // kept, never called: the character load reports no progress
};

class DownloadManager final : public engine::Component {
    ENGINE_COMPONENT(DownloadManager)

public:
    // The queue woken last; none before one woke (it is not cleared when its object goes).
    static DownloadManager* Instance();

    void DownloadSong(const Song& song, std::function<void(const Song&)> onSuccess,
                      std::function<void(const Song&)> onFailure, std::function<void(float)> onProgress);
    void DownloadCharacter(CharacterResource* characterResource, std::function<void(CharacterResource*)> onSuccess,
                           std::function<void(CharacterResource*)> onFailure, std::function<void(float)> onProgress);
    // Songs are values: a queued song is the one with the same id.
    bool IsDownloadingSong(const Song& song) const;
    bool IsDownloadingCharacter(const CharacterResource* characterResource) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<std::unique_ptr<ItemDownloadInfo>> listItemDownloads;  // head first, running item included

private:
    void StartNextDownload();
    engine::Routine DownloadSongRoutine(ItemDownloadInfo* item);
    engine::Routine DownloadCharacterRoutine(ItemDownloadInfo* item);
    // Ends the item: its toast, its callback, out of the queue. Nothing when it already left.
    void Finish(ItemDownloadInfo* item, bool succeeded);

    bool isDownloading = false;
    engine::RoutineHandle downloadRoutine;
};

}  // namespace starcue
