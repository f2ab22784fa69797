#include "play/PreGameOverController.h"

#include "foundation/SingletonSlot.h"
#include "play/BoxBase.h"

namespace starcue {

PreGameOverController* PreGameOverController::Instance() {
    return singleton_detail::InstanceOf<PreGameOverController>().get();
}

void PreGameOverController::Awake() { singleton_detail::InstanceOf<PreGameOverController>() = this; }

void PreGameOverController::OnDestroy() {
    auto& slot = singleton_detail::InstanceOf<PreGameOverController>();
    if (slot.get() == this) slot.Reset();
}

void PreGameOverController::PreGameOver(std::function<void()> endAction) {
    if (endAction) endAction();
}

}  // namespace starcue
