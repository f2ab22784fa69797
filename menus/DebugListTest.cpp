// Developer builds: the console's developer commands, run as a developer types them.
#if defined(STARCUE_DEV_TOOLS)
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/ChallengeStore.h"
#include "foundation/GameClock.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "menus/DebugConsole.h"
#include "menus/DebugList.h"
#include "menus/MenusTestSupport.h"
#include "play/GameController.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCustomObjectResource.h"

namespace starcue {
namespace {

using testing::MakeSong;

// Each test starts on the home scene with a catalogue of six weeks holding one song each: song sN
// sits in week wN, for N from 1 to 6. The expectations below lean on that numbering.
class DebugListTest : public testing::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        std::vector<Song> songs;
        for (int week = 1; week <= 6; ++week) songs.push_back(MakeSong("s" + std::to_string(week), week, "w" + std::to_string(week)));
        // The catalogue is written before the home scene loads, so that whatever reads SongData
        // during the load finds these six songs. The two frames run before a test types its first
        // command.
        WriteCatalogue("SongData", testing::MakeCatalogue(songs));
        engine::SceneManager::LoadScene(SceneController::SCENE_HOME());  // where the developer commands live
        engine::Engine::RunFrames(2);
    }
};

TEST_F(DebugListTest, UwUnlocksAndCompletesEveryWeekUpToItsArgument) {
    EXPECT_EQ(DebugConsole::Describe("uw"), "Unlock Story Mode");
    EXPECT_EQ(DebugConsole::Execute("uw 3"), "");
    // The argument is an index counted from 0, and that index is included: uw 3 covers indexes 0
    // to 3, which are the ids w1 to w4, and leaves w5 and w6 locked. The note-up mode keeps its
    // own completion marks, and they must stay unset.
    for (int week = 0; week < 6; ++week) {
        const std::string id = "w" + std::to_string(week + 1);
        EXPECT_EQ(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, id), week <= 3) << id;
        EXPECT_EQ(PrefsStore::IsWeekComplete(GameMode::StoryMode, id), week <= 3) << id;
        EXPECT_FALSE(PrefsStore::IsWeekComplete(GameMode::StoryModeNoteUp, id)) << id;
    }
    // The selection store holds the argument itself, 3, and not the number of weeks opened, which
    // is 4.
    EXPECT_EQ(ServiceLocator::Instance().GetPlayerSelectionStore().GetCurrentWeekUnlock(), 3);
    EXPECT_EQ(DebugConsole::Execute("uw three"), "\"three\" is not a whole number");
}

TEST_F(DebugListTest, KcMakesThePlayerUndyingUntilANegativeValue) {
    EXPECT_EQ(DebugConsole::Describe("kc"), "Khong chet");
    struct Case {
        const char* line;
        bool undying;
    };
    // The cases share one static flag, so their order matters. The line kc never follows kc 5, so
    // the true expected there is the value left from before. The closing kc -3 leaves the flag
    // false for tests that run later in the same process.
    for (const Case c : {Case{"kc 0", true}, Case{"kc -1", false}, Case{"kc 5", true}, Case{"kc never", true}, Case{"kc -3", false}}) {
        DebugConsole::Execute(c.line);
        EXPECT_EQ(GameController::notDie, c.undying) << c.line << ": a line that is no number changes nothing";
    }
}

TEST_F(DebugListTest, CoinsChallengesSongsAndStoredValues) {
    EXPECT_EQ(DebugConsole::Execute("dsc 777"), "");
    EXPECT_EQ(PrefsStore::GetCoins(), 777);
    DebugConsole::Execute("uac");
    EXPECT_EQ(Store().GetInt("UnlockAllChallengeKey", 0), 1);
    EXPECT_EQ(DebugConsole::Execute("duac 5"), "Unlock all custom song");
    for (int week = 1; week <= 6; ++week) EXPECT_TRUE(PrefsStore::IsCharacterUnlockedFor("SONG-", "s" + std::to_string(week)));
    engine::LogCapture log;
    DebugConsole::Execute("dgpp PlayerCoin");
    EXPECT_TRUE(log.Contains("(int)PlayerCoin=777"));
    // The command reads one key as three types. The coins are stored as an int, so the float
    // reading gives 0, and the string reading is checked for its label only.
    EXPECT_TRUE(log.Contains("(float)PlayerCoin=0"));
    EXPECT_TRUE(log.Contains("(string)PlayerCoin="));
    EXPECT_EQ(DebugConsole::Execute("nope 1"), "unknown command \"nope\"");
}

TEST_F(DebugListTest, DuacUnlocksEveryItemOfOneCollectionUnderItsPrefix) {
    std::vector<std::shared_ptr<CharacterResource>> singers;
    CharacterResourceCollection boyfriends, opponents;
    for (const char* id : {"bf-a", "bf-b"}) {
        // The vectors own the resources through shared_ptr, while the collections are given just
        // the result of get(). Both vectors therefore have to stay in scope until the last command
        // has run.
        singers.push_back(CharacterResource::CreateWithSprite(id, nullptr));
        boyfriends.characterResources.emplace_back(singers.back().get());
    }
    singers.push_back(CharacterResource::CreateWithSprite("op-a", nullptr));
    opponents.characterResources.emplace_back(singers.back().get());
    SelectedCharacterResource::Instance()->boyfriends = &boyfriends;
    SelectedCharacterResource::Instance()->opponents = &opponents;
    std::vector<std::shared_ptr<CustomObjectResource>> bars;
    HealthBarCollection healthBars;
    for (const char* id : {"bar-a", "bar-b"}) {
        bars.push_back(CustomObjectResource::CreateCustomObjectResource(id, nullptr, ""));
        healthBars.collection.emplace_back(bars.back().get());
    }
    SelectedHealthBarResource::Instance()->SetCollection(&healthBars);

    struct Case {
        int kind;
        std::string answer, prefix;
        std::vector<std::string> ids;
    };
    // A key is the prefix, then UnlockCharacter, then the id: kind 2 with op-a gives
    // OP-UnlockCharacterop-a, and kind 6 with bar-a gives healthbar-UnlockCharacterbar-a.
    for (const Case& c : {Case{0, "Unlock all BF character", "", {"bf-a", "bf-b"}}, Case{2, "Unlock all OP character", "OP-", {"op-a"}},
                          Case{6, "Unlock all health bar", "healthbar-", {"bar-a", "bar-b"}}}) {
        EXPECT_EQ(DebugConsole::Execute("duac " + std::to_string(c.kind)), c.answer);
        for (const std::string& id : c.ids) EXPECT_EQ(Store().GetInt(c.prefix + "UnlockCharacter" + id, 0), 1) << c.kind << " " << id;
    }
    EXPECT_FALSE(PrefsStore::IsCharacterUnlockedFor("OP-", "bf-a")) << "each role keeps its own keys";
    EXPECT_EQ(DebugConsole::Execute("duac 10"), "") << "any other kind does nothing";
}

TEST_F(DebugListTest, TheClockMovesOnlyForADateOfTheExactForm) {
    // The day comes first, so 12/30/2026 is read as day 12 of month 30 and refused.
    EXPECT_NE(DebugConsole::Execute("dct 12/30/2026 10:00:00"), "") << "month 30";
    EXPECT_NE(DebugConsole::Execute("dct 30/12/2026 10:00"), "") << "no seconds";
    // GetString hands back the default it was given, which shows that neither refused date stored
    // an offset.
    EXPECT_EQ(Store().GetString(GameClock::kDebugTimeOffsetKey, ""), "");
    EXPECT_EQ(DebugConsole::Execute("dct 30/12/2026 10:00:00"), "");
    EXPECT_NE(Store().GetString(GameClock::kDebugTimeOffsetKey, ""), "");
    DebugConsole::Execute("drt");
    EXPECT_EQ(Store().GetString(GameClock::kDebugTimeOffsetKey, ""), "");
}

TEST_F(DebugListTest, ScSwapsTheSingersForTheNextPlay) {
    // The command flips a flag on the LevelController singleton: the first call sets it, the
    // second clears it, and the reply names the new state.
    EXPECT_EQ(DebugConsole::Execute("sc"), "swapped");
    EXPECT_TRUE(LevelController::ins()->isSwapCharacter);
    EXPECT_EQ(DebugConsole::Execute("sc"), "not swapped");
}

}  // namespace
}  // namespace starcue
#endif
