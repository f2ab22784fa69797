#include "stage/StageComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/prefab/DataAsset.h"
#include "engine/render/SpriteSheet.h"
#include "stage/AnimationTrigger.h"
#include "stage/Character.h"
#include "stage/CharacterOsselinKinetra.h"
#include "stage/CharacterResourceCollection.h"
#include "stage/CharacterSelect.h"
#include "stage/CustomObjectCollection.h"
#include "stage/Dialog.h"
#include "stage/EchoFX.h"
#include "stage/EntityAnimation.h"
#include "stage/ListNoteResourceCollection.h"
#include "stage/NoteThemeData.h"
#include "stage/PlayerProperty.h"
#include "foundation/ServicePort.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCosmeticChoices.h"
#include "stage/SelectedCustomObjectResource.h"
#include "stage/SelectedNoteResource.h"
#include "stage/VynSpriteConverter.h"

namespace starcue {

void RegisterStageComponents() {
    engine::ComponentRegistry::Register<Character>();
    engine::ComponentRegistry::Register<CharacterOsselinKinetra>();
    engine::ComponentRegistry::Register<CharacterSelect>();
    engine::ComponentRegistry::Register<VynSpriteConverter>();
    engine::ComponentRegistry::Register<Dialog>();
    engine::ComponentRegistry::Register<AnimationTrigger>();
    engine::ComponentRegistry::Register<AnimationTick>();
    engine::ComponentRegistry::Register<AnimationClipTrigger>();
    engine::ComponentRegistry::Register<AnimationController>();
    engine::ComponentRegistry::Register<EchoFX>();
    engine::ComponentRegistry::Register<EntityAnimation>();
    engine::ComponentRegistry::Register<PlayerProperty>();
    engine::ComponentRegistry::Register<CharacterDialog>();
    engine::ComponentRegistry::Register<NoteThemeData>();
    engine::ComponentRegistry::Register<NoteSpriteList>();
    engine::ComponentRegistry::Register<SelectedCharacterResource>();
    engine::ComponentRegistry::Register<SelectedNoteResource>();
    engine::ComponentRegistry::Register<SelectedTouchEffectResource>();
    engine::ComponentRegistry::Register<SelectedHealthBarResource>();
    engine::ComponentRegistry::Register<SelectedComboTextResource>();
    engine::ComponentRegistry::Register<SelectedCountDownStartGameResource>();
    // The play's level loading dresses the stage with the player's choices.
    ServicePort<ICosmeticChoices>::Provide([]() -> ICosmeticChoices* {
        static SelectedCosmeticChoices choices;  // holds nothing of its own
        return &choices;
    });
}

void RegisterStageAssets() {
    engine::SpriteSheet::SetAtlasReader(
        [](const std::shared_ptr<engine::Texture>& picture, std::string_view atlasText, std::string_view source) {
            return VynSpriteConverter::ConvertFrames(picture, atlasText, source);
        });
    // The cosmetic records and collections are ".asset" files.
    engine::DataAssets::Register<CharacterResource>();
    engine::DataAssets::Register<EmptyCharacterResource>();
    engine::DataAssets::Register<CustomObjectResource>();
    engine::DataAssets::Register<ComboTextResource>();
    engine::DataAssets::Register<CountDownStartGameResource>();
    engine::DataAssets::Register<TouchEffectResource>();
    engine::DataAssets::Register<CharacterResourceCollection>();
    engine::DataAssets::Register<ComboTextCollection>();
    engine::DataAssets::Register<CountDownStartGameCollection>();
    engine::DataAssets::Register<TouchEffectCollection>();
    engine::DataAssets::Register<CustomObjectCollection>();
    engine::DataAssets::Register<HealthBarCollection>();
    engine::DataAssets::Register<CustomObjectCollectionManager>();
    engine::DataAssets::Register<ListNoteResourceCollection>();
}

}  // namespace starcue
