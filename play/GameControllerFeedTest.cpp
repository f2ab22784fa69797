// The note feed of a play: which chart notes become notes on screen and how, skipping ahead,
// speed changes, charts without a tempo or without any text, and a note hit only once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/DoTrigger.h"
#include "foundation/ServiceLocator.h"
#include "play/GamePlayTestSupport.h"
#include "play/LevelController.h"
#include "play/CosmeticChoices.h"
#include "play/PlayPorts.h"
#include "songs/BoxBaseData.h"
#include "songs/LevelData.h"
#include "songs/TimeMusicTrigger.h"

namespace starcue {
namespace {

using testing::ChartNote;
using testing::kLead;

// What became of the chart's notes: each note on screen as it was first seen.
struct Spawned {
    float start;
    int lane;
    bool own;
    bool shown;
    float size;
    float midiLength;
};

class GameControllerFeedTest : public testing::GamePlayTest {
protected:
    // Runs the play to `until` seconds of music, noting every note that came on screen.
    std::map<int, Spawned> Watch(float until) {
        std::map<int, Spawned> seen;
        while (Music() < until && GameController::THIS() && GameController::THIS()->isPlaying()) {
            engine::Engine::RunFrames(1, testing::kFrame);
            for (BoxBase* box : testing::NotesInUse()) {
                seen.try_emplace(box->boxID, Spawned{box->noteStartTime, box->lane, !box->isOpponent, box->isShowNote, box->sizeY,
                                                     box->midiLengthNote});
                seen.at(box->boxID).size = box->sizeY;  // a later note may shorten it
            }
        }
        return seen;
    }
    static std::vector<float> Starts(const std::map<int, Spawned>& seen) {
        std::vector<float> starts;
        for (const auto& [id, note] : seen) starts.push_back(note.start);
        return starts;
    }
};

TEST_F(GameControllerFeedTest, CrowdedOwnNotesAreDroppedAndTheOpponentsHiddenNearTheOwn) {
    struct Case {
        const char* name;
        std::vector<ChartNote> chart;
        std::vector<float> spawned;  // start times of the notes on screen
        int counted;                 // notes the feed took from the chart
    };
    const Case cases[] = {
        {"a second own note 0.01 s after the first in its lane", {{2.f, 0}, {2.01f, 0}}, {2.f}, 2},
        {"an own note that ends inside the last of its lane", {{2.f, 1, 1.f}, {2.5f, 1, 0.2f}}, {2.f}, 2},
        {"a note without a lane", {{2.f, -1}, {2.5f, 0}}, {2.5f}, 1},
        {"the opponent's notes are never dropped", {{2.f, 0, 0.f, false}, {2.01f, 0, 0.f, false}}, {2.f, 2.01f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSong(c.chart, 4.f);
        GameController* play = StartPlay();
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(Starts(Watch(3.5f)), c.spawned);
        EXPECT_EQ(play->generatedNoteCount, c.counted);
    }
    // The id of the note without a lane became 0 in the chart: it is passed over, not replayed.
    WriteSong({{2.f, -1}}, 4.f);
    GameController* play = StartPlay();
    Watch(3.f);
    EXPECT_EQ(play->musicController->levelData->boxes.front().note_id, 0);
}

TEST_F(GameControllerFeedTest, ALongNoteStartingInsideTheLastOneCutsItAndTapNotesTakeTheChartsShortestLength) {
    WriteSong({{2.f, 2, 1.f}, {2.6f, 2, 1.f}, {3.5f, 3}});
    GameController* play = StartPlay();
    const std::map<int, Spawned> seen = Watch(3.8f);
    ASSERT_EQ(seen.size(), 3u);
    auto at = [&](float start) {
        for (const auto& [id, note] : seen) {
            if (note.start == start) return note;
        }
        return Spawned{};
    };
    EXPECT_FLOAT_EQ(at(2.f).size, 0.6f * play->boxSpeed) << "cut to the gap";
    EXPECT_FLOAT_EQ(at(2.6f).size, 1.f * play->boxSpeed);
    EXPECT_EQ(at(3.5f).midiLength, static_cast<float>(play->musicController->levelData->minLength));
}

TEST_F(GameControllerFeedTest, OpponentNotesRightAfterTheOwnAreHidden) {
    WriteSong({{2.f, 0}, {2.3f, 1, 0.f, false}, {3.f, 2, 0.f, false}});
    StartPlay();
    const std::map<int, Spawned> seen = Watch(3.5f);
    std::vector<std::pair<float, bool>> shown;
    for (const auto& [id, note] : seen) shown.emplace_back(note.start, note.shown);
    EXPECT_EQ(shown, (std::vector<std::pair<float, bool>>{{2.f, true}, {2.3f, false}, {3.f, true}}));
}

TEST_F(GameControllerFeedTest, TheSwapsDecideEachNotesSideAtSpawnWithoutRewritingTheChart) {
    struct Case {
        bool playerSwap, songSwap, ownOnScreen;
    };
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playerSwap ? "swapped" : "not swapped") + (c.songSwap ? ", a song with swapped data" : ""));
        WriteSong({{2.f, 0}});
        LevelController* level = LevelController::ins() ? LevelController::ins() : Wake();
        for (Song& song : level->listSong) song.isDataSwap = c.songSwap;
        level->isSwapCharacter = c.playerSwap;
        GameController* play = StartPlay();
        const std::map<int, Spawned> seen = Watch(2.f);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.begin()->second.own, c.ownOnScreen);
        EXPECT_TRUE(play->musicController->levelData->boxes.front().mustHitSection) << "the chart keeps its side";
        level->isSwapCharacter = false;
    }
}

class CountingTrigger final : public DoTrigger {
    ENGINE_COMPONENT(CountingTrigger)

public:
    void Trigger() override { ++fired; }
    int fired = 0;
};

TEST_F(GameControllerFeedTest, SkippingAheadPassesTheNotesBeforeAndFiresTheTimedTriggersUpToItOnce) {
    WriteSong({{1.f, 0}, {2.f, 1}, {3.f, 2}, {5.f, 3}, {6.f, 0}}, 8.f);
    GameController* play = StartPlay(GameDifficulty::normal, /*bot=*/true);
    std::vector<CountingTrigger*> triggers;
    for (float at : {1.f, 3.f, 6.f}) {
        auto* object = engine::GameObject::Create("trigger");
        auto* trigger = object->AddComponent<TimeMusicTrigger>();
        trigger->timeTrigger = at;
        triggers.push_back(engine::GameObject::Create("action")->AddComponent<CountingTrigger>());
        trigger->listTrigger.emplace_back(triggers.back());
    }
    engine::Engine::RunFrames(3, testing::kFrame);
    // While the game is frozen (time scale 0) the replay still steps forward.
    engine::Time::SetTimeScale(0.f);
    play->SkipTime(4.f);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(triggers[0]->fired, 1);
    EXPECT_EQ(triggers[1]->fired, 1);
    EXPECT_EQ(triggers[2]->fired, 0) << "a trigger after the new time stays armed";
    const float skippedTo = Music();
    EXPECT_GT(skippedTo, 4.f);
    std::vector<float> starts = Starts(Watch(7.f));
    EXPECT_EQ(starts, (std::vector<float>{5.f, 6.f}));
    EXPECT_EQ(play->missCount, 0) << "skipped notes are no misses";
    EXPECT_EQ(play->perfectCount, 2);
    EXPECT_EQ(triggers[0]->fired, 1) << "and nothing fires twice";
    EXPECT_EQ(triggers[2]->fired, 1);
}

#if STARCUE_DEV_TOOLS
// The developer's seek goes back as well: the notes after the new time come again, on the side
// they had (a swapped play's chart is not swapped a second time), and the timed triggers after
// it fire again.
TEST_F(GameControllerFeedTest, SeekingBackReplaysTheNotesAfterItOnTheirSide) {
    WriteSong({{2.f, 0}, {3.f, 1}, {4.f, 2}}, 7.f);
    LevelController* level = LevelController::ins() ? LevelController::ins() : Wake();
    level->isSwapCharacter = true;
    GameController* play = StartPlay(GameDifficulty::normal, /*bot=*/true);
    auto* trigger = engine::GameObject::Create("trigger")->AddComponent<TimeMusicTrigger>();
    trigger->timeTrigger = 3.5f;
    auto* counted = engine::GameObject::Create("action")->AddComponent<CountingTrigger>();
    trigger->listTrigger.emplace_back(counted);
    std::map<int, Spawned> seen = Watch(4.5f);
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [id, note] : seen) EXPECT_FALSE(note.own) << "swapped: the chart's own notes are the opponent's";
    EXPECT_EQ(counted->fired, 1);
    play->SeekToTime(2.5f);
    EXPECT_LT(Music(), 3.f);
    seen = Watch(4.5f);
    EXPECT_EQ(Starts(seen), (std::vector<float>{3.f, 4.f}));
    for (const auto& [id, note] : seen) EXPECT_FALSE(note.own) << "still the opponent's after the seek";
    EXPECT_EQ(counted->fired, 2) << "the trigger after the new time fired again";
    level->isSwapCharacter = false;
}
#endif

TEST_F(GameControllerFeedTest, ASpeedChangeKeepsEveryNotesArrivalTime) {
    WriteSong({{3.f, 0}, {3.2f, 1}, {3.4f, 2}, {3.6f, 3, 1.f}}, 8.f);
    GameController* play = StartPlay();
    RunUntilMusic(2.9f);
    auto arrivals = [&] {
        std::map<int, float> at;
        const float line = play->GetPerfectAreaPosition(false).y;
        for (BoxBase* box : testing::NotesInUse()) at[box->boxID] = Music() + (box->boxPosition.y - line) / play->boxSpeed;
        return at;
    };
    const std::map<int, float> before = arrivals();
    ASSERT_EQ(before.size(), 4u);
    const float start = play->GetStartSpeed();
    play->ChangeScrollSpeed(1.5f, 0.f);
    EXPECT_FLOAT_EQ(play->boxSpeed, 1.5f * start);
    EXPECT_FLOAT_EQ(play->timeMoving, play->distanceMoving / play->boxSpeed);
    const std::map<int, float> after = arrivals();
    for (const auto& [id, at] : before) EXPECT_NEAR(after.at(id), at, 1e-4) << "note " << id;
    // Over a second the speed passes through the values in between, each applied the same way.
    play->ChangeScrollSpeed(2.f, 1.f);
    engine::Engine::RunFrames(30, testing::kFrame);
    EXPECT_GT(play->boxSpeed, 1.5f * start);
    EXPECT_LT(play->boxSpeed, 2.f * start);
    const std::map<int, float> midway = arrivals();
    for (const auto& [id, at] : midway) EXPECT_NEAR(at, before.at(id), 2e-3) << "note " << id;
    engine::Engine::RunFrames(31, testing::kFrame);
    EXPECT_FLOAT_EQ(play->boxSpeed, 2.f * start);
}

TEST_F(GameControllerFeedTest, AChartWithoutATempoStillPlaysThrough) {
    WriteSong({{2.f, 0}, {3.f, 1}}, 5.f, "", /*bpm=*/0);
    GameController* play = StartPlay(GameDifficulty::normal, /*bot=*/true);
    ASSERT_NE(play, nullptr);
    EXPECT_GT(play->focusSwitchInterval, 0.f);
    EXPECT_LT(play->focusSwitchInterval, 10.f);
    RunUntilSongEnds();
    EXPECT_EQ(play->perfectCount, 2);
}

TEST_F(GameControllerFeedTest, ASongWithNoChartAtAllGoesHome) {
    WriteSong({{2.f, 0}});
    for (const char* suffix : {"", "-easy", "-hard"}) {
        std::filesystem::remove(resources / "Level" / (std::string("test") + suffix + ".json"));
    }
    engine::LogCapture log;
    LevelController* level = LevelController::ins() ? LevelController::ins() : Wake();
    level->StartGame(GameMode::FreePlay, "test", false);
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
    engine::Engine::RunFor(3.0, testing::kFrame);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_HOME());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no chart text for test"));
}

TEST_F(GameControllerFeedTest, AHitNoteCannotBeHitAgain) {
    WriteSong({{2.f, 0}});
    GameController* play = StartPlay();
    BoxBase* hit = nullptr;
    play->onTouchBox.AddListener([&](BoxBase* box) { hit = box; });
    RunUntilMusic(2.f + kLead, [&] { Fingers({{1, 0}}); });
    ASSERT_NE(hit, nullptr);
    Fingers({});
    engine::Engine::RunFrames(10, testing::kFrame);
    const int score = play->score;
    const float health = play->healthBar->currentHealth;
    EXPECT_FALSE(hit->touchedBox(0.f, 0.f));
    EXPECT_EQ(play->perfectCount, 1);
    EXPECT_EQ(play->score, score);
    EXPECT_FLOAT_EQ(play->healthBar->currentHealth, health);
}

// A note theme that cannot be had, or that brings no tap area, leaves the scene's default one.
class ThemeWithoutTapArea final : public ICosmeticChoices {
public:
    engine::Routine LoadCharacter(CharacterRole, engine::Component*) override { co_return; }
    void AttachChoice(CharacterRole, CharacterBase&) override {}
    engine::Routine LoadNoteTheme() override {
        if (!bringTheme) co_return;
        const NoteThemeTemplates none;
        co_yield none;
    }
    engine::Routine LoadTouchEffect() override { co_return; }
    engine::Routine LoadHealthBar() override { co_return; }
    engine::Routine LoadComboText() override { co_return; }
    engine::Routine LoadCountDown() override { co_return; }
    bool bringTheme = true;
};

TEST_F(GameControllerFeedTest, ANoteThemeWithoutItsTapAreaOrMissingFallsBackToTheDefaultOne) {
    ThemeWithoutTapArea cosmetics;
    ServicePort<ICosmeticChoices>::Provide([&] { return &cosmetics; });
    engine::KeyValueStore::Default().SetString("NOTE-InUseCharacter", "neon");
    for (bool bringTheme : {true, false}) {
        SCOPED_TRACE(bringTheme ? "a theme without a tap area" : "no theme");
        cosmetics.bringTheme = bringTheme;
        WriteSong({{2.f, 0}});
        GameController* play = StartPlay();
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(play->tTapArea);
        EXPECT_EQ(play->listTouchEffect.size(), 4u) << "the default tap area's four lanes";
        EXPECT_EQ(play->perfectArea.get(), play->tTapArea.get());
    }
    ServicePort<ICosmeticChoices>::Clear();
}

}  // namespace
}  // namespace starcue
