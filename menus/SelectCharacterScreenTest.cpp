// The dressing screen as built: each tab opens its own list only, filled from the packaged
// collections; the player's singer list has every packaged player singer, the note list its
// colour picker.
#include "menus/SelectCharacterScreen.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "menus/ScreenTestSupport.h"
#include "menus/UiPrefabs.h"
#include "engine/core/ComponentRegistry.h"
#include "play/LevelController.h"
#include "songs/MapData.h"
#include "stage/ListNoteSelect.h"
#include "stage/MapSelect.h"
#include "stage/SelectCharacterViewUI.h"
#include "stage/StageComponents.h"

namespace starcue {
namespace {

// Runs the screen against the real packaged resources instead of the temporary folder that the
// base fixture sets, so the expected cells depend on the packaged collections.
class SelectCharacterScreenTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        // The base has to go first: it points the resource root at its temporary folder, and the
        // next line replaces that. The component and asset kinds are registered before a test
        // builds the screen, so the packaged assets can be loaded by then.
        ScreenTest::SetUp();
        engine::Resources::SetRoot(PackagedResources());
        engine::Prefab::RegisterAssetKind();
        engine::RegisterRenderComponents();
        engine::RegisterRenderAssets();
        engine::RegisterAnimationComponents();
        engine::RegisterAnimationAssets();
        RegisterStageComponents();
        RegisterStageAssets();
        engine::ComponentRegistry::Register<MapData>();
        // savedUrl starts empty, so the swap stores the configured address here and leaves the
        // setting empty in one step. TearDown makes the same swap to put it back.
        GameConfig::TOUCH_EFFECT_CLOUD_URL.swap(savedUrl);
    }
    void TearDown() override {
        GameConfig::TOUCH_EFFECT_CLOUD_URL.swap(savedUrl);
        // Loaded assets are dropped before the base fixture resets the resource root, so none
        // carries over into the next test.
        engine::Resources::UnloadAll();
        ScreenTest::TearDown();
    }
    std::string savedUrl;  // empty while the test runs: nothing is fetched
};

TEST_F(SelectCharacterScreenTest, EachTabOpensItsOwnListFilledFromThePackagedCollections) {
    auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
    UiPrefabs::OverlayCanvas(canvas, 0);
    // The tall layout, matching the 1080 x 1920 screen of the base fixture.
    SelectCharacterViewUI* view = SelectCharacterScreen::Build(canvas->transform(), false);
    engine::Engine::RunFrames(2);
    // Three of the nine tabs stand for the rest: a singer list, the note list and one cosmetic
    // list. The keys are object names built from the English captions.
    const std::vector<std::pair<std::string, CharacterSelect*>> tabs = {
        {"TabSingers", view->listBoyfriends.get()}, {"TabNotes", view->listNotes.get()}, {"TabHealth bars", view->listHealthBars.get()}};
    for (const auto& [tab, list] : tabs) {
        canvas->transform()->Find(std::string("SelectCharacter/") + tab)->gameObject()->GetComponent<engine::Button>()->Press();
        engine::Engine::RunFrames(5);
        // The open list is checked through the whole hierarchy, since its parents must be active
        // too. For the others activeSelf is the stricter check: a tab switches off the list
        // objects themselves, not a parent.
        EXPECT_TRUE(list->gameObject()->activeInHierarchy()) << tab;
        for (const auto& [other, otherList] : tabs) {
            if (otherList != list) {
                EXPECT_FALSE(otherList->gameObject()->activeSelf()) << tab << " hides " << other;
            }
        }
        EXPECT_GE(list->Cells().size(), 3u) << tab;
    }
    // By now the health bar tab is the open one, so this also shows that a hidden list keeps its
    // cells.
    EXPECT_EQ(view->listBoyfriends->Cells().size(), 4u);
    ASSERT_TRUE(static_cast<ListNoteSelect*>(view->listNotes.get())->colorPicker);
}

TEST_F(SelectCharacterScreenTest, TheStagesTabListsTheDefaultStageAndEverySongsUsesTheStoredOneAndPreviewsAChosenOne) {
    // The stage list takes its songs from the LevelController, so one is created before the
    // screen, and its list is cleared to hold just the two songs made here.
    auto* game = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    game->listSong.clear();
    for (const char* id : {"neon-ride", "echo-lane"}) {
        Song song;
        song.id = song.songName = id;
        song.singer = "Vox";
        game->listSong.push_back(song);
    }
    // Takes "echo-lane" out of the choice while "neon-ride" keeps the default, so two songs must
    // give two cells: the default stage and one song.
    game->listSong[1].isSelectBackground = false;
    auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
    UiPrefabs::OverlayCanvas(canvas, 0);
    SelectCharacterViewUI* view = SelectCharacterScreen::Build(canvas->transform(), false);
    engine::Engine::RunFrames(2);
    canvas->transform()->Find("SelectCharacter/TabStages")->gameObject()->GetComponent<engine::Button>()->Press();
    engine::Engine::RunFrames(5);

    auto* stages = dynamic_cast<MapSelect*>(view->listMaps.get());
    ASSERT_NE(stages, nullptr);
    EXPECT_TRUE(stages->gameObject()->activeInHierarchy());
    EXPECT_FALSE(view->listBoyfriends->gameObject()->activeSelf());
    std::vector<std::string> shown;
    // The list recycles its cells, so only those now in use can be read. The comparison therefore
    // needs both stages to be within the strip, and it checks their order too.
    for (engine::CellView* cell : stages->scroller->ActiveCellViews()) {
        shown.push_back(static_cast<MapSelectCellView*>(cell)->mapSelectCell->GetName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"default-map", "neon-ride"})) << "only songs that can lend their stage";
    ASSERT_TRUE(stages->SelectedCell());
    EXPECT_EQ(stages->SelectedCell()->GetName(), "default-map") << "the stored stage is selected when the list opens";
    EXPECT_TRUE(stages->SelectedCell()->isInUse);

    // Clicks the cell directly, as its button would. Choosing a song's stage must not place it
    // yet: the Preview button appears first.
    for (engine::CellView* cell : stages->scroller->ActiveCellViews()) {
        MapSelectCell* stage = static_cast<MapSelectCellView*>(cell)->mapSelectCell.get();
        if (stage->GetName() == "neon-ride") stage->OnClick();
    }
    engine::Engine::RunFrames(5);
    ASSERT_TRUE(stages->buttonPreview->activeSelf()) << "a song's stage first shows its text";
    stages->buttonPreview->GetComponent<engine::Button>()->Press();
    engine::Engine::RunFrames(5);
    // Exactly one child: the stage that was asked for and nothing left from an earlier preview.
    // MapData is expected on the root object of that stage.
    ASSERT_EQ(stages->tCharacterShow->childCount(), 1);
    const MapData* placed = stages->tCharacterShow->GetChild(0)->gameObject()->GetComponent<MapData>();
    ASSERT_NE(placed, nullptr) << "the song's stage stands in the preview";
    EXPECT_FALSE(placed->myPlayer->gameObject()->activeSelf()) << "without its singers";
    // With the stage in place the button has done its work and must be hidden again.
    EXPECT_FALSE(stages->buttonPreview->activeSelf());
}

}  // namespace
}  // namespace starcue
