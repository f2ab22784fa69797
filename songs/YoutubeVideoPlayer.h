#pragma once
// The music player of a stage video streamed from the video site, and of stand-alone videos.
// Either the video is the music clock (song time = video time - startTime, and its sound is the
// song), or, with `useSongAudio`, the song audio of the base player is the clock and the video
// is picture only, following its seeks and its start but never corrected against it.
//
// A play's load never waits for ever: after GameConfig::TIME_WAIT_YOUTUBE_LOAD seconds without
// the video the load is reported complete and `gLoadingError` shows. Stand-alone users call
// Preload and watch the flags instead.
#include <functional>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "songs/MusicPlayer.h"

namespace engine {
class GameObject;
class VideoSiteEvents;
class VideoSitePlayer;
}  // namespace engine

namespace starcue {

class YoutubeVideoPlayer : public MusicPlayer {
    ENGINE_COMPONENT(YoutubeVideoPlayer)

public:
    void OnDestroy() override;

    void ChangePlaybackSpeed(float speed) override;
    void Pause() override;
    void LoadSongAudio(const Song& song, engine::AudioClip* clip) override;
    // The load of a play: the package player and video of the stage's video object.
    void LoadSongAudio(const Song& song, MapData* map) override;
    // Seeks the video to startTime + time; the seek flag is down until the video reports it.
    void ChangeTime(float time) override;
    bool IsAudioReady() const override;
    // Shows this object and starts playing once the last seek is done.
    void Play() override;
    void SetVolume(int source, float volume) override;
    float GetLength() const override;
    float GetTime() const override;

    // Stand-alone videos: loads the package player's configured video on this object.
    void Preload();
    engine::Routine CheckYoutubeError();
    void OnVideoReadyToStart();
    void OnSeekComplete();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::VideoSitePlayer> youtubePlayer;
    engine::Ref<engine::VideoSiteEvents> youtubeEvents;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    bool useSongAudio = false;
    int startTime = 0;  // whole seconds of the video
    int endTime = 0;    // above 0: the song ends there
    bool isYoutubeReadyToStart = false;
    bool isVideoPlayerSeekComplete = false;
    bool isYoutubeLoadError = false;
    bool isPlayed = false;
    engine::Ref<engine::GameObject> gLoadingError;

private:
    static engine::Routine PlayWhenSeekComplete(engine::Ref<YoutubeVideoPlayer> self);
    void TakePlayers(engine::GameObject* object);
    // Replaces this component's own listeners: `onReady` on the package's ready-to-start event
    // (with `onError` on its load error when given) and `onSeek` on the video's seek completion.
    void Listen(std::function<void()> onReady, std::function<void()> onError, std::function<void()> onSeek);
    void StopListening();

    int readyListener = -1;
    int errorListener = -1;
    int seekListener = -1;
    engine::Ref<engine::VideoSiteEvents> listenedEvents;
    engine::Ref<engine::VideoPlayer> listenedVideo;
    engine::RoutineHandle pendingPlay;
};

}  // namespace starcue
