/*
 * Plays a clip and overlapping one-shots through one voice in the shared mixer. Public methods
 * keep the source's state and write to the voice under the mixer's lock; methods ending in Locked,
 * and SyncWithMixer, expect the caller to hold it. Once a frame SyncWithMixer pushes gain, pitch
 * and loop to the voice and reads back the playhead and whether the clip ended. Restarts, seeks,
 * pauses and stops raise the voice's generation; Start and Seek hand the clock the new number with
 * the new position.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SourceMixer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    if (mixer && voice) {
        auto lock = mixer->Lock();
        mixer->RemoveVoice(voice);
    }
}

// Makes the voice on first play, so setters used earlier only store their values, and Start or
// PlayOneShot pushes them. The early return also keeps the source from being registered twice.
bool AudioSource::EnsureVoice() {
    if (voice) return true;
    if (!Engine::IsRunning()) return false;  // the world is going away
    AudioSystem& system = AudioSystem::Get();
    mixer = system.mixer();
    {
        auto lock = mixer->Lock();
        voice = mixer->AddVoice();
    }
    system.Register(this);
    return true;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("cannot ") + what + " on a disabled audio source: " + ToString());
    return false;
}

AudioClip* AudioSource::clip() const { return clipRef.get(); }

void AudioSource::SetClip(AudioClip* c) {
    // Setting the same clip again leaves playback alone.
    if (clipRef.get() == c) return;
    if (state != State::Stopped) Stop();
    clipRef.Reset(c);
    stoppedPosition = 0;
}

float AudioSource::EffectiveGain() const {
    if (muteFlag) return 0.f;
    float g = volumeValue;
    if (AudioMixerGroup* mg = group.get()) g *= mg->EffectiveGain();
    return g;
}

// A group's volume can change without its sources being told, so SyncWithMixer repeats this every
// frame.
void AudioSource::PushParametersLocked() {
    voice->gain = EffectiveGain();
    voice->pitch = pitchValue;
    voice->loop = loopFlag;
}

// Needs a clip and a voice, which the callers check. `startFrame` is a frame on the mixer's
// timeline, or -1 for at once. One-shots already on the voice are kept.
void AudioSource::Start(double position, int64_t startFrame) {
    AudioClip* c = clipRef.get();
    auto pcm = c->pcm();
    // Cached so that position and sample counts keep to the length and rate playback began with.
    clipFrequency = c->frequency();
    clipSeconds = pcm ? pcm->seconds() : 0.0;
    position = std::clamp(position, 0.0, clipSeconds);
    const bool wasPlaying = state == State::Playing;
    const double now = AudioSystem::Get().device().Now();
    {
        auto lock = mixer->Lock();
        voice->pcm = std::move(pcm);
        voice->Seek(position * clipFrequency);
        voice->active = true;
        voice->paused = false;
        voice->finished = false;
        voice->startFrame = startFrame;
        // Clears any scheduled end, so SetScheduledEndTime has to follow the play call.
        voice->endFrame = -1;
        voice->appliedGain = -1;
        ++voice->generation;
        PushParametersLocked();
        // A restart shows once heard, as a seek does; from silence there is nothing to follow.
        if (wasPlaying) clock.JumpWhenHeard(position, voice->generation, voice->published, now);
        else clock.Jump(position, voice->generation);
    }
    state = State::Playing;
    voicePaused = false;
    stoppedPosition = 0;
}

void AudioSource::Play() {
    if (!clipRef || !CanPlay("play") || !EnsureVoice()) return;
    // A paused source resumes; one already playing starts over from 0, and a stopped one starts
    // where SetTime left it.
    if (state == State::Paused) {
        UnPause();
        return;
    }
    Start(state == State::Stopped ? stoppedPosition : 0.0, -1);
}

void AudioSource::PlayScheduled(double dspTime) {
    if (!clipRef || !CanPlay("play") || !EnsureVoice()) return;
    auto frame = static_cast<int64_t>(std::llround(dspTime * mixer->sampleRate()));
    // A time already rendered starts at once. At 48 kHz, 2.5 s is frame 120000.
    if (frame <= mixer->renderedFrames()) frame = -1;
    Start(state == State::Stopped ? stoppedPosition : 0.0, frame);
}

void AudioSource::SetScheduledStartTime(double dspTime) {
    if (!voice || state != State::Playing) return;
    // Locked before the test below, as the audio thread may start the voice meanwhile.
    auto lock = mixer->Lock();
    if (voice->startFrame < 0) return;  // already started
    auto frame = static_cast<int64_t>(std::llround(dspTime * mixer->sampleRate()));
    voice->startFrame = std::max(frame, mixer->renderedFrames());
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    if (!voice || state == State::Stopped) return;
    auto lock = mixer->Lock();
    auto frame = static_cast<int64_t>(std::llround(dspTime * mixer->sampleRate()));
    voice->endFrame = std::max(frame, mixer->renderedFrames());
}

void AudioSource::Pause() {
    if (!voice) return;
    if (state == State::Playing) state = State::Paused;
    else if (!oneShotsPlaying) return;
    // With only one-shots sounding, `state` stays Stopped, which is why UnPause tests this flag
    // instead.
    voicePaused = true;
    auto lock = mixer->Lock();
    voice->paused = true;
    ++voice->generation;
}

void AudioSource::UnPause() {
    if (!voice || !voicePaused) return;
    if (state == State::Paused) state = State::Playing;
    voicePaused = false;
    auto lock = mixer->Lock();
    voice->paused = false;
    ++voice->generation;
}

void AudioSource::StopLocked() {
    voice->active = false;
    voice->paused = false;
    voice->finished = false;
    voice->oneShots.clear();
    voice->startFrame = voice->endFrame = -1;
    voice->Seek(0);
    ++voice->generation;
}

void AudioSource::Stop() {
    state = State::Stopped;
    voicePaused = false;
    oneShotsPlaying = false;
    stoppedPosition = 0;
    clock.Jump(0);
    if (!voice) return;
    auto lock = mixer->Lock();
    StopLocked();
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!shot) {
        Log::Warning("PlayOneShot without a clip on " + ToString());
        return;
    }
    if (!CanPlay("play a one-shot") || !EnsureVoice()) return;
    auto lock = mixer->Lock();
    // With 0 as the first argument, std::max turns NaN into 0 too. Scales above 1 are kept.
    voice->oneShots.push_back({shot->pcm(), 0.0, std::max(0.f, volumeScale)});
    PushParametersLocked();
    // When this shot is the only sound on the voice, a gain left from earlier is replaced;
    // otherwise it is kept for what is already sounding.
    if (voice->appliedGain < 0 || (!voice->active && voice->oneShots.size() == 1)) voice->appliedGain = voice->gain;
    oneShotsPlaying = true;
}

bool AudioSource::isPlaying() const { return state == State::Playing || (oneShotsPlaying && !voicePaused); }

double AudioSource::Position() const {
    if (state == State::Stopped) return stoppedPosition;
    double p = clock.position();
    if (clipSeconds <= 0) return 0;
    // The clock counts on across laps: 5 s into a looping 2 s clip reads as 1 s.
    if (loopFlag) return std::fmod(p, clipSeconds);
    return std::min(p, clipSeconds);
}

float AudioSource::time() const { return static_cast<float>(Position()); }

int AudioSource::timeSamples() const {
    int freq = state == State::Stopped ? (clipRef ? clipRef->frequency() : 0) : clipFrequency;
    // The small addition keeps a product such as 99.9999999 from rounding down to 99 when the
    // playhead is at sample 100.
    return static_cast<int>(std::floor(Position() * freq + 1e-6));
}

void AudioSource::SetTime(float seconds) { Seek(seconds); }

void AudioSource::Seek(double seconds) {
    AudioClip* c = clipRef.get();
    if (!c || !std::isfinite(seconds)) return;
    double length = state == State::Stopped ? static_cast<double>(c->samples()) / std::max(1, c->frequency()) : clipSeconds;
    double t = std::clamp(seconds, 0.0, length);
    // Kept for the next Play to start from; the voice is not touched.
    if (state == State::Stopped || !voice) {
        stoppedPosition = t;
        return;
    }
    const double now = AudioSystem::Get().device().Now();
    auto lock = mixer->Lock();
    voice->Seek(t * clipFrequency);
    // An end reached just before the seek would otherwise stop the source at the next sync.
    voice->finished = false;
    ++voice->generation;
    // The audio already handed to the device plays out first; the time moves when the new
    // audio is heard, once.
    clock.JumpWhenHeard(t, voice->generation, voice->published, now);
}

void AudioSource::SetTimeSamples(int samples) {
    AudioClip* c = clipRef.get();
    if (!c || c->frequency() <= 0) return;
    int freq = state == State::Stopped ? c->frequency() : clipFrequency;
    Seek(static_cast<double>(std::max(0, samples)) / freq);
}

void AudioSource::SetVolume(float v) {
    volumeValue = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
    if (!voice) return;
    auto lock = mixer->Lock();
    PushParametersLocked();
}

void AudioSource::SetPitch(float p) {
    pitchValue = std::isfinite(p) ? std::clamp(p, 0.f, 3.f) : 1.f;
    if (!voice) return;
    auto lock = mixer->Lock();
    PushParametersLocked();
}

void AudioSource::SetLoop(bool on) {
    if (loopFlag == on) return;
    // Read before the flag flips, while Position still wraps: 5 s into a 2 s clip gives 1 s here,
    // but 2 s with looping off.
    double now = Position();
    loopFlag = on;
    if (!voice) return;
    auto lock = mixer->Lock();
    PushParametersLocked();
    if (!on && state != State::Stopped) {
        // The unwrapped playhead may be several laps in; restart the count at the current lap.
        voice->travelled = voice->cursor;
        ++voice->generation;
        clock.Jump(now, voice->generation);
    }
}

void AudioSource::SetMute(bool m) {
    muteFlag = m;
    if (!voice) return;
    auto lock = mixer->Lock();
    PushParametersLocked();
}

AudioMixerGroup* AudioSource::outputAudioMixerGroup() const { return group.get(); }

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* g) {
    group.Reset(g);
    if (!voice) return;
    auto lock = mixer->Lock();
    PushParametersLocked();
}

void AudioSource::SyncWithMixer(double now) {
    if (!voice) return;
    Voice& v = *voice;
    if (state != State::Stopped && !clipRef) {  // the clip was destroyed under it
        state = State::Stopped;
        stoppedPosition = 0;
        clock.Jump(0);
        // Not Stop(), which would take the lock the caller already holds.
        StopLocked();
    }
    PushParametersLocked();
    oneShotsPlaying = !v.oneShots.empty();
    // Returns only after the one-shot check, as one-shots can play on a stopped source.
    if (state == State::Stopped) return;
    if (v.finished) {  // ran to its end (or its scheduled end)
        v.finished = false;
        state = State::Stopped;
        voicePaused = false;
        stoppedPosition = 0;
        clock.Jump(0);
        return;
    }
    clock.Update(v.published, now);
}

void AudioSource::OnEnable() {
    // OnDisable stops the source, so enabling it again starts the clip from 0 unless SetTime moved
    // it.
    if (playOnAwake && clipRef) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("clip", clipRef);
    r.Field("outputAudioMixerGroup", group);
    r.Field("playOnAwake", playOnAwake);
    r.Field("loop", loopFlag);
    r.Field("mute", muteFlag);
    r.Field("volume", volumeValue);
    r.Field("pitch", pitchValue);
    r.Method("Play", &AudioSource::Play, this);
    r.Method("Pause", &AudioSource::Pause, this);
    r.Method("UnPause", &AudioSource::UnPause, this);
    r.Method("Stop", &AudioSource::Stop, this);
}

void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>(); }

}  // namespace engine
