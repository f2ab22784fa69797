#pragma once
// Engine-internal: mixes every voice into the output. The device thread calls Render; the main
// thread changes voices only while holding Lock(), briefly. After each block every voice
// publishes the position heard when the block starts to sound, that time in the device's
// timeline, and where the block's audio ends, so the main thread can report the position of the
// audio actually played.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioPcm.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/PlaybackClock.h"

namespace engine {

using VoicePublication = PlaybackPublication;

struct OneShotVoice {
    std::shared_ptr<const AudioPcm> pcm;
    double cursor = 0;
    float gainScale = 1;
};

struct Voice {
    // Written by the main thread.
    std::shared_ptr<const AudioPcm> pcm;
    std::shared_ptr<AudioStream> stream;  // plays instead of `pcm` when set (no loop, no one-shots)
    bool active = false;      // the main clip plays (or waits for its scheduled start)
    bool paused = false;      // holds the main clip and the one-shots
    bool loop = false;
    float gain = 1;           // final linear gain: volume, mute and mixer group
    float pitch = 1;
    int64_t startFrame = -1;  // device frame of a scheduled start; -1: at once
    int64_t endFrame = -1;    // device frame of a scheduled end; -1: none
    uint64_t generation = 0;  // bumped on every jump (play, stop, seek, pause, unpause)
    std::vector<OneShotVoice> oneShots;

    // Main clip playhead in clip frames (of a stream: the fraction of a frame past its read
    // position). `travelled` starts at the position of the last jump and never wraps, so a
    // looping voice's clock stays monotonic.
    double cursor = 0;
    double travelled = 0;
    void Seek(double frame) { cursor = travelled = frame; }

    // Written by the renderer.
    bool finished = false;    // the main clip ran to its end or reached its scheduled end
    VoicePublication published;
    float appliedGain = -1;   // gain reached by the last block; <0 snaps to `gain` (no fade-in)
};

class SourceMixer {
public:
    explicit SourceMixer(int sampleRate = 48000, int channels = 2);

    std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex); }

    // Under the lock.
    std::shared_ptr<Voice> AddVoice();
    void RemoveVoice(const std::shared_ptr<Voice>& voice);
    // A new output format; dsp time and scheduled frames keep their meaning in seconds.
    void SetFormat(int sampleRate, int channels);
    size_t voiceCount() const { return voices.size(); }

    // Any thread.
    int sampleRate() const { return rate.load(std::memory_order_relaxed); }
    int channels() const { return outChannels.load(std::memory_order_relaxed); }
    int64_t renderedFrames() const { return rendered.load(std::memory_order_acquire); }
    double dspTime() const { return static_cast<double>(renderedFrames()) / sampleRate(); }

    // Device thread: fills `out` with `frames` interleaved frames (takes the lock). `stamp` is
    // the device time at which the first of them is heard.
    void Render(float* out, int frames, double stamp);

private:
    void MixVoice(Voice& voice, float* out, int frames, int64_t blockStart, double stamp);
    void MixStream(Voice& voice, float* out, int frames, double stamp);

    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::atomic<int> rate;
    std::atomic<int> outChannels;
    std::atomic<int64_t> rendered{0};
    std::vector<float> streamFrames;  // scratch for stream voices
};

}  // namespace engine
