/*
 * Checks the medley loader against a fake play whose music time the tests set by hand. The fixture
 * writes small packaged stages, leaves one row without a file and fills the loader's rows before
 * the loader becomes active. A test then starts the play, moves the time past a row's start, runs
 * frames until the loader has settled, and reads the outcome from the rows, the play's stage
 * record and the recorded tick calls.
 */
#include "content/AllModLoader.h"

#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/File.h"
#include "songs/MapData.h"
#include "songs/SongsComponents.h"

namespace starcue {
namespace {

// A play whose music time the test sets.
class FakePlay final : public IMedleyPlay {
public:
    MapData* StageRecord() override { return stage; }
    float MusicTime() override { return time; }
    void RemoveTick(MapData&) override { ticks.push_back("remove"); }
    void AddTick(MapData&) override { ticks.push_back("add"); }

    MapData* stage = nullptr;
    float time = 0;
    // Both calls go into one list, so a test can check their order and not just their number.
    std::vector<std::string> ticks;
};

// A packaged stage whose tap effect is a child named after the stage.
std::string StagePrefab(const std::string& id) {
    // Reference 2 points tapEffect at the child with id 2, so the name found in the play's record
    // tells which stage was installed, for example "tap m1" for m1.
    return R"({"root": {"name": ")" + id + R"(", "id": 1, "components": [{"type": "MapData", "fields": {"tapEffect": {"ref": 2}}}],
               "children": [{"name": "tap )" + id + R"(", "id": 2}]}})";
}

class AllModLoaderTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        RegisterSongsComponents();
        engine::Resources::SetRoot(folder / "res");
        for (int i = 0; i < 10; ++i) {
            const std::string id = "m" + std::to_string(i);
            if (i != 7) engine::File::WriteText(folder / "res" / "maps" / (id + ".json"), StagePrefab(id));
        }
        background = engine::GameObject::Create("background");
        engine::GameObject* medley = engine::GameObject::Create("medley stage");
        medley->transform()->SetParent(background->transform(), false);
        play.stage = medley->AddComponent<MapData>();
        medley->SetActive(false);  // the loader starts when the play places the stage
        loader = medley->AddComponent<AllModLoader>();
        loader->play = &play;
        for (int i = 0; i < 10; ++i) {
            TimingMap row;
            // Row i starts at 10 * i seconds, so m3 is due at 30.
            row.time = 10.f * i;
            row.mapId = "m" + std::to_string(i);
            loader->listMapId.push_back(row);
        }
    }
    // Inactive clones count too: a row is loaded as soon as its map is set.
    std::vector<int> LoadedRows() const {
        std::vector<int> rows;
        for (size_t i = 0; i < loader->listMapId.size(); ++i) {
            if (loader->listMapId[i].map) rows.push_back(static_cast<int>(i));
        }
        return rows;
    }
    // As the level loading does: wait for the first window, then show the first stage.
    void StartPlay() {
        // Activation has to come first, as it lets the loader start and fill its window; before
        // that SetCurrentMap has no loaded stage to show.
        loader->gameObject()->SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return loader->isLoadMapDone; }));
        loader->SetCurrentMap();
    }
    bool Shown(const std::string& id) const {
        for (const auto& row : loader->listMapId) {
            if (row.mapId == id) return row.map && row.map->activeInHierarchy();
        }
        return false;
    }

    FakePlay play;
    engine::GameObject* background = nullptr;
    AllModLoader* loader = nullptr;
};

TEST_F(AllModLoaderTest, TheWindowLoadsAheadAndMovesOneRowAtEachChange) {
    StartPlay();
    EXPECT_EQ(LoadedRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Shown("m0"));
    EXPECT_EQ(play.stage->tapEffect->name, "tap m0");
    EXPECT_EQ(loader->GetCurrentMap()->map->transform()->parent(), background->transform());

    play.time = 10.f;  // equal to the next row's time: not yet
    engine::Engine::RunFrames(3);
    EXPECT_EQ(loader->currentMapIndex, 0);
    play.time = 10.01f;
    // The index, the end of the change and the refilled window are waited for together, since the
    // loaded rows are read next.
    ASSERT_TRUE(RunUntil([&] { return loader->currentMapIndex == 1 && !loader->isChangingMap && loader->isLoadMapDone; }));
    engine::Engine::RunFrames(2);
    EXPECT_EQ(LoadedRows(), (std::vector<int>{1, 2, 3, 4, 5})) << "row 0 was destroyed, only row 5 was new";
    EXPECT_TRUE(Shown("m1"));
    EXPECT_EQ(play.stage->tapEffect->name, "tap m1");
    // The list is not cleared after the start, so one pair after two shown stages means that the
    // first SetCurrentMap made no tick calls.
    EXPECT_EQ(play.ticks, (std::vector<std::string>{"remove", "add"}));
}

TEST_F(AllModLoaderTest, AMissingStageIsSkippedAndTheStageBeforeItStaysOn) {
    StartPlay();
    // The rows are passed one at a time: at 10.5 the wait ends when the next row is m2, due at 20.
    for (float time : {10.5f, 20.5f, 30.5f, 40.5f, 50.5f, 60.5f}) {
        play.time = time;
        ASSERT_TRUE(RunUntil([&] { return !loader->isChangingMap && loader->GetNextMap() && loader->GetNextMap()->time > time; }));
    }
    ASSERT_TRUE(RunUntil([&] { return loader->isLoadMapDone; }));
    EXPECT_TRUE(Shown("m6"));
    engine::LogCapture log;
    play.time = 70.5f;  // row 7 has no packaged stage
    // The index moves on to the missing row although m6 stays visible, so index and shown stage
    // differ until m8 takes over.
    ASSERT_TRUE(RunUntil([&] { return loader->currentMapIndex == 7 && !loader->isChangingMap; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "medley stage m7 is missing"));
    EXPECT_TRUE(Shown("m6"));
    EXPECT_EQ(play.stage->tapEffect->name, "tap m6");
    play.time = 80.5f;
    ASSERT_TRUE(RunUntil([&] { return loader->currentMapIndex == 8 && !loader->isChangingMap; }));
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(Shown("m8"));
    EXPECT_FALSE(Shown("m6")) << "the stage kept on is replaced by the next one that loaded";
}

}  // namespace
}  // namespace starcue
