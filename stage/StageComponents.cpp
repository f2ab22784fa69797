#include "stage/StageComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteSheet.h"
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

void RegisterStageAssets() {
    engine::SpriteSheet::SetAtlasReader(
        [](const std::shared_ptr<engine::Texture>& picture, std::string_view atlasText, std::string_view source) {
            return VynSpriteConverter::ConvertFrames(picture, atlasText, source);
        });
}

}  // namespace starcue
