/*
 * Loads a song's instrumental and voice tracks into two audio sources and drives them together.
 * Both LoadSongAudio overloads first release the clips owned from the last load and advance
 * loadGeneration, the number that late results are compared with. Files go from LoadAudioFile
 * through the pending list to OnFileLoaded, which hands the clip to its source and calls
 * OnAudioClipLoaded; that raises completion once IsAudioReady agrees. Awake has to run first,
 * because a stage or file load fails without the sources. The video variant ties a background
 * video to load, play and pause.
 */
#include "songs/MusicPlayer.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/Logger.h"
#include "songs/ContentId.h"
#include "songs/MapData.h"

namespace starcue {

namespace {

engine::AudioSource* MakeSource(engine::Transform* parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

// Stops the source and takes its clip away when it is `clip`.
void Detach(engine::AudioSource* source, const engine::AudioClip* clip) {
    // Comparing pointers leaves a source alone when it has since been given another clip.
    if (source && clip && source->clip() == clip) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

}  // namespace

// Constructor and destructor are defined here, where AudioClip.h is included, because unique_ptr
// needs the complete type to delete the owned clips.
MusicPlayer::MusicPlayer() = default;
MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::Awake() {
    instrumentalSource = MakeSource(transform(), "Instrumental");
    voiceSource = MakeSource(transform(), "Voice");
    Logger::Log("Init audio source");
}

void MusicPlayer::OnDestroy() {
    // The sources may already be gone with the children; the owned clips go with the player.
    pending.clear();
    // Takes Dispose past its early return, so whatever is in the owned slots is released
    // regardless of the flag.
    ownsClips = true;
    Dispose();
    ownedInst.reset();
    ownedVoice.reset();
}

// Runs after each file, in whichever order they finish. With vocals, the first call finds one clip
// and raises nothing; the second finds both and reports.
void MusicPlayer::OnAudioClipLoaded() {
    const bool inst = instrumentalSource && instrumentalSource->clip();
    const bool voice = voiceSource && voiceSource->clip();
    Logger::Log(std::string("Load song complete ") + (inst ? " audio 1 " : " ") + (voice ? " audio 2" : ""));
    if (IsAudioReady()) {
        // Set before the event, so handlers already see the load as reported.
        loadReported = true;
        onLoadMusicCompleted.Invoke();
    }
}

void MusicPlayer::ChangePlaybackSpeed(float speed) {
    if (instrumentalSource) instrumentalSource->SetPitch(speed);
    if (voiceSource) voiceSource->SetPitch(speed);
}

void MusicPlayer::Pause() {
    if (!loadedSong || !instrumentalSource) return;
    instrumentalSource->Pause();
    if (loadedSong->hasVocal && voiceSource) voiceSource->Pause();
}

void MusicPlayer::LoadSongAudio(const Song& song, engine::AudioClip* clip) {
    Dispose();
    ++loadGeneration;
    loadedSong = song;
    // Only the player's copy of the song changes. With the flag off, Play, Pause and ChangeTime
    // leave the voice source out.
    loadedSong->hasVocal = false;
    if (instrumentalSource) instrumentalSource->SetClip(clip);
    if (voiceSource) voiceSource->SetClip(nullptr);
    loadReported = true;
    // The clip belongs to the caller, so Dispose must neither detach nor unload it.
    ownsClips = false;
    onLoadMusicCompleted.Invoke();
}

void MusicPlayer::LoadSongAudio(const Song& song, MapData* map) {
    // Loading again releases what the last load read from files.
    Dispose();
    // The local copy tells this load apart from later ones: a failure or a new load moves the
    // counter, and the two no longer match.
    const int load = ++loadGeneration;
    loadedSong = song;
    loadReported = false;
    ownsClips = false;
    if (!instrumentalSource || !voiceSource) {
        FailLoad("the player has no audio sources");
        return;
    }
    if (map && map->musicInst) {
        instrumentalSource->SetClip(map->musicInst.get());
        if (song.hasVocal) {
            voiceSource->SetClip(map->musicVoice.get());
        } else {
            voiceSource->Stop();
            voiceSource->SetClip(nullptr);
        }
        // Waiting a step lets the caller return from this call before completion handlers run, as
        // they would with files.
        StartCoroutine(ReportAfterFixedStep(load));
        return;
    }
    // Dispose detaches owned clips only, so a stage or custom clip from the previous load is still
    // set here and must be cleared.
    instrumentalSource->SetClip(nullptr);
    voiceSource->SetClip(nullptr);
    if (!song.HasValidIds()) {
        FailLoad("song \"" + song.id + "\" has ids that may not name a file");
        return;
    }
    LoadAudioFile(false, song.GetInstFileName());
    // The first load may already have failed at once (no file): then nothing more is tried.
    if (song.hasVocal && load == loadGeneration && loadedSong) LoadAudioFile(true, song.GetVoicesFileName());
}

engine::Routine MusicPlayer::ReportAfterFixedStep(int load) {
    co_await engine::WaitForFixedUpdate{};
    if (load == loadGeneration) OnAudioClipLoaded();
}

std::optional<std::filesystem::path> MusicPlayer::FindSongFile(const std::string& name) {
    // The name becomes part of a path, so it is checked before any path is built.
    if (!ContentId::IsValid(name)) {
        engine::Log::Error("Music: \"" + name + "\" may not name a song file");
        return std::nullopt;
    }
    const std::filesystem::path folder = engine::DataFolder::Path() / "MusicData";
    const std::filesystem::path downloaded = folder / (name + ".mp3");
    std::error_code error;
    // With the error_code overload a file system error counts as no file instead of throwing, and
    // the search moves on to the packaged resources.
    if (std::filesystem::is_regular_file(downloaded, error) && ContentId::IsInside(downloaded, folder)) return downloaded;
    if (auto packaged = engine::Resources::Find("MusicData/" + name, {".mp3"})) return packaged;
    engine::Log::Error("Music: no file \"MusicData/" + name + ".mp3\" in the data folder or the resources");
    return std::nullopt;
}

void MusicPlayer::LoadAudioFile(bool voice, const std::string& name) {
    std::optional<std::filesystem::path> file = FindSongFile(name);
    if (!file) {
        FailLoad("song file \"" + name + "\" is missing");
        return;
    }
    Logger::Log("load from directory :: path :: file://" + file->string());
    // The player keeps the request, and the completion finds it by serial, so a request never
    // holds itself alive and a destroyed player drops what it was loading.
    const int serial = ++requestSerial;
    engine::AudioClipRequest request = engine::AudioClipLoader::FromFileAsync(*file);
    // Stored before the callback is registered, so even a completion raised immediately would find
    // its entry.
    pending.push_back({serial, loadGeneration, voice, name, request});
    engine::Ref<MusicPlayer> self(this);
    request.OnCompleted([self, serial] {
        if (MusicPlayer* player = self.get()) player->OnFileLoaded(serial);
    });
}

void MusicPlayer::OnFileLoaded(int serial) {
    auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingFile& p) { return p.serial == serial; });
    if (it == pending.end()) return;
    // Moved out and erased before any event is raised, because a handler may start a new load that
    // changes the list and invalidates the iterator.
    PendingFile file = std::move(*it);
    pending.erase(it);
    if (file.load != loadGeneration) return;  // a newer load began, or this one failed
    engine::AudioClipLoad& result = file.request.result();
    if (!result.ok() || !result.clip) {
        FailLoad("song file \"" + file.name + "\" could not be read: " + result.error);
        return;
    }
    // The slot keeps ownership while the source gets a plain pointer, which is why Dispose
    // detaches before it frees.
    std::unique_ptr<engine::AudioClip>& slot = file.voice ? ownedVoice : ownedInst;
    slot = std::move(result.clip);
    engine::AudioSource* source = (file.voice ? voiceSource : instrumentalSource).get();
    if (source) source->SetClip(slot.get());
    ownsClips = true;
    OnAudioClipLoaded();
}

// If load 3 loses its instrumental file, the counter becomes 4, and the voice file, still marked
// 3, is ignored by OnFileLoaded.
void MusicPlayer::FailLoad(const std::string& why) {
    engine::Log::Error("Music: " + why);
    // One failure per load: a second track failing later says nothing new.
    ++loadGeneration;
    onLoadMusicError.Invoke();
}

void MusicPlayer::ChangeTime(float time) {
    if (!instrumentalSource) return;
    instrumentalSource->SetTime(time);
    // Both tracks get the same position, otherwise the voice would drift from the instrumental
    // that serves as the clock.
    if (loadedSong && loadedSong->hasVocal && voiceSource) voiceSource->SetTime(time);
}

bool MusicPlayer::IsAudioReady() const {
    if (!loadedSong) return false;
    const bool inst = instrumentalSource && instrumentalSource->clip();
    const bool voice = voiceSource && voiceSource->clip();
    if (!loadedSong->hasVocal) return inst;
    // With vocals this is true only from the arrival of the second clip until completion is
    // reported; without vocals it stays true while the instrumental clip is set.
    return inst && voice && !loadReported;
}

void MusicPlayer::Play() {
    if (!instrumentalSource) return;
    instrumentalSource->Play();
    if (loadedSong && loadedSong->hasVocal && voiceSource) voiceSource->Play();
}

void MusicPlayer::SetVolume(int source, float volume) {
    engine::AudioSource* target = (source != 0 ? voiceSource : instrumentalSource).get();
    if (target) target->SetVolume(volume);
}

float MusicPlayer::GetLength() const {
    engine::AudioClip* clip = instrumentalSource ? instrumentalSource->clip() : nullptr;
    return clip ? clip->length() : 0.f;
}

float MusicPlayer::GetTime() const { return instrumentalSource ? instrumentalSource->time() : 0.f; }

void MusicPlayer::Dispose() {
    // Repeated calls do nothing, and stage or custom clips stay on their sources.
    if (!ownsClips) return;
    ownsClips = false;
    for (std::unique_ptr<engine::AudioClip>* owned : {&ownedInst, &ownedVoice}) {
        if (!*owned) continue;
        // Both sources let go of the clip before its data is unloaded and the object deleted, so
        // neither keeps playing freed audio.
        Detach(instrumentalSource.get(), owned->get());
        Detach(voiceSource.get(), owned->get());
        (*owned)->UnloadAudioData();
        owned->reset();
    }
}

void MusicVideoPlayer::Pause() {
    MusicPlayer::Pause();
    if (videoPlayer) videoPlayer->Pause();
}

void MusicVideoPlayer::LoadSongAudio(const Song& song, MapData* map) {
    // The base load may report failure during this call, before the video reference below is
    // updated.
    MusicPlayer::LoadSongAudio(song, map);
    // The video of an earlier stage never plays with this song.
    videoPlayer = map ? map->videoPlayer : engine::Ref<engine::VideoPlayer>();
    if (!videoPlayer) return;
    // Keeps the video from starting by itself; it waits for Play, which starts it right after the
    // music.
    videoPlayer->playOnAwake = false;
    // The song is the sound: a sound track of the video would play over it, out of step after a seek.
    videoPlayer->audioOutputMode = engine::VideoPlayer::AudioOutputMode::None;
}

void MusicVideoPlayer::Play() {
    MusicPlayer::Play();
    if (videoPlayer) videoPlayer->Play();
}

}  // namespace starcue
