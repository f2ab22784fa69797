/*
 * Orders the start-up so that the advertising service is initialised after the consent answer when
 * one is required.
 */
#include "online/ContextScreenManager.h"

#include "foundation/GameConfig.h"
#include "online/AdsManager.h"
#include "online/AppTrackingController.h"

namespace starcue {

ContextScreenManager& ContextScreenManager::Instance() {
    static ContextScreenManager manager;  // holds nothing of its own
    return manager;
}

void ContextScreenManager::Init() {
    if (GameConfig::IS_GDPR_ENABLE > 0) {
        // The manager is looked up when the answer arrives, not when the question is asked.
        AppTrackingController::StartTracking([](bool) { AdsManager::ins()->Init(true); });
        return;
    }
    AdsManager::ins()->Init(true);
}

}  // namespace starcue
