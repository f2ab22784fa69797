/*
 * Registers the foundation's component types with the engine's ComponentRegistry, one call per
 * type, in a single function that takes nothing and returns nothing. The type is passed as a
 * template argument, so the headers above must declare every class listed here.
 */
#include "foundation/FoundationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/AutoSetMainCamera.h"
#include "foundation/BaseObjectEnableCondition.h"
#include "foundation/ButtonTrigger.h"
#include "foundation/ChangeMaterialColor.h"
#include "foundation/ColliderDetector.h"
#include "foundation/LogicTrigger.h"
#include "foundation/MovingLoop.h"
#include "foundation/RandomEnable.h"
#include "foundation/RotationLoop.h"
#include "foundation/UIColliderDetector.h"
#include "foundation/WorldObjectPositionController.h"
#include "foundation/DataTransaction.h"
#include "foundation/NumberRunning.h"
#include "foundation/PoolItemComponent.h"
#include "foundation/RoutineFunction.h"
#include "foundation/RoutineRunner.h"
#include "foundation/UiUtil.h"

namespace starcue {

// The calls pass no name text, just the type. A new foundation component that prefabs or scenes
// refer to needs its own line here along with its header above. Some class names are spelled
// unusually, such as RoutinerInstance and MovingLopUI; the entries must match the declared classes
// letter for letter, and a renamed class has to be changed here too.
void RegisterFoundationComponents() {
    engine::ComponentRegistry::Register<DataTransaction>();
    engine::ComponentRegistry::Register<ObjectEnableByGameModeCondition>();
    engine::ComponentRegistry::Register<NumberRunning>();
    engine::ComponentRegistry::Register<PoolItemComponent>();
    engine::ComponentRegistry::Register<RoutineFunction>();
    engine::ComponentRegistry::Register<RoutinerInstance>();
    engine::ComponentRegistry::Register<UiUtil>();
    engine::ComponentRegistry::Register<DoTrigger>();
    engine::ComponentRegistry::Register<LogicTrigger>();
    engine::ComponentRegistry::Register<DifficultyTrigger>();
    engine::ComponentRegistry::Register<ButtonTrigger>();
    engine::ComponentRegistry::Register<RandomEnable>();
    engine::ComponentRegistry::Register<ColliderDetector>();
    engine::ComponentRegistry::Register<UIColliderDetector>();
    engine::ComponentRegistry::Register<UIColliderDetectorManager>();
    engine::ComponentRegistry::Register<MovingLoop>();
    engine::ComponentRegistry::Register<MovingLopUI>();
    engine::ComponentRegistry::Register<RotationLoop>();
    engine::ComponentRegistry::Register<WorldObjectPositionController>();
    engine::ComponentRegistry::Register<ChangeMaterialColor>();
    engine::ComponentRegistry::Register<AutoSetMainCamera>();
}

}  // namespace starcue
