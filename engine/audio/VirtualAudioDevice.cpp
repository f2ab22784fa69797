/*
 * Turns the time elapsed on the engine clock into a number of owed frames and renders them on the
 * calling thread. Open pairs a clock reading with a mixer frame count, and Update measures what is
 * due from that pair. Blocks can be copied into the capture buffer as they are rendered. The
 * output list is plain data, and a switch sets a flag that TakeOutputChange collects.
 */
#include "engine/audio/VirtualAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/SourceMixer.h"
#include "engine/core/Engine.h"

namespace engine {

VirtualAudioDevice::VirtualAudioDevice() : devices{{"Virtual Output", false}} {}

bool VirtualAudioDevice::Open(std::shared_ptr<SourceMixer> m, const AudioConfiguration& wanted) {
    mixer = std::move(m);
    config = wanted;
    config.sampleRate = std::clamp(config.sampleRate, 8000, 192000);
    config.dspBufferSize = std::clamp(config.dspBufferSize, 64, 8192);
    config.speakerChannels = std::clamp(config.speakerChannels, 1, 2);
    {
        auto lock = mixer->Lock();
        mixer->SetFormat(config.sampleRate, config.speakerChannels);
    }
    origin = Engine::clock().Now();
    // Must follow SetFormat, which may rescale this count.
    originFrames = mixer->renderedFrames();
    open = true;
    return true;
}

void VirtualAudioDevice::Close() {
    open = false;
    mixer.reset();
}

double VirtualAudioDevice::Now() {
    // The timeline is the audio consumed so far: after Update it is exactly the engine clock.
    return mixer ? static_cast<double>(mixer->renderedFrames()) / config.sampleRate : 0.0;
}

void VirtualAudioDevice::Update() {
    if (!open || !mixer) return;
    const double elapsed = Engine::clock().Now() - origin;
    // Counted from the origin each time, so rounding does not build up. The small addition lets a
    // product such as 479.9999999 count as 480.
    const auto due = static_cast<int64_t>(std::floor(elapsed * config.sampleRate + 1e-6)) + originFrames;
    int64_t owed = due - mixer->renderedFrames();
    if (owed <= 0) return;
    const auto maxFrames = static_cast<int64_t>(kMaxCatchUpSeconds * config.sampleRate);
    if (owed > maxFrames) {
        // Skip the excess: move the origin so the timeline stays in step with the clock.
        originFrames -= owed - maxFrames;
        owed = maxFrames;
    }
    const int ch = config.speakerChannels;
    block.resize(static_cast<size_t>(config.dspBufferSize) * ch);
    while (owed > 0) {
        // 800 owed frames with a buffer of 512 render as 512 and 288.
        int n = static_cast<int>(std::min<int64_t>(owed, config.dspBufferSize));
        double stamp = static_cast<double>(mixer->renderedFrames()) / config.sampleRate;
        mixer->Render(block.data(), n, stamp);
        if (capturing) {
            int64_t room = captureLimit - static_cast<int64_t>(capture.size() / ch);
            // Past the limit, audio is still rendered and consumed but no longer kept.
            int64_t keep = std::clamp<int64_t>(room, 0, n);
            capture.insert(capture.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep * ch));
        }
        consumed += n;
        owed -= n;
    }
}

bool VirtualAudioDevice::TakeOutputChange() { return std::exchange(outputChanged, false); }

AudioOutputDevice VirtualAudioDevice::CurrentOutput() {
    // An index outside the list yields a default entry.
    if (currentDevice >= 0 && currentDevice < static_cast<int>(devices.size())) return devices[currentDevice];
    return {};
}

void VirtualAudioDevice::StartCapture(int64_t maxFrames) {
    capturing = true;
    captureLimit = std::max<int64_t>(0, maxFrames);
    capture.clear();
}

void VirtualAudioDevice::SetOutputDevices(std::vector<AudioOutputDevice> list, int current) {
    devices = std::move(list);
    currentDevice = current;
}

void VirtualAudioDevice::SwitchOutput(int index) {
    // Choosing the current output again raises no change.
    if (index == currentDevice) return;
    currentDevice = index;
    outputChanged = true;
}

}  // namespace engine
