#include "stage/StageComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "stage/Character.h"
#include "stage/CharacterOsselinKinetra.h"
#include "stage/CharacterSelect.h"
#include "stage/Dialog.h"
#include "stage/VynSpriteConverter.h"

namespace starcue {

void RegisterStageComponents() {
    engine::ComponentRegistry::Register<Character>();
    engine::ComponentRegistry::Register<CharacterOsselinKinetra>();
    engine::ComponentRegistry::Register<CharacterSelect>();
    engine::ComponentRegistry::Register<VynSpriteConverter>();
    engine::ComponentRegistry::Register<Dialog>();
}

}  // namespace starcue
