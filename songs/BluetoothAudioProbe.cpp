/*
 * The device list is fetched from the service on each call, and any_of over an empty list is
 * false, which covers a platform without outputs.
 */
#include "songs/BluetoothAudioProbe.h"

#include <algorithm>

#include "engine/services/Services.h"

namespace starcue {

bool BluetoothAudioProbe::IsBluetoothOutputConnected() {
    const std::vector<engine::AudioOutput> outputs = engine::Services::audioOutputs().OutputDevices();
    return std::any_of(outputs.begin(), outputs.end(), [](const engine::AudioOutput& output) {
        return output.type == engine::AudioOutputType::BluetoothSco || output.type == engine::AudioOutputType::BluetoothA2dp;
    });
}

}  // namespace starcue
