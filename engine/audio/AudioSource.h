#pragma once
// Plays a clip, and one-shot clips over it, through the mixer. The position it reports (time,
// timeSamples) is the audio actually heard: the device publishes it, and it is carried forward
// once a frame on the main thread at the pace the device really plays (monotonic while playing;
// it only jumps on a seek, a restart, a loop or a hard resync). A seek or restart shows once its
// audio is heard: until then the time goes on with the audio still sounding (on the headless
// device nothing is queued, so at once), and it moves once. Values change between frames, like
// Time. Pitch changes speed and pitch together (resampling). Play on a paused source resumes
// it; on a playing one restarts. A source that is disabled or deactivated stops.
#include <cstdint>
#include <memory>

#include "engine/audio/PlaybackClock.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class SourceMixer;
struct Voice;

class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)

public:
    AudioSource() = default;
    ~AudioSource() override;

    AudioClip* clip() const;
    // A different clip stops the source.
    void SetClip(AudioClip* clip);

    void Play();
    void Pause();
    void UnPause();
    void Stop();  // also ends one-shots
    // Plays `clip` once over whatever plays, at volume x volumeScale; isPlaying while it sounds.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.f);
    // Starts at the given dsp time (AudioSettings::dspTime); at once when that has passed.
    void PlayScheduled(double dspTime);
    void SetScheduledStartTime(double dspTime);
    // Stops the clip at the given dsp time (at the next block when that has passed).
    void SetScheduledEndTime(double dspTime);

    bool isPlaying() const;
    // Seconds into the clip (0 after it ran to its end). Setting it seeks; while stopped, the
    // next Play starts there.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    float volume() const { return volumeValue; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return pitchValue; }
    void SetPitch(float pitch);    // 0..3; 0 holds the playhead
    bool loop() const { return loopFlag; }
    void SetLoop(bool loop);
    bool mute() const { return muteFlag; }
    void SetMute(bool mute);
    AudioMixerGroup* outputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);
    // The linear gain it plays at: volume, mute and the mixer group's level together.
    float EffectiveGain() const;

    bool playOnAwake = true;  // plays the clip when enabled

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    bool EnsureVoice();
    bool CanPlay(const char* what) const;
    void Start(double position, int64_t startFrame);
    void StopLocked();
    void Seek(double seconds);
    void PushParametersLocked();
    double Position() const;  // seconds, wrapped for loops
    void SyncWithMixer(double now);  // the audio system, once a frame, under the mixer lock

    Ref<AudioClip> clipRef;
    Ref<AudioMixerGroup> group;
    float volumeValue = 1.f;
    float pitchValue = 1.f;
    bool loopFlag = false;
    bool muteFlag = false;

    State state = State::Stopped;
    bool voicePaused = false;
    bool oneShotsPlaying = false;
    double stoppedPosition = 0;  // where the next Play starts
    double clipSeconds = 0;      // length of the clip that plays
    int clipFrequency = 0;
    PlaybackClock clock;
    std::shared_ptr<SourceMixer> mixer;
    std::shared_ptr<Voice> voice;
};

void RegisterAudioComponents();

}  // namespace engine
