#pragma once
// Whether the device reaches a check address: a one-off check with a callback (asked before a
// song starts when GameConfig::MUST_CHECK_NETWORK_BEFORE_PLAY_SONG is 1) and a periodic ping
// that keeps `isConnected` and stops after `checkNetworkCount` failures in a row. A fetch fails
// on a network failure, a time-out or a status of 400 or above. Fetches run on this component,
// so they end unanswered when it is disabled or destroyed. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace starcue {

class NetworkConnectionStatus final : public engine::Component {
    ENGINE_COMPONENT(NetworkConnectionStatus)

public:
    // The instance that started last; none before.
    static NetworkConnectionStatus* ins();

    // One fetch of checkNetworkURL; `callback(reached)` once it finished. Leaves the periodic
    // state alone.
    void checkNetwork(std::function<void(bool)> callback);
    void SetActive(bool active) { isChecking = active; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    bool isChecking = false;  // the periodic ping runs
    bool isConnected = true;
    std::string checkNetworkURL;
    float currentTime = 0;       // seconds since the last ping started
    float checkNetworkTime = 0;  // seconds between pings
    int numberError = 0;         // failed pings in a row; not reset when the ping stops
    int checkNetworkCount = 0;
    bool activeOnEnable = false;

private:
    engine::Routine Fetch(std::function<void(bool)> done);
    void OnPinged(bool reached);
};

}  // namespace starcue
