/*
 * Drives a video as a component: a system steps the enabled players once a frame, and each step
 * moves one player through opening, seeking and playing. Calls such as Play or SetTime mostly
 * record a request or start a seek; Step finishes it later, once the decoder has caught up, and
 * raises the notices. Time follows the sound while the sound is the clock and frame time
 * otherwise, and the picture is then fetched for that time. The voice is shared with the mixer and
 * changed under its lock. Handlers run inside a step and may destroy the player or close its
 * decoder, so both are checked again after a notice.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SourceMixer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

// Steps every player once a frame, before the components' Update, after the audio output has
// played (so a video's time is that frame's sound).
class VideoSystem final : public FrameSystem {
public:
    VideoSystem() { AudioSystem::Get(); }  // made first, so it runs first
    void Register(VideoPlayer* player) { players.emplace_back(player); }
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        std::erase_if(players, [](const Ref<VideoPlayer>& p) { return !p; });
        auto list = players;  // a notice may add players
        for (auto& p : list) {
            // Tested again although dead entries were just erased: a handler run by an earlier
            // player in this loop may have destroyed or disabled this one.
            if (p && p->isActiveAndEnabled()) p->Step();
        }
    }

private:
    std::vector<Ref<VideoPlayer>> players;
};

namespace {

constexpr double kWaitSeconds = 5.0;  // headless: longest wait for the decoder before going on

// Headless runs (a manual clock) wait for the decoder so every frame due is shown.
bool Lockstep() { return Engine::manualClock() != nullptr; }

}  // namespace

VideoPlayer::VideoPlayer() = default;
// Does nothing when OnDestroy has already released the voice.
VideoPlayer::~VideoPlayer() { CloseSound(); }

// The event alone decides A, since type_identity_t keeps args out of deduction; an argument of
// another type is converted. Returns false when a handler destroyed the player, and the caller
// must then leave without touching members. An exception derived from std::exception is logged and
// does not end the step.
template <class... A>
bool VideoPlayer::Raise(const Event<VideoPlayer*, A...>& event, std::type_identity_t<A>... args) {
    try {
        event.Invoke(this, args...);
    } catch (const std::exception& e) {
        Log::Error(std::string("video notice handler failed: ") + e.what());
    }
    return IsAlive();
}

void VideoPlayer::Awake() { Engine::System<VideoSystem>().Register(this); }

void VideoPlayer::OnEnable() {
    // A player added by code gets its address after the add: nothing to play, nothing to report.
    if (playOnAwake && !url.empty()) Play();
}

// The decoder and voice stay open, so enabling again can play from the start without opening the
// address a second time.
void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
    CloseSound();
    decoder.reset();
}

// Does nothing while a decoder for the same address exists, even one still opening. Otherwise the
// old video is dropped and its playing state reset, but playRequested and pendingSeek survive, so
// a Play or SetTime made earlier still applies to the new video. An empty address is reported by
// the next Step, not from inside this call.
void VideoPlayer::Prepare() {
    if (decoder && preparedUrl == url) return;
    CloseSound();
    decoder.reset();
    prepared = false;
    playing = false;
    seekPending = false;
    position = 0;
    shownFrame = -1;
    preparedUrl = url;
    if (url.empty()) {
        pendingError = "no video address set";
        return;
    }
    pendingError.clear();
    // A rate of 0 makes the decoder skip the sound track, so leaving None later brings no sound
    // until the video is opened again.
    const int soundRate = audioOutputMode == AudioOutputMode::None ? 0 : AudioSettings::outputSampleRate();
    decoder = std::make_unique<VideoDecoder>(url, soundRate);
}

// Only asks for playback: playing turns true in StepPrepare or Step, where started is raised too.
// With a length of 10 s and a position of 10, it first seeks back to 0.
void VideoPlayer::Play() {
    if (!prepared) {
        Prepare();
        playRequested = true;
        return;
    }
    if (playing) return;
    if (videoLength > 0 && position >= videoLength && !seekPending) SeekInternal(0, false);  // ended: from the start
    playRequested = true;
    SetSoundPlaying(true);  // heard from the next frame on, as the picture moves
}

// Also withdraws a Play that still waits for preparation; the preparation itself goes on.
void VideoPlayer::Pause() {
    playing = false;
    playRequested = false;
    SetSoundPlaying(false);
}

void VideoPlayer::Stop() {
    playing = false;
    playRequested = false;
    SetSoundPlaying(false);
    if (!prepared) return;
    position = 0;
    SeekInternal(0, false);
}

void VideoPlayer::SetTime(double seconds) {
    // NaN would pass through the clamping below and stay in position.
    if (!std::isfinite(seconds)) return;
    if (!prepared) {
        pendingSeek = std::max(0.0, seconds);  // applied once prepared
        return;
    }
    SeekInternal(seconds, true);
}

void VideoPlayer::SetFrame(int64_t index) {
    // Without a known rate 25 is assumed, so frame 50 becomes 2.0 s.
    double rate = fps > 0 ? fps : 25.0;
    SetTime(static_cast<double>(std::max<int64_t>(0, index)) / rate);
}

void VideoPlayer::SeekInternal(double seconds, bool notify) {
    if (!decoder) return;
    double end = videoLength > 0 ? videoLength : seconds;
    // With a length of 8, a request for 9.5 lands on 8.
    position = std::clamp(seconds, 0.0, end);
    if (voice) {
        // The sound restarts with the seek, in one step for the output; the time moves once
        // the new sound is heard.
        const double now = AudioSystem::Get().device().Now();
        auto lock = mixer->Lock();
        seekNumber = decoder->Seek(position);
        voice->cursor = 0;
        voice->active = true;
        voice->finished = false;
        // Raised before the clock is told to jump, because the clock needs the new number to tell
        // the restarted sound from what was mixed before.
        ++voice->generation;
        soundClock.JumpWhenHeard(position, voice->generation, voice->published, now);
        soundEnded = false;
        // Still the old time while the jump waits; PictureTime supplies the target meanwhile.
        position = soundClock.position();
    } else {
        seekNumber = decoder->Seek(position);
    }
    seekPending = true;
    seekNotifies = notify || seekNotifies;  // an internal seek never swallows a caller's notice
}

double VideoPlayer::length() const { return videoLength; }
// Clamped before the cast, as -1 would turn into 18446744073709551615.
uint64_t VideoPlayer::frameCount() const { return static_cast<uint64_t>(std::max<int64_t>(0, frames)); }
float VideoPlayer::frameRate() const { return static_cast<float>(fps); }
int VideoPlayer::width() const { return pictureWidth; }
int VideoPlayer::height() const { return pictureHeight; }

// Returns the player to the unprepared state. With the decoder gone, a later Prepare tries again
// even for the same address. The notice comes last since its handler may destroy the player or
// call Prepare.
void VideoPlayer::Fail(const std::string& why) {
    std::string message = "video " + (url.empty() ? std::string("(no address)") : url) + ": " + why;
    Log::Error(message);
    CloseSound();
    decoder.reset();
    prepared = playing = playRequested = seekPending = false;
    Raise(errorReceived, message);
}

void VideoPlayer::StepPrepare() {
    if (!pendingError.empty()) {
        std::string why = std::move(pendingError);
        pendingError.clear();
        Fail(why);
        return;
    }
    if (!decoder) return;
    if (Lockstep()) decoder->WaitOpened(kWaitSeconds);
    switch (decoder->state()) {
        case VideoDecoder::State::Opening:
            return;
        case VideoDecoder::State::Failed:
            Fail(decoder->error());
            return;
        case VideoDecoder::State::Ready:
            break;
    }
    VideoInfo info = decoder->info();
    // Set before any notice, so a handler that calls Play or SetTime acts on the open video and
    // does not queue for preparation.
    prepared = true;
    videoLength = info.length;
    fps = info.frameRate;
    frames = info.frameCount;
    pictureWidth = info.width;
    pictureHeight = info.height;
    position = 0;
    if (info.hasSound) OpenSound();
    Present();  // the first picture is there as soon as the player is prepared
    // Present may have raised frameReady, whose handler can destroy the player, hence the check
    // before the next notice.
    if (!IsAlive() || !Raise(prepareCompleted)) return;
    // -1 means that no seek was asked for; 0 is a real request.
    if (pendingSeek >= 0) {
        double t = pendingSeek;
        pendingSeek = -1;
        SeekInternal(t, true);
    }
    if (playRequested) {
        playRequested = false;
        playing = true;
        SetSoundPlaying(true);
        Raise(started);  // time starts moving from the next frame
    }
}

// Returns true when the seek is finished and the step may go on. Needs a decoder, which holds
// because seekPending is set only with one present, and Prepare and Fail clear it when they drop
// theirs.
bool VideoPlayer::StepSeek() {
    if (Lockstep()) decoder->WaitForFrame(PictureTime(), kWaitSeconds);
    // Compares with the newest seek: if 3 and 4 were started and only 3 is done, the player keeps
    // waiting.
    if (decoder->seeksDone() < seekNumber) return false;  // time holds while seeking
    seekPending = false;
    Present();
    if (!IsAlive()) return false;
    // Cleared before the notice, so a seek started by the handler keeps its own request for one.
    if (std::exchange(seekNotifies, false) && !Raise(seekCompleted)) return false;
    return true;
}

void VideoPlayer::Step() {
    if (decoder) {
        for (auto& [isError, text] : decoder->TakeMessages()) Log::Write(isError ? LogLevel::Error : LogLevel::Warning, "video " + url + ": " + text);
    }
    if (!prepared) {
        StepPrepare();
        return;
    }
    // Read before SyncSound, which may find the sound finished. In that frame the clock's final
    // position is still taken; frame time adds to it from the next one.
    const bool soundWasClock = SoundIsClock();
    SyncSound();
    if (seekPending && !StepSeek()) return;
    // A seekCompleted handler can leave the player without a decoder, for example by calling
    // Prepare with an empty address.
    if (!decoder) return;
    if (playRequested) {
        playRequested = false;
        playing = true;
        SetSoundPlaying(true);
        if (!Raise(started)) return;
    }
    if (!playing) {
        if (shownFrame < 0) Present();  // the first picture, once the decoder has it
        return;
    }

    if (SoundIsClock() || soundWasClock) {
        position = soundClock.position();  // up to where the sound ended, then on with the frames
    } else {
        float dt = timeUpdateMode == TimeUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime();
        // A step of 0.02 s at speed 1.5 adds 0.03 s. Negative speeds count as 0, so time does not
        // run backwards.
        position += static_cast<double>(dt) * std::max(0.f, playbackSpeed);
    }
    double end = videoLength;
    // A video of unknown length gets its end only once the decoder has reached it.
    if (end <= 0 && decoder->endOfStream()) end = decoder->lastFrameEnd();
    if (end > 0 && position >= end - 1e-9) {
        if (!Raise(loopPointReached)) return;
        // playing is read after the notice, so a handler that pauses also prevents the loop.
        if (isLooping && playing) {
            // Keeps the overshoot: with an end of 10, position 10.02 continues at 0.02. The
            // StepSeek that follows can show the new picture in this same frame if the seek is
            // already done.
            SeekInternal(std::fmod(position, end), false);
            StepSeek();
        } else {
            position = end;
            playing = false;
            SetSoundPlaying(false);
        }
        return;
    }
    Present();
}

// After a seek from 12 to 3 with sound, position stays at 12 until the new sound is heard, but
// frames must already be fetched for 3.
double VideoPlayer::PictureTime() const { return voice && soundClock.jumpWaiting() ? soundClock.jumpTarget() : position; }

void VideoPlayer::Present() {
    if (!decoder) return;
    const double at = PictureTime();
    if (Lockstep()) decoder->WaitForFrame(at, kWaitSeconds);
    DecodedFrame f;
    // No new frame is due: the last picture and its version stay as they are.
    if (!decoder->TakeFrame(at, f)) return;
    output.width = f.width;
    output.height = f.height;
    output.pixels = std::move(f.rgba);
    ++output.version;
    // At 25 frames per second a pts of 0.48 gives frame 12. Without a rate the frames are counted,
    // the first going from -1 to 0.
    shownFrame = fps > 0 ? std::llround(f.pts * fps) : shownFrame + 1;
    if (sendFrameReadyEvents) Raise(frameReady, shownFrame);
}

void VideoPlayer::OpenSound() {
    std::shared_ptr<AudioStream> sound = decoder->sound();
    if (!sound) return;
    if (audioOutputMode == AudioOutputMode::AudioSource && !targetAudioSource && !GetComponent<AudioSource>()) {
        Log::Warning("video " + url + ": no audio source to play its sound through; it plays silent");
    }
    if (Lockstep()) sound->SetLockstep(kWaitSeconds);
    mixer = AudioSystem::Get().mixer();
    auto lock = mixer->Lock();
    voice = mixer->AddVoice();
    voice->stream = std::move(sound);
    voice->active = true;
    // Starts paused, so nothing is heard until SetSoundPlaying(true).
    voice->paused = true;
    voice->pitch = std::clamp(playbackSpeed, 0.f, 3.f);
    voice->gain = SoundGain();
    soundClock.Jump(0, ++voice->generation);
    soundEnded = false;
}

// Callers run this before dropping the decoder, so the mixer lets go of the voice first. Calling
// it without a voice is harmless.
void VideoPlayer::CloseSound() {
    if (!voice) return;
    {
        auto lock = mixer->Lock();
        mixer->RemoveVoice(voice);
    }
    voice.reset();
    soundEnded = false;
}

float VideoPlayer::SoundGain() const {
    switch (audioOutputMode) {
        case AudioOutputMode::None:
            return 0.f;
        case AudioOutputMode::Direct:
            return 1.f;
        case AudioOutputMode::AudioSource: {
            const AudioSource* through = targetAudioSource ? targetAudioSource.get() : GetComponent<AudioSource>();
            // A missing or disabled source mutes the voice without pausing it.
            return through && through->isActiveAndEnabled() ? through->EffectiveGain() : 0.f;
        }
    }
    return 0.f;
}

void VideoPlayer::SetSoundPlaying(bool on) {
    if (!voice) return;
    auto lock = mixer->Lock();
    // Play and the following Step both ask for true; leaving here keeps the second call from
    // raising the generation again.
    if (voice->paused == !on) return;
    voice->paused = !on;
    ++voice->generation;
}

// Runs each step once prepared, so changes to speed, output mode or source gain reach the voice
// while it plays. The pitch stays within 0 to 3: a speed of 4 is heard at 3.
void VideoPlayer::SyncSound() {
    if (!voice) return;
    auto lock = mixer->Lock();
    voice->gain = SoundGain();
    voice->pitch = std::clamp(playbackSpeed, 0.f, 3.f);
    soundClock.Update(voice->published, AudioSystem::Get().frameTime());
    if (voice->finished) soundEnded = true;  // the sound track is over: the frames take over
}

// Lists settings and controls only; running state such as position and playing is left out.
void VideoPlayer::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("url", url);
    r.Field("playOnAwake", playOnAwake);
    r.Field("isLooping", isLooping);
    r.Field("sendFrameReadyEvents", sendFrameReadyEvents);
    r.Field("playbackSpeed", playbackSpeed);
    r.Field("timeUpdateMode", timeUpdateMode);
    r.Field("targetCamera", targetCamera);
    r.Field("audioOutputMode", audioOutputMode);
    r.Field("targetAudioSource", targetAudioSource);
    r.Method("Prepare", &VideoPlayer::Prepare, this);
    r.Method("Play", &VideoPlayer::Play, this);
    r.Method("Pause", &VideoPlayer::Pause, this);
    r.Method("Stop", &VideoPlayer::Stop, this);
}

void RegisterVideoComponents() { ComponentRegistry::Register<VideoPlayer>(); }

}  // namespace engine
