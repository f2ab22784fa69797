#pragma once
// Whether a Bluetooth output (SCO or A2DP) is connected, as the platform's audio outputs say
// now. Nothing is cached: headphones are paired and unpaired while the game runs.
namespace starcue {

class BluetoothAudioProbe {
public:
    BluetoothAudioProbe() = delete;

    // False when no output is a Bluetooth one, or the platform gives no outputs at all.
    static bool IsBluetoothOutputConnected();
};

}  // namespace starcue
