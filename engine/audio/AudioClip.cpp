/*
 * Builds clips from silence or from finished PCM, and copies interleaved samples in and out by
 * frame offset. Create ends in FromPcm, which records frame count, channels and rate beside the
 * shared sample buffer. Those numbers outlive the buffer, so length and samples still answer after
 * UnloadAudioData, while GetData and SetData return false.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || channels > 8 || frequency <= 0) {
        Log::Error("cannot create audio clip " + name + ": bad length, channel count or frequency");
        return nullptr;
    }
    AudioPcm pcm;
    pcm.channels = channels;
    pcm.frequency = frequency;
    // Widened before multiplying, so a long clip with several channels cannot overflow int.
    pcm.samples.assign(static_cast<size_t>(lengthSamples) * channels, 0.f);
    return FromPcm(std::move(name), std::move(pcm));
}

std::unique_ptr<AudioClip> AudioClip::FromPcm(std::string name, AudioPcm pcm) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    // The format has to be read before pcm is moved into the shared buffer below.
    clip->frameCount = pcm.frames();
    clip->channelCount = pcm.channels;
    clip->sampleRate = pcm.frequency;
    clip->data = std::make_shared<const AudioPcm>(std::move(pcm));
    return clip;
}

float AudioClip::length() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(frameCount) / sampleRate) : 0.f;
}

int AudioClip::samples() const { return static_cast<int>(std::min<int64_t>(frameCount, INT32_MAX)); }

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (!data || offsetSamples < 0 || offsetSamples > frameCount) return false;
    size_t start = static_cast<size_t>(offsetSamples) * channelCount;
    // An offset equal to frameCount is accepted and gives n = 0, so the output is pure silence.
    // With 10 stereo frames and offset 8, start is 16 and at most 4 values are copied.
    size_t n = std::min(out.size(), data->samples.size() - start);
    std::copy_n(data->samples.begin() + static_cast<std::ptrdiff_t>(start), n, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.f);
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    if (!data || offsetSamples < 0 || offsetSamples > frameCount) return false;
    size_t start = static_cast<size_t>(offsetSamples) * channelCount;
    // Input that runs past the end of the clip is dropped; the clip never grows.
    size_t n = std::min(in.size(), data->samples.size() - start);
    // Copy on write: a voice playing the old data keeps it.
    auto copy = std::make_shared<AudioPcm>(*data);
    std::copy_n(in.begin(), n, copy->samples.begin() + static_cast<std::ptrdiff_t>(start));
    data = std::move(copy);
    return true;
}

void AudioClip::UnloadAudioData() { data.reset(); }

}  // namespace engine
