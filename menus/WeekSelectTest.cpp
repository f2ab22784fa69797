// The story panel's week select: the week it opens on, paging round the weeks (banner weeks
// included), the track lines, the lock or start button, the download button, the unlock label,
// the week's best score, and quick paging that never shows another week's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Text.h"
#include "engine/storage/File.h"
#include "menus/HighScore.h"
#include "menus/MenusTestSupport.h"
#include "menus/ModeSelectController.h"
#include "menus/WeekSelect.h"
#include "play/PlayServices.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Stands in for the banner service and records the indexes it is asked to show. The titles are in
// mixed case so that a test can see the panel put them in capitals.
class TwoBanners final : public IWeekBanners {
public:
    int WeekBannerCount() override { return 2; }
    std::string WeekTitle(int index) override { return index == 0 ? "Neon city" : "Dune"; }
    void ShowBanner(engine::GameObject*, int index) override { shown.push_back(index); }
    std::vector<int> shown;
};

class WeekSelectTest : public testing::MenusTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the steps after it write into the resources folder
        // that the fixture inherits.
        MenusTest::SetUp();
        // Five weeks (0 to 4), the third with three songs.
        std::vector<Song> songs;
        for (int week = 1; week <= 5; ++week) {
            const std::string id = "w" + std::to_string(week);
            // `week` counts from 1 here, so the three songs belong to "w3", which is week 2 in the
            // tests.
            const int count = week == 3 ? 3 : 1;
            for (int n = 0; n < count; ++n) {
                Song song = MakeSong(id + "s" + std::to_string(n), week, id);
                // Each week has its own singer, so the title alone tells which week is shown.
                song.singer = "Singer" + std::to_string(week);
                songs.push_back(song);
            }
        }
        WriteCatalogue("SongData", testing::MakeCatalogue(songs));
        CopyPackaged("weekselect/Default.json");
        CopyPackaged("TextTranslator.json");
    }
    void CopyPackaged(const std::string& path) {
        // copy_file does not create missing folders, so the parent folder is made first.
        std::filesystem::create_directories((resources / path).parent_path());
        std::filesystem::copy_file(PackagedResources() / path, resources / path, std::filesystem::copy_options::overwrite_existing);
    }
    static std::filesystem::path PackagedResources() {
        // Without STARCUE_SOURCE_DIR the packaged files are looked for under the working
        // directory.
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "resources";
    }
    // A week of its own picture: the default's file under another name.
    void OwnTemplate(const std::string& weekId) {
        std::string text = engine::File::ReadText(PackagedResources() / "weekselect/Default.json").value_or("");
        // Nine characters are replaced: the seven of Default and its two quotes. If the file did
        // not contain that name, replace would throw and the test would fail.
        text.replace(text.find("\"Default\""), 9, "\"" + weekId + "\"");
        ASSERT_TRUE(engine::File::WriteText(resources / "weekselect" / (weekId + ".json"), text));
    }
    // Two frames are enough for the title, lock and buttons but not for the picture, which waits a
    // second after loading. Tests that look at pictures or track lines run the engine further.
    WeekSelect* OpenStory() {
        OpenModeSelect();
        Find<ModeSelectController>()->OnClickStoryMode();
        engine::Engine::RunFrames(2);
        return WeekSelect::ins();
    }
    static int Week() { return LevelController::ins()->currentWeek; }
    // `last` is included: UnlockUpTo(3) unlocks weeks 0, 1, 2 and 3.
    static void UnlockUpTo(int last) {
        for (int week = 0; week <= last; ++week) LevelController::ins()->UnlockWeek(week, GameMode::StoryMode);
    }
    // The week pictures under the holder that are on screen.
    static std::vector<std::string> ShownItems(const WeekSelect* select) {
        std::vector<std::string> names;
        for (int i = 0; i < select->tWeekItemHolder->childCount(); ++i) {
            engine::GameObject* item = select->tWeekItemHolder->GetChild(i)->gameObject();
            // A destroyed picture can still be listed under the holder, so being active is not
            // enough: it must be alive too.
            if (item->activeSelf() && item->IsAlive()) names.push_back(item->name);
        }
        return names;
    }
};

TEST_F(WeekSelectTest, ThePanelOpensOnTheHighestUnlockedWeekOrTheLastOne) {
    struct Case {
        int current, unlockedUpTo, shown;
    };
    // Week 0 counts as unset and gives way to week 3, the highest unlocked. Week 7 is cut back to
    // 4, the last week. Week 2 stays, although just week 0 is unlocked.
    for (const Case c : {Case{0, 3, 3}, Case{7, 0, 4}, Case{2, 0, 2}}) {
        OpenModeSelect();
        UnlockUpTo(c.unlockedUpTo);
        LevelController::ins()->currentWeek = c.current;
        WeekSelect* select = OpenStory();
        EXPECT_EQ(Week(), c.shown) << c.current;
        EXPECT_EQ(select->currentWeek->text, "SINGER" + std::to_string(c.shown + 1));
        // Leaves week 0 alone unlocked, so that one case's unlocks do not decide where the next
        // one opens.
        for (int week = 0; week <= 4; ++week) LevelController::ins()->SetWeekUnlockStatus(GameMode::StoryMode, week, week == 0 ? 1 : 0);
    }
}

TEST_F(WeekSelectTest, PagingGoesRoundAndBannerWeeksComeAfterTheLocalOnes) {
    WeekSelect* select = OpenStory();
    // Changes the week without redrawing anything. NextWeek starts from this value, not from what
    // the panel shows.
    LevelController::ins()->currentWeek = 4;
    select->NextWeek();
    EXPECT_EQ(Week(), 0) << "past the last week";
    select->PrevWeek();
    EXPECT_EQ(Week(), 4) << "before the first week";

    TwoBanners banners;
    // With two banners the last week moves from 4 to 6, so the same NextWeek that went from 4 to 0
    // above now goes to 5.
    ServicePort<IWeekBanners>::Provide([&] { return &banners; });
    select->NextWeek();
    EXPECT_EQ(Week(), 5);
    EXPECT_EQ(select->currentWeek->text, "NEON CITY");
    EXPECT_TRUE(select->bannerAds->activeSelf());
    select->NextWeek();
    EXPECT_EQ(Week(), 6);
    EXPECT_EQ(banners.shown, (std::vector<int>{0, 1}));
    select->NextWeek();
    EXPECT_EQ(Week(), 0);
    // Week 0 has songs, and ShowCurrentWeek hides the banner for such a week.
    EXPECT_FALSE(select->bannerAds->activeSelf());
    select->PrevWeek();
    EXPECT_EQ(Week(), 6) << "the last banner week";
    // The provider returns the address of a local object, so it must be removed before the test
    // ends.
    ServicePort<IWeekBanners>::Clear();
}

TEST_F(WeekSelectTest, AWeekShowsOneTrackLinePerSongItsLockOrStartAndItsBestScore) {
    WeekSelect* select = OpenStory();
    select->SelectWeek(2);
    // Long enough for the picture to load and for the one-second wait after it; the four track
    // lines come from that picture.
    engine::Engine::RunFor(1.5);
    std::vector<std::string> shown;
    for (const auto& track : select->listTracks) {
        if (track->gameObject()->activeSelf()) shown.push_back(track->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Song w3s0", "Song w3s1", "Song w3s2"}));
    EXPECT_EQ(select->listTracks.size(), 4u) << "the template has a fourth line, hidden";
    EXPECT_TRUE(select->gLockWeek->activeSelf());
    EXPECT_FALSE(select->gStartGame->activeSelf());
    EXPECT_FALSE(select->highScore->gameObject()->activeSelf()) << "no best score yet";

    LevelController::ins()->UnlockWeek(2, GameMode::StoryMode);
    PrefsStore::SetHighScoreIfHigher(GameMode::StoryMode, "week-w3", 12345);
    // Week 2 is already the current week, so selecting it again would return early. Going by way
    // of week 1 forces the redraw that picks up the unlock and the new score.
    select->SelectWeek(1);
    select->SelectWeek(2);
    EXPECT_FALSE(select->gLockWeek->activeSelf());
    EXPECT_TRUE(select->gStartGame->activeSelf());
    EXPECT_TRUE(select->highScore->gameObject()->activeSelf());
    EXPECT_EQ(select->highScore->textUI->text, "HighScore: 12,345");
}

TEST_F(WeekSelectTest, TheLockedWeeksButtonSaysUnlockOrTryAsConfigured) {
    EXPECT_EQ(OpenStory()->tryWeekText->text, "UNLOCK");
    Keep<int> tryOnly(GameConfig::UNLOCK_WEEK, 0);
    // The label is written in Start, so the panel is opened anew to see the changed setting.
    EXPECT_EQ(OpenStory()->tryWeekText->text, "TRY WEEK");
}

TEST_F(WeekSelectTest, TheDownloadButtonShowsOnlyWhenEnabledAndTheWeekStillNeedsAStage) {
    std::vector<Song> songs{MakeSong("local", 1, "w1"), MakeSong("remote", 2, "w2")};
    // The second song is not part of the build, so its week, and not the first, has something to
    // download. This catalogue replaces the one from SetUp.
    songs[1].isIncludeInBuild = false;
    WriteCatalogue("SongData", testing::MakeCatalogue(songs));
    testing::FakeDelivery delivery;
    ServicePort<IMapDelivery>::Provide([&] { return &delivery; });
    WeekSelect* select = OpenStory();
    select->SelectWeek(1);
    EXPECT_FALSE(select->btnDownloadWeek->activeSelf()) << "off by default";

    Keep<int> enabled(GameConfig::DOWNLOAD_WEEK_ENABLE, 1);
    // The setting is read whenever a week is drawn, so the open panel follows it at the next
    // selection. Week 0 comes first to show that being enabled is not enough by itself.
    select->SelectWeek(0);
    EXPECT_FALSE(select->btnDownloadWeek->activeSelf()) << "every stage of the week is built in";
    select->SelectWeek(1);
    EXPECT_TRUE(select->btnDownloadWeek->activeSelf());
    select->DownloadWeekData();
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(delivery.requested, std::vector<std::string>{"remote"});
    EXPECT_FALSE(select->btnDownloadWeek->activeSelf()) << "downloaded";
    // The loading screen that the download opened has been closed again.
    EXPECT_FALSE(loading.visible);
    ServicePort<IMapDelivery>::Clear();
}

TEST_F(WeekSelectTest, QuickPagingShowsOnlyTheLastWeeksPictureAndRetiresEachPictureOnce) {
    // Weeks 1 and 2 get pictures of their own, while week 0 stays with the default, so each change
    // of picture can be told by its name.
    OwnTemplate("w2");
    OwnTemplate("w3");
    WeekSelect* select = OpenStory();
    engine::Engine::RunFor(1.5);
    EXPECT_EQ(ShownItems(select), std::vector<std::string>{"Default (Clone)"}) << "week 0 has no picture of its own";

    // Paging faster than a picture loads: at no moment is another week's picture on screen.
    const auto pictureOf = [](int week) { return week == 1 ? "w2 (Clone)" : week == 2 ? "w3 (Clone)" : "Default (Clone)"; };
    const auto watch = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            engine::Engine::RunFor(0.1);
            for (const std::string& shown : ShownItems(select)) {
                // The default is accepted for any week, because it stays on screen until a week's
                // own picture replaces it.
                EXPECT_TRUE(shown == "Default (Clone)" || shown == pictureOf(Week())) << shown << " shown for week " << Week();
            }
        }
    };
    select->NextWeek();  // week 1's picture starts loading
    // Each pause of 0.4 s is shorter than the one-second wait before a picture is swapped in, so
    // the next page turn stops the load in time. Only the last stretch, 2 s on week 2, lets one
    // finish.
    watch(0.4);
    select->NextWeek();  // and week 2's, before week 1's is shown
    watch(0.4);
    select->PrevWeek();
    watch(0.4);
    select->NextWeek();
    watch(2.0);
    EXPECT_EQ(Week(), 2);
    EXPECT_EQ(ShownItems(select), std::vector<std::string>{"w3 (Clone)"});
    EXPECT_EQ(select->currentItem->gameObject()->name, "w3 (Clone)");
    EXPECT_EQ(select->listTracks.front()->text, "Song w3s0");
    int items = 0;
    // Counts hidden items as well, so a picture left behind out of sight would be noticed. "w2"
    // adds none, since its loads were stopped before anything was made.
    for (int i = 0; i < select->tWeekItemHolder->childCount(); ++i) {
        if (select->tWeekItemHolder->GetChild(i)->gameObject()->IsAlive()) ++items;
    }
    EXPECT_EQ(items, 2) << "the default kept hidden, the shown week's own; no stale picture left";
}

}  // namespace
}  // namespace starcue
