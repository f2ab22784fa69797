/*
 * Both the one-off check and the periodic ping go through Fetch; they differ in who receives the
 * answer. Update times the pings and OnPinged turns their results into isConnected, while
 * checkNetwork hands its result straight to the caller.
 */
#include "online/NetworkConnectionStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/HttpRequestSender.h"
#include "foundation/RequestResult.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

NetworkConnectionStatus* NetworkConnectionStatus::ins() {
    return singleton_detail::InstanceOf<NetworkConnectionStatus>().get();
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
    StartCoroutine(Fetch([callback = std::move(callback)](bool reached) {
        if (callback) callback(reached);
    }));
}

void NetworkConnectionStatus::OnEnable() {
    // Only ever switches the ping on; a ping started through SetActive survives a re-enable.
    if (activeOnEnable) isChecking = true;
}

void NetworkConnectionStatus::Start() { singleton_detail::InstanceOf<NetworkConnectionStatus>().Reset(this); }

void NetworkConnectionStatus::Update() {
    if (!isChecking) return;
    currentTime += engine::Time::deltaTime();
    if (currentTime <= checkNetworkTime) return;
    // On schedule, also while an earlier ping is still waiting for its answer.
    currentTime = 0;
    engine::Ref<NetworkConnectionStatus> self(this);
    StartCoroutine(Fetch([self](bool reached) {
        if (self) self->OnPinged(reached);
    }));
}

void NetworkConnectionStatus::OnPinged(bool reached) {
    // With checkNetworkCount 3, failures one and two leave isConnected true and the third clears
    // it and stops the ping. The count stays at 3, so after SetActive(true) one more failure stops
    // it again, while a success resets it to 0.
    numberError = reached ? 0 : numberError + 1;
    if (numberError < checkNetworkCount) {
        isConnected = true;
        return;
    }
    isConnected = false;
    engine::Log::Warning("CHECKED NETWORK ERROR :: PING URL " + checkNetworkURL);
    isChecking = false;
}

engine::Routine NetworkConnectionStatus::Fetch(std::function<void(bool)> done) {
    // The sender lives in the routine's frame, so it lasts as long as the request.
    HttpRequestSender sender;
    engine::Routine get = sender.Get(checkNetworkURL);
    bool reached = false;
    while (get.MoveNext()) {
        // Only a response result counts as reached; if the request ends without one, the answer is
        // false.
        if (get.Current().As<HttpResponseResult>()) reached = true;
        co_yield get.TakeCurrent();
    }
    done(reached);
}

void NetworkConnectionStatus::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("checkNetworkURL", checkNetworkURL);
    r.Field("checkNetworkTime", checkNetworkTime);
    r.Field("checkNetworkCount", checkNetworkCount);
    r.Field("activeOnEnable", activeOnEnable);
}

}  // namespace starcue
