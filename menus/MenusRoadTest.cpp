// The road a player walks, headless with scripted taps on what is drawn: the first launch goes
// straight into the game scene; later the home screen leads to the mode select, the free-play
// list, a song's options (hard, a practice range, one advert), the game scene, and back to the
// list at the place it was left. The game and result scenes are shells until the play is built:
// the test leaves them as their buttons will.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "menus/HomeController.h"
#include "menus/ListSongController.h"
#include "menus/MenusTestSupport.h"
#include "menus/SelectMode.h"
#include "menus/SongOptionPopup.h"
#include "menus/SongUI.h"

namespace starcue {
namespace {

using testing::MakeSong;

class MenusRoadTest : public testing::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        std::vector<Song> songs;
        for (int i = 0; i < 12; ++i) songs.push_back(MakeSong("song" + std::to_string(i), 1 + i / 4, "w" + std::to_string(1 + i / 4)));
        WriteCatalogue("SongData", testing::MakeCatalogue(songs));
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        const std::filesystem::path packaged = std::filesystem::path(source ? source : ".") / "resources";
        std::filesystem::copy_file(packaged / "TextTranslator.json", resources / "TextTranslator.json");
    }
    // Leaves a shell scene (the game and result scenes for now) as its button would.
    void LeaveShellFor(const std::string& scene) {
        Controller()->LoadScene(scene);
        engine::Engine::RunFor(1.0);
        ASSERT_EQ(Active(), scene);
    }
    ListSongController* List() {
        engine::GameObject* panel = engine::GameObject::Find("FreePlay");
        return panel ? panel->GetComponentInChildren<ListSongController>() : nullptr;
    }
    // Types into a field: a tap focuses it, then the keyboard's text.
    void TypeInto(const std::string& field, const std::string& text) {
        Tap(field);
        script->Queue(engine::ScriptedInputSource::Frame{}.Type(text));
        engine::Engine::RunFrames(1);
    }
};

TEST_F(MenusRoadTest, FromTheFirstLaunchThroughTheMenusToAPlayAndBackToTheListWhereItWasLeft) {
    // First launch: the start-up opens the game scene with the game state's song.
    engine::SceneManager::LoadScene(SceneController::SCENE_HOME());
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(PrefsStore::GetPlayCount(), 1);
    EXPECT_FALSE(loading.visible);
    Tap("TapText");
    ASSERT_EQ(Active(), "Game");
    EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "song0");
    LeaveShellFor(SceneController::SCENE_GAME_RESULT());
    LeaveShellFor(SceneController::SCENE_HOME());

    // Home again in the same process: no second count; the tap leads to the mode select.
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(PrefsStore::GetPlayCount(), 1);
    Tap("TapText");
    ASSERT_EQ(Active(), "ModeSelect4");

    Tap("FreePlayButton");
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Store().GetString("ModeSelect4subScene", ""), "FreePlay");
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::FreePlay);
    ListSongController* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listSongs.size(), 12u);

    // The player scrolls down the list, then opens a song's options.
    const engine::Rect songs = DrawnBox(*list->scroller->ActiveCellViews().at(1)->transform()->Find("Background")->gameObject());
    ASSERT_GT(songs.width, 0.f);
    const engine::Vector2 from = songs.center();
    for (int step = 0; step <= 6; ++step) {
        script->Queue(engine::ScriptedInputSource::Frame{}.Finger(1, from + engine::Vector2{0, 60.f * static_cast<float>(step)}));
    }
    script->Queue(engine::ScriptedInputSource::Frame{});
    engine::Engine::RunFor(1.5);  // the drag, and the glide after it
    const float leftAt = list->scroller->ScrollPosition();
    ASSERT_GT(leftAt, 0.f);
    SongUI* row = nullptr;
    for (engine::CellView* cell : list->scroller->ActiveCellViews()) {
        auto* song = dynamic_cast<SongUI*>(cell);
        if (song && song->songID == "song4") row = song;
    }
    ASSERT_NE(row, nullptr) << "song4 is in view";
    Tap(*row->songOption);
    SongOptionPopup* popup = SongOptionPopup::ins();
    ASSERT_TRUE(popup->container->activeSelf());

    // Hard, a practice range from second 10 to 40: the options want one advert.
    Tap("Next");  // the popup's difficulty arrow, drawn above the list
    EXPECT_EQ(popup->selectMode->currentDifficultMode, GameDifficulty::hard);
    TypeInto("StartTime", "10");
    TypeInto("EndTime", "40");
    EXPECT_EQ(popup->startTime->text(), "10");
    EXPECT_EQ(popup->endTime->text(), "40");
    ASSERT_TRUE(popup->buttonPlayByAds->activeSelf());
    Tap("PlayWithAd");
    engine::Engine::RunFor(1.0);
    ASSERT_EQ(Active(), "Game");
    LevelController* level = LevelController::ins();
    EXPECT_EQ(level->GetCurrentSong()->id, "song4");
    EXPECT_EQ(level->gameDifficultMode, GameDifficulty::hard);
    EXPECT_EQ(level->startTimeCustom, 10);
    EXPECT_EQ(level->endTimeCustom, 40);
    EXPECT_TRUE(level->isCustomSong);
    EXPECT_EQ(Store().GetInt("SongOption-FreePlay-song4", 0), 1);
    EXPECT_EQ(adverts.rewardedShown, 1);
    EXPECT_EQ(adverts.interstitials, 1) << "the difficulty change offered one; the play gate none at one launch";

    // The play ends in its result scene, whose list button goes back to the song list.
    LeaveShellFor(SceneController::SCENE_GAME_RESULT());
    LeaveShellFor(LevelController::GetSceneSongListName(GameMode::FreePlay, ""));
    engine::Engine::RunFrames(3);
    list = List();
    ASSERT_NE(list, nullptr) << "the free-play panel reopens";
    EXPECT_FLOAT_EQ(list->scroller->ScrollPosition(), leftAt) << "at the place it was left";
    EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
}

}  // namespace
}  // namespace starcue
