/*
 * Connects the stage's types to the engine by name and its services to the layers that use them.
 * One function registers the components that prefabs may contain and provides the cosmetic choices
 * and dialog boxes through their ports. The other installs the atlas reader and registers the data
 * asset types. Both only fill registries, so they have to run before the first file or port that
 * depends on them is used.
 */
#include "stage/StageComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/prefab/DataAsset.h"
#include "engine/render/SpriteSheet.h"
#include "stage/AnimationTrigger.h"
#include "stage/Character.h"
#include "stage/CharacterOsselinKinetra.h"
#include "stage/CharacterResourceCollection.h"
#include "stage/BaseObjectListController.h"
#include "stage/CharacterConfig.h"
#include "stage/CharacterResourceCollectionController.h"
#include "stage/CharacterSelect.h"
#include "stage/ColorPicker.h"
#include "stage/CustomObjectCollectionManagerTool.h"
#include "stage/ListNoteSelect.h"
#include "stage/MapSelect.h"
#include "stage/SelectCharacterViewUI.h"
#include "stage/SwapCharacterSelect.h"
#include "stage/CustomObjectCollection.h"
#include "stage/Dialog.h"
#include "stage/DialogBoxes.h"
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

// A component is created from a file by its type name, as in {"type": "Character"}, so a new stage
// component that files mention needs its own line here. Types used only from code through
// AddComponent do not depend on a file's type name.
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
    engine::ComponentRegistry::Register<CharacterSelectCell>();
    engine::ComponentRegistry::Register<TouchEffectSelectCell>();
    engine::ComponentRegistry::Register<CustomObjectSelectCell>();
    engine::ComponentRegistry::Register<HealthBarSelectCell>();
    engine::ComponentRegistry::Register<ComboTextListController>();
    engine::ComponentRegistry::Register<CountDownStartGameListController>();
    engine::ComponentRegistry::Register<TouchEffectListController>();
    engine::ComponentRegistry::Register<CustomObjectListController>();
    engine::ComponentRegistry::Register<HealthBarListController>();
    engine::ComponentRegistry::Register<CharacterResourceCollectionController>();
    engine::ComponentRegistry::Register<ListNoteSelect>();
    engine::ComponentRegistry::Register<ColorPicker>();
    engine::ComponentRegistry::Register<SwapCharacterSelect>();
    engine::ComponentRegistry::Register<MapSelect>();
    engine::ComponentRegistry::Register<MapSelectCell>();
    engine::ComponentRegistry::Register<MapSelectCellView>();
    engine::ComponentRegistry::Register<MapSelectListLoad>();
    engine::ComponentRegistry::Register<SelectCharacterViewUI>();
    engine::ComponentRegistry::Register<CharacterVoiceButton>();
    engine::ComponentRegistry::Register<CharacterSelectionController>();
    engine::ComponentRegistry::Register<SelectCharacterController>();
    engine::ComponentRegistry::Register<ListCharacterController>();
    engine::ComponentRegistry::Register<CharacterItemUI>();
    engine::ComponentRegistry::Register<CharacterDetailUI>();
#if STARCUE_DEV_TOOLS
    // Registered only in builds with the development tools, so files meant for the game itself
    // must not contain this type.
    engine::ComponentRegistry::Register<CustomObjectCollectionManagerTool>();
#endif
    // A note theme's file uses both types: NoteThemeData on the root and NoteSpriteList on the
    // notes it refers to. Registering one without the other would leave such a file incomplete.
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
        // The object is made when the provider first runs and the same address is returned from
        // then on. Callers get a borrowed pointer and must not delete it. Because it lives until
        // the program ends, any state added to it would carry over from one engine run to the
        // next.
        static SelectedCosmeticChoices choices;  // holds nothing of its own
        return &choices;
    });
    // The play's start sequence and the tutorial lessons show their story through these.
    ServicePort<IDialogBoxes>::Provide([]() -> IDialogBoxes* {
        // Shared and borrowed in the same way as the cosmetic choices above.
        static DialogBoxes boxes;  // holds nothing of its own
        return &boxes;
    });
}

void RegisterStageAssets() {
    // The engine's sprite sheets leave the atlas format to this reader. It uses the same converter
    // as SpriteSheets, so a sheet gives the same frames whichever way it is loaded. The lambda
    // captures nothing and so has no lifetime to look after.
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
    // A collection names its records by path, as in {"resource": "characters/records/bf-a"}, and
    // these are assets too. Loading one therefore needs the record type registered above as well
    // as the collection type.
    engine::DataAssets::Register<CharacterResourceCollection>();
    engine::DataAssets::Register<ComboTextCollection>();
    engine::DataAssets::Register<CountDownStartGameCollection>();
    engine::DataAssets::Register<TouchEffectCollection>();
    engine::DataAssets::Register<CustomObjectCollection>();
    engine::DataAssets::Register<HealthBarCollection>();
    engine::DataAssets::Register<CustomObjectCollectionManager>();
    // Theme records are written inside this collection's own file, as entries with an id, so they
    // have no asset type of their own in this list.
    engine::DataAssets::Register<ListNoteResourceCollection>();
    engine::DataAssets::Register<CharacterConfig>();
}

}  // namespace starcue
