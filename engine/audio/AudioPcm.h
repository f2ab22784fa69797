#pragma once
// Decoded audio: interleaved float samples in -1..1. Shared read-only between a clip and the
// voices that play it, so the audio thread never sees a buffer change under it.
#include <cstdint>
#include <vector>

namespace engine {

struct AudioPcm {
    std::vector<float> samples;  // frames * channels values, interleaved
    int channels = 0;
    int frequency = 0;  // frames per second

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
    double seconds() const { return frequency > 0 ? static_cast<double>(frames()) / frequency : 0.0; }
};

}  // namespace engine
