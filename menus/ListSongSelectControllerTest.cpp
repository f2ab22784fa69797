// The dressing screen's song page: the default entry first, the row in use clicked once when the
// list first shows, locked rows offering the free advert unlock and never coins, and the choice
// stored for the next play.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "menus/ListSongSelectController.h"
#include "play/LevelController.h"
#include "menus/MenusTestSupport.h"
#include "menus/UiPrefabs.h"

namespace starcue {
namespace {

using testing::MakeSong;

class ListSongSelectTest : public testing::MenusTest {
protected:
    void SetUp() override {
        // The base set-up registers the components and scenes that the rest of this method uses,
        // so it has to run first.
        MenusTest::SetUp();
        icon = engine::Sprite::FromTexture(engine::Texture::Create(8, 8, engine::Color::white()));
        // The catalogue must be on disk before OpenModeSelect, which loads the song list. Its
        // three songs and the default entry give the four rows the first test counts.
        WriteCatalogue("SongData", testing::MakeCatalogue({MakeSong("first", 1, "w1"), MakeSong("second", 1, "w1"), MakeSong("third", 2, "w2")}));
        OpenModeSelect();  // the game state, with its song list
        // The song list in memory carries the loaded pictures.
        LevelController::ins()->listSong.front().opCharacterIcon = icon;
    }
    // The list as the dressing screen holds it: a scroll list of rows, the action buttons and
    // the chosen item's name and description.
    ListSongSelectController* BuildList() {
        auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        UiPrefabs::OverlayCanvas(canvas, 0);
        engine::GameObject* root = UiPrefabs::Stretch("ListSongs", canvas->transform());
        // Kept inactive while its components are added and their references assigned, and switched
        // on only at the end, so the list does not start with an empty scroller, cell view or
        // button.
        root->SetActive(false);
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        scroll->content = UiPrefabs::Rect("Content", root->transform(), {0.5f, 1.f}, {0, 0}, {0, 0})->rectTransform();
        auto* list = root->AddComponent<ListSongSelectController>();
        list->scroller = root->AddComponent<engine::RecyclingList>();
        // This prefix goes in front of the stored keys, which is why the second test reads its
        // choice back from "SONG-InUseCharacter".
        list->selectId = "SONG-";
        list->listSpriteDefault = {SongSelectCell::kDefaultSongId};
        engine::GameObject* templates = engine::GameObject::Create("Templates", canvas->transform(), engine::TransformKind::Rect);
        // The inactive parent keeps the template row off the screen; it only serves as the pattern
        // the list gets as cellView.
        templates->SetActive(false);
        // The height of 280 equals ListSongSelectController::kRowHeight; change both together.
        engine::GameObject* row = UiPrefabs::Rect("SongRow", templates->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 280});
        auto* view = row->AddComponent<SongSelectCellView>();
        auto* cell = row->AddComponent<SongSelectCell>();
        // Both components sit on the same row object, and Row() below reaches the cell through
        // this link.
        view->songSelectCell = cell;
        cell->image = UiPrefabs::Panel("Icon", row->transform(), {-400, 0}, {120, 120}, engine::Color::white());
        cell->text = UiPrefabs::Label("Text", row->transform(), "", {100, 0}, {700, 240}, 40);
        // Each pair holds the address of one of the cell's fields and an object name, so assigning
        // through the pointer fills the cell itself.
        for (auto [field, name] : {std::pair{&cell->gLock, "Lock"}, std::pair{&cell->gSelect, "Select"}, std::pair{&cell->gInUse, "InUseMark"}}) {
            *field = UiPrefabs::Rect(name, row->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        }
        list->cellView = view;
        // The label is created empty, so the "FREE" that the second test reads can only have been
        // written by the list's own code.
        engine::Button* advert = UiPrefabs::Button("UnlockAds", canvas->transform(), "", {0, -700}, {300, 100}, UiPrefabs::kButtonColor);
        UiPrefabs::Rect("InUse", advert->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        list->gButtonUnlockAds = advert->gameObject();
        // A bare rect is enough here and for the use button, because the tests look only at
        // whether they are active.
        list->gButtonUnlockCoin = UiPrefabs::Rect("UnlockCoin", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        list->gButtonUse = UiPrefabs::Rect("Use", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        list->tName = UiPrefabs::Label("Name", canvas->transform(), "", {0, 800}, {900, 80}, 40);
        list->tDescription = UiPrefabs::Label("Description", canvas->transform(), "", {0, 700}, {900, 80}, 40);
        root->SetActive(true);
        // Frames have to pass after activation before the list has started and its rows exist for
        // Row() to find.
        engine::Engine::RunFrames(3);
        return list;
    }
    // Looks only through the rows the scroller holds at the moment, so the answer is null for an
    // unknown id and also for a song scrolled out of view. Rows are recycled, so look a row up
    // again by id after a refresh instead of keeping the pointer.
    static SongSelectCell* Row(ListSongSelectController* list, const std::string& id) {
        for (engine::CellView* view : list->scroller->ActiveCellViews()) {
            auto* row = dynamic_cast<SongSelectCellView*>(view);
            if (row && row->songSelectCell->GetName() == id) return row->songSelectCell.get();
        }
        return nullptr;
    }

    // Given to the first song in SetUp and compared by pointer in the first test, which shows that
    // the default entry borrows that very sprite.
    std::shared_ptr<engine::Sprite> icon;
};

TEST_F(ListSongSelectTest, TheDefaultEntryComesFirstWithTheFirstSongsPicturesAndIsInUseAtFirst) {
    ListSongSelectController* list = BuildList();
    // Three catalogue songs plus the default entry.
    ASSERT_EQ(list->songs.size(), 4u);
    EXPECT_EQ(list->songs.front().id, "default-song");
    EXPECT_EQ(list->songs.front().songName, "Default Song");
    SongSelectCell* keep = Row(list, "default-song");
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->sprite, icon);
    EXPECT_TRUE(keep->isInUse);
    EXPECT_TRUE(keep->isSelect) << "clicked once when the list first shows";
    EXPECT_EQ(list->tDescription->text, "Use default song!");
    EXPECT_FALSE(list->gButtonUse->activeSelf()) << "already in use";
    EXPECT_EQ(Row(list, "second")->text->text, "Week 0\n---------\nSong second");
}

TEST_F(ListSongSelectTest, ALockedSongOffersTheFreeAdvertAndItsUnlockLendsItsMusicToTheNextPlay) {
    ListSongSelectController* list = BuildList();
    SongSelectCell* third = Row(list, "third");
    ASSERT_NE(third, nullptr);
    third->OnClick();
    // The preview runs as a routine, so the buttons and the description are read only after some
    // frames.
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(third->isLock);
    EXPECT_TRUE(list->gButtonUnlockAds->activeSelf());
    EXPECT_EQ(list->gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)->text, "FREE");
    EXPECT_FALSE(list->gButtonUnlockCoin->activeSelf()) << "songs have no coin price";
    EXPECT_NE(list->tDescription->text.find("<color=#FF9800>Song third</color>"), std::string::npos) << list->tDescription->text;

    // The fixture's adverts are set to Watched unless a test changes them, so a reward callback
    // fires inside the request and no advert has to be closed.
    list->OnPreviewUnlockWithAds();
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(PrefsStore::IsCharacterUnlockedFor("SONG-", "third"));
    // The unlock also puts the song in use; no second click is made here.
    EXPECT_EQ(Store().GetString("SONG-InUseCharacter", ""), "third");
    EXPECT_TRUE(Row(list, "third")->isInUse);
    EXPECT_FALSE(Row(list, "default-song")->isInUse);
}

}  // namespace
}  // namespace starcue
