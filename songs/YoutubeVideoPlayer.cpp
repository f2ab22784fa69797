/*
 * Runs a song whose load and start depend on a streamed video. A play's load takes the players
 * from the stage's video object, subscribes to them and preloads; ready-to-start then seeks to the
 * beginning and reports the load, or CheckYoutubeError reports it when the video stays away. Two
 * flags carry the progress: isYoutubeReadyToStart gates IsAudioReady, and
 * isVideoPlayerSeekComplete gates the routine that Play starts. Each load sets useSongAudio first,
 * because the later calls choose by it between the base player and the video.
 */
#include "songs/YoutubeVideoPlayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/VideoSitePlayer.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/RoutineFunction.h"
#include "songs/MapData.h"

namespace starcue {

void YoutubeVideoPlayer::OnDestroy() {
    StopListening();
    // The routine runs on another host, so it has to be stopped here rather than end with this
    // object.
    pendingPlay.Stop();
    MusicPlayer::OnDestroy();
}

void YoutubeVideoPlayer::ChangePlaybackSpeed(float speed) {
    if (useSongAudio) MusicPlayer::ChangePlaybackSpeed(speed);
    // The video is set in both modes: as a picture it is never corrected against the song, so it
    // must run at the same speed.
    if (videoPlayer) videoPlayer->playbackSpeed = speed;
}

void YoutubeVideoPlayer::Pause() {
    pendingPlay.Stop();  // a play still waiting for its seek must not start under the pause
    if (useSongAudio) MusicPlayer::Pause();
    if (youtubePlayer) youtubePlayer->Pause();
}

void YoutubeVideoPlayer::LoadSongAudio(const Song& song, engine::AudioClip* clip) {
    // Music from the device replaces the song: it is the clock, and no video is loaded, so
    // neither the load nor the start waits for one (they would wait for ever).
    useSongAudio = true;
    isYoutubeReadyToStart = true;
    isVideoPlayerSeekComplete = true;
    MusicPlayer::LoadSongAudio(song, clip);
}

void YoutubeVideoPlayer::LoadSongAudio(const Song& song, MapData* map) {
    useSongAudio = map && map->isYoutubeVideoOnly;
    if (useSongAudio) MusicPlayer::LoadSongAudio(song, map);
    engine::VideoPlayer* stageVideo = map ? map->videoPlayer.get() : nullptr;
    // With no map or no stage video all three players become null, and the time-out started below
    // is what completes the load.
    TakePlayers(stageVideo ? stageVideo->gameObject() : nullptr);
    // With the song audio as the clock the video is picture only; otherwise its sound is the song.
    if (useSongAudio && videoPlayer) videoPlayer->audioOutputMode = engine::VideoPlayer::AudioOutputMode::None;
    // Has to come before Listen, or the listener added there would be removed with the rest.
    if (youtubeEvents) youtubeEvents->onReadyToStart.RemoveAllListeners();
    engine::Ref<YoutubeVideoPlayer> self(this);
    // No load-error handler is given: a video that fails to load is left to the time-out in
    // CheckYoutubeError.
    Listen([self] { if (self) self->OnVideoReadyToStart(); }, nullptr, [self] { if (self) self->OnSeekComplete(); });
    if (youtubePlayer) youtubePlayer->Preload();
    if (useSongAudio) {
        // The video's own sound would double the song.
        if (auto* own = GetComponent<engine::AudioSource>()) own->SetVolume(0.f);
    }
    StartCoroutine(CheckYoutubeError());
}

void YoutubeVideoPlayer::Preload() {
    TakePlayers(gameObject());
    engine::Ref<YoutubeVideoPlayer> self(this);
    Listen(
        [self] {
            if (!self) return;
            // ChangeTime lowers the seek flag before the ready flag rises, so a caller waiting for
            // both does not go on with a seek flag left from earlier.
            self->ChangeTime(0.f);
            self->isYoutubeReadyToStart = true;
        },
        [self] {
            if (!self) return;
            // All three flags rise so that callers waiting for ready and seek are released;
            // isYoutubeLoadError then tells failure from success.
            self->isYoutubeReadyToStart = self->isVideoPlayerSeekComplete = self->isYoutubeLoadError = true;
        },
        [self] {
            if (self) self->isVideoPlayerSeekComplete = true;
        });
    if (youtubePlayer) youtubePlayer->Preload();
}

void YoutubeVideoPlayer::TakePlayers(engine::GameObject* object) {
    youtubePlayer = object ? object->GetComponent<engine::VideoSitePlayer>() : nullptr;
    youtubeEvents = youtubePlayer ? youtubePlayer->events() : nullptr;
    videoPlayer = object ? object->GetComponent<engine::VideoPlayer>() : nullptr;
}

void YoutubeVideoPlayer::Listen(std::function<void()> onReady, std::function<void()> onError, std::function<void()> onSeek) {
    // TakePlayers has already replaced the public references by now, so the old subscriptions are
    // found through listenedEvents and listenedVideo, not through youtubeEvents and videoPlayer.
    StopListening();
    if (engine::VideoSiteEvents* events = youtubeEvents.get()) {
        listenedEvents = events;
        readyListener = events->onReadyToStart.AddListener(std::move(onReady));
        if (onError) errorListener = events->onLoadError.AddListener([onError](const std::string&) { onError(); });
    }
    if (engine::VideoPlayer* video = videoPlayer.get()) {
        listenedVideo = video;
        seekListener = video->seekCompleted.AddListener([onSeek](engine::VideoPlayer*) { onSeek(); });
    }
}

void YoutubeVideoPlayer::StopListening() {
    if (engine::VideoSiteEvents* events = listenedEvents.get()) {
        events->onReadyToStart.RemoveListener(readyListener);
        events->onLoadError.RemoveListener(errorListener);
    }
    if (engine::VideoPlayer* video = listenedVideo.get()) video->seekCompleted.RemoveListener(seekListener);
    listenedEvents.Reset();
    listenedVideo.Reset();
    readyListener = errorListener = seekListener = -1;
}

void YoutubeVideoPlayer::OnVideoReadyToStart() {
    // The time-out raises this flag too, so a video arriving after it is ignored; otherwise
    // ChangeTime(0) would rewind a song that is already running.
    if (isYoutubeReadyToStart) return;
    Logger::Log("OnVideoReadyToStart");
    // Must be set before OnAudioClipLoaded, since IsAudioReady is false without it.
    isYoutubeReadyToStart = true;
    ChangeTime(0.f);
    OnAudioClipLoaded();
}

void YoutubeVideoPlayer::OnSeekComplete() {
    Logger::Log("OnSeekComplete");
    isVideoPlayerSeekComplete = true;
    // A seek that completes after the time-out shows that the video works after all, so the error
    // display is taken down.
    if (gLoadingError) gLoadingError->SetActive(false);
}

engine::Routine YoutubeVideoPlayer::CheckYoutubeError() {
    co_await engine::WaitForSeconds(GameConfig::TIME_WAIT_YOUTUBE_LOAD);
    if (isYoutubeReadyToStart || (videoPlayer && videoPlayer->isPlaying())) co_return;
    engine::Log::Warning("online video did not load in time; the song starts without it");
    isYoutubeReadyToStart = true;
    // No seek will be reported for a missing video; without this a start waiting in
    // PlayWhenSeekComplete would hang.
    isVideoPlayerSeekComplete = true;
    if (engine::GameObject* indicator = youtubePlayer ? youtubePlayer->loadingIndicator.get() : nullptr) {
        // Hides the indicator's parent, and with it the whole loading panel; an indicator without
        // a parent is left as it is.
        if (engine::Transform* parent = indicator->transform()->parent()) parent->gameObject()->SetActive(false);
    }
    if (gLoadingError) gLoadingError->SetActive(true);
    OnAudioClipLoaded();
}

void YoutubeVideoPlayer::ChangeTime(float time) {
    // Only a video that can seek reports the seek; otherwise nothing is waited for.
    const bool seeks = youtubePlayer && youtubePlayer->isReady();
    // Lowered before Seek is called, so that a completion reported from within that call would not
    // be overwritten.
    if (seeks) isVideoPlayerSeekComplete = false;
    if (useSongAudio) MusicPlayer::ChangeTime(time);
    // With startTime 30, song time 15.5 seeks the video to 45.5 s.
    if (seeks) youtubePlayer->Seek(static_cast<double>(startTime) + time);
}

bool YoutubeVideoPlayer::IsAudioReady() const {
    // Video and song audio each report their arrival; only the later of the two completes the
    // load, and only once.
    if (useSongAudio) return isYoutubeReadyToStart && !loadReported && MusicPlayer::IsAudioReady();
    // No song audio is loaded in this mode, so the video's arrival alone decides.
    return isYoutubeReadyToStart;
}

void YoutubeVideoPlayer::Play() {
    gameObject()->SetActive(true);
    isPlayed = true;
    // A second Play before the seek is done replaces the waiting start, so the players are not
    // started twice.
    pendingPlay.Stop();
    // On the process-wide host, so the start survives this object being hidden meanwhile.
    pendingPlay = RoutineFunction::Instance()->StartCoroutine(PlayWhenSeekComplete(engine::Ref<YoutubeVideoPlayer>(this)));
}

engine::Routine YoutubeVideoPlayer::PlayWhenSeekComplete(engine::Ref<YoutubeVideoPlayer> self) {
    // By reference: a handle copied into a temporary of the await would be released twice
    // (g++ 12); `self` lives in the routine's frame for its whole run.
    co_await engine::WaitUntil([&self] { return !self || self->isVideoPlayerSeekComplete; });
    YoutubeVideoPlayer* player = self.get();
    // The wait also ends when the player object is gone, and then there is nothing to start.
    if (!player) co_return;
    // The qualified call bypasses the override: a plain Play() would stop this routine and queue
    // another one. Audio and video start in the same step, which is what aligns them.
    if (player->useSongAudio) player->MusicPlayer::Play();
    if (player->youtubePlayer) player->youtubePlayer->Play();
}

void YoutubeVideoPlayer::SetVolume(int source, float volume) {
    // With the video as the clock, volume changes are dropped and its sound keeps its level.
    if (useSongAudio) MusicPlayer::SetVolume(source, volume);
}

float YoutubeVideoPlayer::GetLength() const {
    if (useSongAudio) return MusicPlayer::GetLength();
    if (!videoPlayer) return 0.f;
    const double video = videoPlayer->length();
    // For a 200 s video and startTime 10, endTime 0 gives 190 s, 120 gives 110 s, and 250, past
    // the video's end, gives 190 s again. A startTime beyond the end gives 0 rather than a
    // negative length.
    const double end = endTime > 0 && video > endTime ? endTime : video;
    return static_cast<float>(std::max(0.0, end - startTime));
}

float YoutubeVideoPlayer::GetTime() const {
    if (useSongAudio) return MusicPlayer::GetTime();
    // Not clamped: while the video stands before startTime the song time is negative, for example
    // -30 at video time 0 with startTime 30.
    return videoPlayer ? static_cast<float>(videoPlayer->time() - startTime) : 0.f;
}

void YoutubeVideoPlayer::Reflect(engine::Reflector& r) {
    // The listener ids and the pending start are left out below, as they only have meaning for the
    // live subscriptions and routine.
    MusicPlayer::Reflect(r);
    r.Field("youtubePlayer", youtubePlayer);
    r.Field("youtubeEvents", youtubeEvents);
    r.Field("videoPlayer", videoPlayer);
    r.Field("useSongAudio", useSongAudio);
    r.Field("startTime", startTime);
    r.Field("endTime", endTime);
    r.Field("isYoutubeReadyToStart", isYoutubeReadyToStart);
    r.Field("isVideoPlayerSeekComplete", isVideoPlayerSeekComplete);
    r.Field("isYoutubeLoadError", isYoutubeLoadError);
    r.Field("isPlayed", isPlayed);
    r.Field("gLoadingError", gLoadingError);
    r.Method("Preload", &YoutubeVideoPlayer::Preload, this);
    r.Method("Play", &YoutubeVideoPlayer::Play, this);
    r.Method("Pause", &YoutubeVideoPlayer::Pause, this);
}

}  // namespace starcue
