// The song options popup on the free-play list: defaults play at once, any option asks for one
// advert per song and mode, the choices reach the game state, and the way back to the story.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "menus/ListSongController.h"
#include "menus/MenusTestSupport.h"
#include "menus/ModeSelectController.h"
#include "menus/SelectMode.h"
#include "menus/SongOptionPopup.h"
#include "menus/SongUI.h"

namespace starcue {
namespace {

using testing::MakeSong;

// Drives the popup through the real mode select scene, with adverts and toasts replaced by
// scripted ones from the fixture. OpenOptions goes to the free-play list and clicks the option
// button of one row; the tests then call the popup's handlers directly and let the engine run for
// the scene change. Results are read from the buttons, LevelController, PrefsStore and the active
// scene. The catalogue must be written in SetUp, before a test opens the list that shows it.
class SongOptionPopupTest : public testing::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        WriteCatalogue("SongData", testing::MakeCatalogue({MakeSong("s0", 1, "w1"), MakeSong("s1", 2, "w2")}));
    }
    // The popup opened from a song's row of the free-play list.
    SongOptionPopup* OpenOptions(const std::string& id) {
        OpenModeSelect();
        Find<ModeSelectController>()->OnClickFreePlay();
        // The rows are searched for only after a few frames, as FindObjectsOfType can return just
        // those that exist by then.
        engine::Engine::RunFrames(3);
        for (SongUI* row : engine::FindObjectsOfType<SongUI>()) {
            if (row->songID == id) row->OnClickCustomSongOptionPopup();
        }
        SongOptionPopup* popup = SongOptionPopup::ins();
        EXPECT_TRUE(popup && popup->container->activeSelf());
        return popup;
    }
    static bool PlainPlay(const SongOptionPopup* popup) {
        // Both buttons are tested, so a state with both visible or both hidden does not pass as
        // free play.
        return popup->buttonPlay->activeSelf() && !popup->buttonPlayByAds->activeSelf();
    }
    void PlayAndLoad(SongOptionPopup* popup) {
        popup->Play();
        // Play only starts the departure; the wait and the scene load happen in coroutines, which
        // need engine time to finish.
        engine::Engine::RunFor(0.5);
    }
};

TEST_F(SongOptionPopupTest, UntouchedOptionsPlayAtOnceWithTheDefaults) {
    SongOptionPopup* popup = OpenOptions("s1");
    EXPECT_TRUE(PlainPlay(popup));
    EXPECT_EQ(popup->guideText->text, "");
    PlayAndLoad(popup);
    LevelController* level = LevelController::ins();
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(level->GetCurrentSong()->id, "s1");
    EXPECT_EQ(level->gameMode, GameMode::FreePlay);
    EXPECT_EQ(level->gameDifficultMode, GameDifficulty::normal);
    EXPECT_FALSE(level->isSwapCharacter);
    EXPECT_FALSE(level->isBotPlay);
    EXPECT_FALSE(level->isCustomSong);
    EXPECT_EQ(level->startTimeCustom, 0);
    EXPECT_EQ(level->endTimeCustom, 0);
}

TEST_F(SongOptionPopupTest, AnyOptionOffItsDefaultAsksForAnAdvert) {
    const std::function<void(SongOptionPopup*)> options[] = {
        [](SongOptionPopup* p) { p->OnSelectCharacter2(); },
        [](SongOptionPopup* p) { p->OnSelectNoteUp(); },
        [](SongOptionPopup* p) { p->OnSelectBotPlay(); },
        [](SongOptionPopup* p) { p->selectMode->NextMode(); },      // hard
        [](SongOptionPopup* p) { p->selectMode->PreviousMode(); },  // easy
        [](SongOptionPopup* p) { p->startTime->SetText("12"); },
        [](SongOptionPopup* p) { p->endTime->SetText("40"); },
    };
    SongOptionPopup* popup = OpenOptions("s0");
    for (size_t i = 0; i < std::size(options); ++i) {
        // Going back to the defaults before each entry makes a failure belong to that one option.
        // The assertion after it proves that the reset really returned to free play, without which
        // the later check would say nothing.
        popup->OnResetAll();
        ASSERT_TRUE(PlainPlay(popup)) << i;
        options[i](popup);
        EXPECT_FALSE(PlainPlay(popup)) << "option " << i;
        EXPECT_EQ(popup->guideText->text, "Watch an ads to unlock all feature!") << i;
    }
}

TEST_F(SongOptionPopupTest, HardWithAPracticeRangeReachesTheGameStateAndTheAdvertUnlocksThatSongInThatMode) {
    SongOptionPopup* popup = OpenOptions("s1");
    popup->selectMode->NextMode();
    popup->startTime->SetText("30");
    // The end lies before the start on purpose, to show that the popup passes both numbers on
    // without reordering or dropping them.
    popup->endTime->SetText("20");
    popup->OnSelectBotPlay();
    // The fixture's adverts grant the reward unless a test scripts a failure, so this call leads
    // on to OnAdWatchedForOptions and from there to Play.
    popup->PlayWithAds();
    engine::Engine::RunFor(0.5);
    LevelController* level = LevelController::ins();
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(level->gameDifficultMode, GameDifficulty::hard);
    EXPECT_EQ(level->startTimeCustom, 30);
    EXPECT_EQ(level->endTimeCustom, 20) << "stored as typed; the music clock keeps the song's end, 20 not being after 30";
    EXPECT_TRUE(level->isBotPlay);
    EXPECT_TRUE(level->isCustomSong);
    EXPECT_TRUE(PrefsStore::IsSongOptionOn(GameMode::FreePlay, "s1"));
    EXPECT_EQ(PrefsStore::GetAdsWatchedForSong(GameMode::FreePlay, "s1"), 1) << "counts towards the song's advert unlock";

    // Opening the popup again resets its choices but not the stored unlock, so a non-default
    // option can now be picked and still leave the plain button visible.
    popup = OpenOptions("s1");
    popup->OnSelectNoteUp();
    EXPECT_TRUE(PlainPlay(popup)) << "unlocked for good in FreePlay";
    // Show is called directly to change the mode, and later the song, without another trip through
    // the list. It resets the options each time, so note-up has to be chosen again before each
    // check.
    popup->Show(*LevelController::ins()->GetSong("s1"), GameMode::PracticeFreePlay);
    popup->OnSelectNoteUp();
    EXPECT_FALSE(PlainPlay(popup)) << "another mode asks again";
    popup->Show(*LevelController::ins()->GetSong("s0"), GameMode::FreePlay);
    popup->OnSelectNoteUp();
    EXPECT_FALSE(PlainPlay(popup)) << "another song asks again";
}

TEST_F(SongOptionPopupTest, AFailedAdvertKeepsTheOptionsLockedAndSaysSo) {
    // The failure must be scripted before PlayWithAds asks for the advert.
    adverts.rewarded = testing::ScriptedAdverts::Rewarded::Fails;
    SongOptionPopup* popup = OpenOptions("s0");
    popup->OnSelectCharacter2();
    popup->PlayWithAds();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(toasts.shown.back(), "No ads or network is not available, please try again later");
    EXPECT_FALSE(PrefsStore::IsSongOptionOn(GameMode::FreePlay, "s0"));
    EXPECT_EQ(Active(), "ModeSelect4");
}

TEST_F(SongOptionPopupTest, StartSecondsAreWholeNumbersAndZeroMeansNone) {
    // "4.5" is rejected whole instead of being cut to 4, and "-3" comes through unchanged, as
    // ParseSeconds checks the form of the text and not its range.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"0", 0}, {"45", 45}, {"4.5", 0}, {"abc", 0}, {"-3", -3}};
    for (const auto& [text, seconds] : cases) EXPECT_EQ(SongOptionPopup::ParseSeconds(text), seconds) << text;
}

TEST_F(SongOptionPopupTest, TheStoryModeButtonOpensTheSongsWeekOnTheStoryPanel) {
    SongOptionPopup* popup = OpenOptions("s1");
    popup->OpenStoryMode();
    engine::Engine::RunFor(0.5);
    ASSERT_EQ(Active(), "ModeSelect4");
    // OpenStoryMode copies this from song.week before the load, so finding it here also shows that
    // opening the scene did not reset it.
    EXPECT_EQ(LevelController::ins()->currentWeek, 1);
    // OpenStoryMode sets no game mode itself; this value comes from the mode select scene opening
    // on the stored story sub-scene.
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::StoryMode);
    EXPECT_TRUE(engine::GameObject::Find(ModeSelectController::SUBSCENE_STORY_MODE));
}

}  // namespace
}  // namespace starcue
