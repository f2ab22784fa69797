#pragma once
// The audio output as the game sees it: sample rate, the dsp clock that scheduled playback
// counts in, the output devices, and a notice when the output configuration changes (a device
// plugged or unplugged, or a Reset). Headless runs use the virtual device; the desktop build
// installs the SDL device at start-up with SetDevice.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSettings {
public:
    static int outputSampleRate();
    // Seconds of audio the output has been handed; PlayScheduled and SetScheduledEndTime count in it.
    static double dspTime();

    static AudioConfiguration GetConfiguration();
    // Reopens the output with `config`; raises the notice with false. False when it cannot.
    static bool Reset(const AudioConfiguration& config);

    // Raised on the main thread, at the start of a frame; the argument is true when the output
    // device itself changed.
    static Event<bool>& OnAudioConfigurationChanged();

    static std::vector<AudioOutputDevice> GetOutputDevices();
    static AudioOutputDevice GetCurrentOutputDevice();
    static bool IsBluetoothOutput() { return GetCurrentOutputDevice().isBluetooth; }

    // The output for this world; falls back to the virtual device when it cannot be opened.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    static AudioDevice& device();
    // The platform's event loop saw a device appear or disappear.
    static void NotifyOutputDevicesChanged();
};

}  // namespace engine
