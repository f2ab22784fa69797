#include "foundation/FoundationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/DataTransaction.h"
#include "foundation/NumberRunning.h"
#include "foundation/PoolItemComponent.h"
#include "foundation/RoutineFunction.h"
#include "foundation/RoutineRunner.h"
#include "foundation/UiUtil.h"

namespace starcue {

void RegisterFoundationComponents() {
    engine::ComponentRegistry::Register<DataTransaction>();
    engine::ComponentRegistry::Register<NumberRunning>();
    engine::ComponentRegistry::Register<PoolItemComponent>();
    engine::ComponentRegistry::Register<RoutineFunction>();
    engine::ComponentRegistry::Register<RoutinerInstance>();
    engine::ComponentRegistry::Register<UiUtil>();
}

}  // namespace starcue
