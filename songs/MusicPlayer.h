#pragma once
// Plays the audio of one song during a play: the instrumental track (the master, whose played
// position is the music clock) and, for songs with vocals, a voice track kept in step with it.
// The tracks come from the stage's clips, from "MusicData/<name>.mp3" in the data folder
// (downloads) or among the packaged resources, or from a ready clip (music from the device).
// Completion and failure are reported through two events, on the main thread.
//
// Clips loaded from files belong to the player: they are released by Dispose, by a new load
// and when the player is destroyed. A file that finishes after a newer load began is dropped.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "songs/Song.h"

namespace engine {
class AudioClip;
class AudioSource;
class VideoPlayer;
class Routine;
}  // namespace engine

namespace starcue {

class MapData;

class MusicPlayer : public engine::Component {
    ENGINE_COMPONENT(MusicPlayer)

public:
    using LoadMusicHandler = engine::Event<>;

    MusicPlayer();
    ~MusicPlayer() override;

    // Creates the two sources (play-on-awake off) on child entities.
    void Awake() override;
    void OnDestroy() override;

    // Raises completion once both needed clips are in (with the song's vocal flag).
    virtual void OnAudioClipLoaded();
    virtual void ChangePlaybackSpeed(float speed);  // pitch of both sources
    virtual void Pause();
    // Custom music: the clip plays alone (no vocals); completion is raised during the call.
    virtual void LoadSongAudio(const Song& song, engine::AudioClip* clip);
    // The stage's clips when it has an instrumental one (completion one fixed step later), else
    // the song's files. A song whose ids may not name files fails at once.
    virtual void LoadSongAudio(const Song& song, MapData* map);
    virtual void ChangeTime(float time);
    virtual bool IsAudioReady() const;
    virtual void Play();
    // Volume of the voice source when `source` is not 0, else of the instrumental one.
    virtual void SetVolume(int source, float volume);
    virtual float GetLength() const;  // seconds of the instrumental clip; 0 without one
    virtual float GetTime() const;    // played position of the instrumental source

    engine::AudioSource* GetAudioSource() const { return instrumentalSource.get(); }
    engine::AudioSource* GetVoiceSource() const { return voiceSource.get(); }
    // Releases the clips this player loaded from files; clips of a stage or handed in stay.
    void Dispose();

    // Where a song file is read from: the data folder's copy when present, else the packaged
    // one; none (logged) when neither exists or the name may not name a file.
    static std::optional<std::filesystem::path> FindSongFile(const std::string& name);

    engine::Ref<engine::AudioSource> instrumentalSource;
    engine::Ref<engine::AudioSource> voiceSource;
    LoadMusicHandler onLoadMusicCompleted;
    LoadMusicHandler onLoadMusicError;
    std::optional<Song> loadedSong;
    bool loadReported = false;
    bool ownsClips = false;

private:
    void LoadAudioFile(bool voice, const std::string& name);
    void FailLoad(const std::string& why);
    engine::Routine ReportAfterFixedStep(int load);

    void OnFileLoaded(int serial);

    struct PendingFile {
        int serial = 0;
        int load = 0;
        bool voice = false;
        std::string name;
        engine::AudioClipRequest request;
    };
    std::vector<PendingFile> pending;
    int requestSerial = 0;
    std::unique_ptr<engine::AudioClip> ownedInst, ownedVoice;
    int loadGeneration = 0;  // a file finishing for an older load is dropped
};

// Also starts and pauses the stage's background video with the music; seeking and speed
// changes affect the audio only, and the video's own sound is not played.
class MusicVideoPlayer : public MusicPlayer {
    ENGINE_COMPONENT(MusicVideoPlayer)

public:
    void Pause() override;
    void LoadSongAudio(const Song& song, MapData* map) override;
    using MusicPlayer::LoadSongAudio;
    void Play() override;

    engine::Ref<engine::VideoPlayer> videoPlayer;
};

}  // namespace starcue
