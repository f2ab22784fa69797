#pragma once
// Where mixed audio goes. A device pulls blocks from the mixer (on its own thread or, for the
// virtual device, on the main thread) and keeps the timeline in which the mixer stamps what it
// publishes, so the main thread can tell what has been heard by now.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SourceMixer;

struct AudioConfiguration {
    int sampleRate = 48000;
    int dspBufferSize = 1024;  // frames per block
    int speakerChannels = 2;   // 1 or 2
};

struct AudioOutputDevice {
    std::string name;
    bool isBluetooth = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts pulling from `mixer`. False (logged) when the output cannot be opened.
    virtual bool Open(std::shared_ptr<SourceMixer> mixer, const AudioConfiguration& wanted) = 0;
    virtual void Close() = 0;
    virtual AudioConfiguration configuration() const = 0;

    // Seconds in the device's timeline, the one the mixer's publications are stamped in.
    virtual double Now() = 0;
    // Main thread, at the start of every frame.
    virtual void Update() {}
    // True once after the output device changed (plugged, unplugged, switched).
    virtual bool TakeOutputChange() { return false; }

    virtual std::vector<AudioOutputDevice> OutputDevices() = 0;
    virtual AudioOutputDevice CurrentOutput() = 0;
    virtual const char* kind() const = 0;
};

// Whether a device name looks like a Bluetooth output. Linux gives no device type through SDL,
// so this looks for the words system audio servers put in such names ("Bluetooth", "BlueZ",
// "A2DP", "hands-free", "headset unit"); a Bluetooth device named only by its product name
// ("WH-1000XM4") is not recognised.
bool LooksLikeBluetooth(std::string_view deviceName);

}  // namespace engine
