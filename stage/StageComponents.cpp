#include "stage/StageComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "stage/Character.h"
#include "stage/CharacterOsselinKinetra.h"
#include "stage/CharacterSelect.h"
#include "stage/Dialog.h"
#include "stage/VynSpriteConverter.h"

namespace starcue {

void RegisterStageComponents() {
    // The renderer library registers none of its own; singers and stage art need it by name.
    engine::ComponentRegistry::Register<engine::SpriteRenderer>();
    engine::ComponentRegistry::Register<Character>();
    engine::ComponentRegistry::Register<CharacterOsselinKinetra>();
    engine::ComponentRegistry::Register<CharacterSelect>();
    engine::ComponentRegistry::Register<VynSpriteConverter>();
    engine::ComponentRegistry::Register<Dialog>();
}

}  // namespace starcue
