#pragma once
// The audio output devices the platform reports, each with its kind, so the game can tell a
// Bluetooth output (which lags far behind the picture) from the device's own. Asked anew on
// every call: outputs come and go while the game runs.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioOutputType { Unknown, BluetoothSco, BluetoothA2dp };

struct AudioOutput {
    std::string name;
    AudioOutputType type = AudioOutputType::Unknown;
};

class AudioOutputService {
public:
    virtual ~AudioOutputService() = default;
    // Empty when the platform gives no answer.
    virtual std::vector<AudioOutput> OutputDevices() = 0;
};

// Desktop and headless: the outputs of the engine's audio device. Desktop systems give names
// only, so a device is a Bluetooth one only when its name carries a Bluetooth audio profile as
// the system audio server writes it ("a2dp" for A2DP; "hsp", "hfp", "hands-free" for SCO). A
// device named by its product alone, even "Bluetooth Speaker", stays Unknown.
class LocalAudioOutputs final : public AudioOutputService {
public:
    std::vector<AudioOutput> OutputDevices() override;
    static AudioOutputType TypeFromName(std::string_view deviceName);
};

// Tests: the outputs are set by hand, and the questions are counted.
class ScriptedAudioOutputs final : public AudioOutputService {
public:
    std::vector<AudioOutput> OutputDevices() override {
        ++queries;
        return devices;
    }

    std::vector<AudioOutput> devices;
    int queries = 0;
};

}  // namespace engine
