/*
 * Lists the output devices afresh from AudioSettings on each call and derives the kind of each
 * from its name alone, by searching for Bluetooth profile marks.
 */
#include "engine/services/AudioOutputService.h"

#include <algorithm>

#include "engine/audio/AudioSettings.h"
#include "engine/core/AsciiText.h"

namespace engine {

std::vector<AudioOutput> LocalAudioOutputs::OutputDevices() {
    std::vector<AudioOutput> list;
    for (const AudioOutputDevice& device : AudioSettings::GetOutputDevices()) {
        list.push_back({device.name, TypeFromName(device.name)});
    }
    return list;
}

AudioOutputType LocalAudioOutputs::TypeFromName(std::string_view deviceName) {
    const std::string lower = ToLowerAscii(deviceName);
    auto has = [&lower](std::string_view word) { return lower.find(word) != std::string::npos; };
    // Tested before the SCO marks, so a name that carries both, such as "A2DP/HFP", counts as
    // A2DP.
    if (has("a2dp")) return AudioOutputType::BluetoothA2dp;
    static constexpr std::string_view kScoMarks[] = {"hsp", "hfp", "hands-free", "handsfree"};
    if (std::any_of(std::begin(kScoMarks), std::end(kScoMarks), has)) return AudioOutputType::BluetoothSco;
    return AudioOutputType::Unknown;
}

}  // namespace engine
