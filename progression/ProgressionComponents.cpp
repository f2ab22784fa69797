/*
 * Registers GameActivityCenter as a component type and gives the play's sink port a lambda that
 * returns its instance, not a pointer fetched here.
 */
#include "progression/ProgressionComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/ServicePort.h"
#include "play/PlayServices.h"
#include "progression/GameActivityCenter.h"

namespace starcue {

void RegisterProgressionComponents() {
    engine::ComponentRegistry::Register<GameActivityCenter>();
    ServicePort<IPlayActivitySink>::Provide([]() -> IPlayActivitySink* { return GameActivityCenter::Instance(); });
}

}  // namespace starcue
