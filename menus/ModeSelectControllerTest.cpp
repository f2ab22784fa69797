// The mode select: its buttons open panels or leave, remembered panels reopen in their mode, the
// mode locks open after their story week, the difficulty cycles, and the story panel's start,
// unlock and try roads with the rewarded advert.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "menus/ListSongController.h"
#include "menus/MenusTestSupport.h"
#include "menus/ModeLocker.h"
#include "menus/ModeSelectController.h"
#include "menus/SelectMode.h"
#include "menus/SomethingWentWrong.h"
#include "play/PlayServices.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Each song sits in its own week, and weeks are indexed from 0: currentWeek 0 is "w1" with song
// s0, and currentWeek 1 is "w2" with song s1. The singer "Vox" on the first song is what the lock
// texts later show as that week's name.
class ModeSelectTest : public testing::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        Song w1 = MakeSong("s0", 1, "w1");
        w1.singer = "Vox";
        WriteCatalogue("SongData", testing::MakeCatalogue({w1, MakeSong("s1", 2, "w2"), MakeSong("s2", 3, "w3")}));
    }
    // Opens the scene afresh and returns its controller. Tests that open it more than once take
    // the pointer again, because the earlier controller belonged to the earlier scene.
    ModeSelectController* Open() {
        OpenModeSelect();
        return Find<ModeSelectController>();
    }
    // Asks for activeInHierarchy, so a panel under an inactive parent counts as hidden, and a name
    // that is not found gives false instead of a crash.
    static bool PanelShown(const std::string& name) {
        engine::GameObject* panel = engine::GameObject::Find(name);
        return panel && panel->activeInHierarchy();
    }
};

TEST_F(ModeSelectTest, FreePlayOpensItsPanelWithTheChosenDifficultyAndLeavesTheScreenUsable) {
    ModeSelectController* modes = Open();
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::StoryMode) << "no panel open: the story mode";
    modes->selectMode->NextMode();  // hard
    modes->OnClickFreePlay();
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(PanelShown("FreePlay"));
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::FreePlay);
    EXPECT_EQ(LevelController::ins()->gameDifficultMode, GameDifficulty::hard);
    EXPECT_FALSE(modes->isGameStarted) << "a panel of this scene";
    EXPECT_EQ(Store().GetString("ModeSelect4subScene", ""), "FreePlay");

    // With separate level-select scenes the button leaves instead.
    Keep<int> separate(GameConfig::MODE_SELECT_3, 0);
    // Opened again after the setting changes, with the controller fetched anew.
    modes = Open();
    modes->OnClickFreePlay();
    EXPECT_TRUE(modes->isGameStarted);
    // A second click on a different mode: PracticeFreePlay must not replace the FreePlay already
    // chosen by the click that started leaving.
    modes->OnClickPracticeFreePlay();
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::FreePlay) << "guarded while leaving";
}

TEST_F(ModeSelectTest, ARememberedPanelReopensInItsModeAndASearchIsUsedOnce) {
    struct Case {
        const char* remembered;
        GameMode mode;
        const char* panel;
    };
    // An empty panel name means that the row checks the mode alone, not that no panel is open.
    const Case cases[] = {
        {"", GameMode::StoryMode, ""},
        {"StoryMode", GameMode::StoryMode, "StoryMode"},
        {"FreePlay", GameMode::FreePlay, "FreePlay"},
        {"TwoCrooner", GameMode::TwoCrooner, ""},  // its list is not in this scene
        {"Challenge", GameMode::StoryMode, ""},    // no mode of its own: unchanged from the story mode
    };
    for (const Case& c : cases) {
        Store().SetString("ModeSelect4subScene", c.remembered);
        LevelController* level = LevelController::ins();
        // Puts each row back to story mode, or the Challenge row would still carry TwoCrooner from
        // the row before and "unchanged" would mean nothing. The level controller may not exist
        // before the first Open, hence the check.
        if (level) level->SetGameMode(GameMode::StoryMode);
        Open();
        EXPECT_EQ(LevelController::ins()->gameMode, c.mode) << c.remembered;
        if (*c.panel) {
            EXPECT_TRUE(PanelShown(c.panel)) << c.remembered;
        }
    }

    // The text after "search_" becomes the query: "search_Song s1" fills the field with "Song s1"
    // and cuts the three songs down to s1.
    Store().SetString("ModeSelect4subScene", "search_Song s1");
    Open();
    engine::Engine::RunFrames(3);
    auto* list = engine::GameObject::Find("FreePlay")->GetComponentInChildren<ListSongController>();
    EXPECT_EQ(list->searchInputField->text(), "Song s1");
    // ASSERT, not EXPECT, because front() on an empty list in the next check would be undefined
    // behaviour.
    ASSERT_EQ(list->listSongs.size(), 1u);
    EXPECT_EQ(list->listSongs.front().id, "s1");
    EXPECT_EQ(Store().GetString("ModeSelect4subScene", "?"), "") << "forgotten once used";
}

TEST_F(ModeSelectTest, ModeLocksOpenOnceTheWeekAfterTheirWeekIsUnlocked) {
    // Weeks 0, 1 and 2; only the first is unlocked at start. Every locker waits for week 0 to be
    // cleared but the character test (week -1); a week above the last is capped to it.
    Keep<int> capped(GameConfig::LEAPLINE_MODE_UNLOCK_WEEK, 9);
    // The add functions return the base pointer, so one loop can drive lockers of different types.
    struct Case {
        const char* name;
        std::function<ModeLocker*(engine::GameObject*)> add;
        bool lockedAtStart, lockedAfterWeek1, lockedAfterWeek2;
    };
    const Case cases[] = {
        {"challenge", [](engine::GameObject* g) -> ModeLocker* { return g->AddComponent<ChallengeModeLocker>(); }, true, false, false},
        {"note up", [](engine::GameObject* g) -> ModeLocker* { return g->AddComponent<NodeUpModeLocker>(); }, true, false, false},
        {"shooting", [](engine::GameObject* g) -> ModeLocker* { return g->AddComponent<ShottingGameModeLocker>(); }, true, false, false},
        {"two players", [](engine::GameObject* g) -> ModeLocker* { return g->AddComponent<TwoCroonerModeLocker>(); }, true, false, false},
        {"character test", [](engine::GameObject* g) -> ModeLocker* { return g->AddComponent<CharacterTestModeLocker>(); }, false, false, false},
        {"ball hop (week 9, capped to 2)", [](engine::GameObject* g) -> ModeLocker* { return g->AddComponent<LeaplineModeLocker>(); }, true, true, true},
    };
    Open();
    // Stage 0 unlocks nothing, stage 1 unlocks week index 1 and stage 2 week index 2. Unlocking
    // index 1 stands for having cleared week 0, which opens the four ordinary lockers. The capped
    // one waits on week 2, the last, and so stays locked at all three stages.
    for (int stage = 0; stage < 3; ++stage) {
        if (stage > 0) LevelController::ins()->UnlockWeek(stage, GameMode::StoryMode);
        for (const Case& c : cases) {
            // A new locker for each stage, so no answer can be left over from an earlier one.
            ModeLocker* locker = c.add(engine::GameObject::Create(c.name));
            const bool expected = stage == 0 ? c.lockedAtStart : stage == 1 ? c.lockedAfterWeek1 : c.lockedAfterWeek2;
            EXPECT_EQ(locker->IsLocked(), expected) << c.name << " at stage " << stage;
        }
    }
}

TEST_F(ModeSelectTest, ALockedModeButtonOnlyExplainsWhichWeekToClear) {
    Open();
    engine::Engine::RunFrames(2);
    auto* warning = Find<SomethingWentWrong>();
    EXPECT_EQ(warning, nullptr) << "hidden at start";
    // Goes through the button and not the controller's method, since the locker sits on the button
    // and has to stop the click there.
    Press("NotesFromBelowButton");
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::StoryMode) << "the mode's own handler does not run";
    // Looked up again: the search gave null while the box was hidden and finds it now that it is
    // shown.
    warning = Find<SomethingWentWrong>();
    ASSERT_NE(warning, nullptr);
    EXPECT_NE(warning->txtContent->text.find("Clear Vox in STORY MODE"), std::string::npos) << warning->txtContent->text;
    EXPECT_NE(warning->txtContent->text.find("from bottom to top"), std::string::npos);
}

class FiveBanners final : public IWeekBanners {
public:
    int WeekBannerCount() override { return 5; }
};

TEST_F(ModeSelectTest, AWeekWithoutSongsIsNamedByItsNumberAndAWeekOfZeroOrLessNeverFails) {
    // Three song weeks plus five banners make indices 0 to 7, so week 3 is within range and is not
    // capped to 2.
    FiveBanners banners;  // weeks 3 to 7 are banners: they have no songs
    // The provider hands out the address of a local, so the port has to be cleared before the test
    // returns. The checks below are EXPECTs, which carry on after a failure and so still reach the
    // Clear; a failing ASSERT would return first.
    ServicePort<IWeekBanners>::Provide([&] { return &banners; });
    Open();
    struct Case {
        int week;
        const char* name;
    };
    // Week 0 takes its singer's name, week 3 has no song and gets an ordinal, and -1 is written as
    // it is, without a suffix.
    for (const Case c : {Case{0, "Vox"}, Case{3, "Week 3rd"}, Case{-1, "Week -1"}}) {
        Keep<int> week(GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK, c.week);
        auto* locker = engine::GameObject::Create("locker")->AddComponent<CharacterTestModeLocker>();
        EXPECT_EQ(locker->GetUnlockWeekName(), c.name) << c.week;
        EXPECT_NE(locker->WarningText().find(c.name), std::string::npos) << c.week;
    }
    ServicePort<IWeekBanners>::Clear();
}

TEST_F(ModeSelectTest, TheDifficultyCyclesRoundAndEachChangeIsAnOccasionForAnAdvert) {
    ModeSelectController* modes = Open();
    SelectMode* selector = modes->selectMode.get();
    // Starts at the last difficulty so that one step forward wraps to easy and one step back wraps
    // to hell. The count of two adverts below also shows that SetDifficulty itself does not ask
    // for one.
    selector->SetDifficulty(GameDifficulty::hell);
    selector->NextMode();
    EXPECT_EQ(selector->currentDifficultMode, GameDifficulty::easy);
    selector->PreviousMode();
    EXPECT_EQ(selector->currentDifficultMode, GameDifficulty::hell);
    EXPECT_EQ(adverts.interstitials, 2);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(engine::GameObject::Find("HELL")) << "the shown label follows";
    EXPECT_FALSE(engine::GameObject::Find("EASY"));
}

TEST_F(ModeSelectTest, StartPlaysTheFirstSongOfAnUnlockedWeekAndNothingOfALockedOne) {
    ModeSelectController* modes = Open();
    modes->OnClickStoryMode();
    engine::Engine::RunFrames(2);
    // The locked week is tried first, while the scene stays open. The refusal must leave
    // isGameStarted false, and the same controller then starts week 0.
    LevelController::ins()->currentWeek = 1;
    modes->OnClickStartStoryMode();
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(Active(), "ModeSelect4") << "week 1 is locked";
    EXPECT_FALSE(modes->isGameStarted);

    LevelController::ins()->currentWeek = 0;
    modes->OnClickStartStoryMode();
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "s0");
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::StoryMode);
}

TEST_F(ModeSelectTest, TheUnlockAdvertUnlocksTheWeekAndPlaysItAndAFailureOrSkipGivesTheScreenBack) {
    struct Case {
        testing::ScriptedAdverts::Rewarded advert;
        const char* toast;  // "" none
        bool unlocked;
    };
    // The watched advert comes last because it unlocks "w2" and leaves for the game; the two other
    // outcomes need the week still locked.
    const Case cases[] = {
        {testing::ScriptedAdverts::Rewarded::Skipped, "This ad is skipped", false},
        {testing::ScriptedAdverts::Rewarded::Fails, "No ads or network is not available, please try again later", false},
        {testing::ScriptedAdverts::Rewarded::Watched, "", true},
    };
    for (const Case& c : cases) {
        adverts.rewarded = c.advert;
        // Emptied for each case, since the check below compares the whole list and expects exactly
        // one toast.
        toasts.shown.clear();
        Store().SetString("ModeSelect4subScene", "StoryMode");
        ModeSelectController* modes = Open();
        LevelController::ins()->currentWeek = 1;
        modes->OnClickTryWeekWithAds();  // UNLOCK_WEEK 1: the unlock road
        engine::Engine::RunFor(1.0);
        EXPECT_EQ(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "w2"), c.unlocked) << c.toast;
        if (c.unlocked) {
            EXPECT_EQ(Active(), "Game");
            EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "s1");
            // The mode select has been left by now, so the checks on its controller below are
            // skipped.
            continue;
        }
        EXPECT_EQ(Active(), "ModeSelect4");
        EXPECT_EQ(toasts.shown, std::vector<std::string>{c.toast});
        EXPECT_FALSE(modes->isGameStarted);
        EXPECT_FALSE(modes->isChangingScene) << "the start button works again";
        EXPECT_FALSE(loading.visible);
    }
}

// The same click as on the unlock road, with UNLOCK_WEEK at 0: the game starts and the level is
// marked as a try, but "w2" stays locked in the store.
TEST_F(ModeSelectTest, WithUnlockWeekOffTheAdvertLetsTheWeekBeTriedOnceWithoutUnlockingIt) {
    Keep<int> tryOnly(GameConfig::UNLOCK_WEEK, 0);
    Store().SetString("ModeSelect4subScene", "StoryMode");
    ModeSelectController* modes = Open();
    LevelController::ins()->currentWeek = 1;
    modes->OnClickTryWeekWithAds();
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(Active(), "Game");
    EXPECT_TRUE(LevelController::ins()->IsTryWeek());
    EXPECT_FALSE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "w2"));
}

}  // namespace
}  // namespace starcue
