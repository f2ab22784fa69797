// The developer checks of catalogues and stages, and the stage-under-test holder.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "songs/MapDataUnitTest.h"
#include "songs/SongDataUnitTest.h"
#include "songs/TestMap.h"

namespace starcue {
namespace {

// Runs the catalogue check, the stage check and the stage-under-test holder against small fixtures
// built inside each test. Packaged files are written below the test's own folder, which SetUp
// makes the resource root, so lookups find only what a test put there. The two checks report
// through the log alone, so their tests capture it and compare exact messages in order. The holder
// is tested through its return values and the state of the scene after some frames.
class DevChecksTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Resources::SetRoot(folder / "resources");
    }
    void TearDown() override {
        // Drops what was loaded from this test's root before the root is reset, so no cached
        // resource carries over to the next test.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }
    void Packaged(const std::string& path, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on without the file.
        ASSERT_TRUE(engine::File::WriteText(folder / "resources" / path, text));
    }
    static Song Entry(const char* id, bool inBuild, const char* fileId = "") {
        Song song;
        song.id = id;
        song.fileId = fileId;
        song.isIncludeInBuild = inBuild;
        return song;
    }
    std::unique_ptr<engine::AudioClip> Clip(const char* name) {
        auto clip = engine::AudioClip::Create(name, 10, 1, 44100);
        return clip;
    }
};

TEST_F(DevChecksTest, CatalogueCheckReportsMissingStagesAndCharts) {
    Packaged("maps/complete.json", R"({"root": {"name": "complete"}})");
    Packaged("Level/complete.json", R"({"song": {}})");
    Packaged("Level/remote_v2.json", R"({"song": {}})");
    Packaged("Level/empty.json", "");
    Packaged("maps/empty.json", R"({"root": {"name": "empty"}})");

    engine::LogCapture log;
    auto* check = engine::GameObject::Create("check")->AddComponent<SongDataUnitTest>();
    // "nostage" has neither file, so it is reported twice. "remote" has no map but is not in the
    // build, and its chart is found by fileId, so it gives no error. "remotemissing" lacks only
    // its chart. "empty" has a chart file without text, which counts as missing.
    check->songData.listSong = {Entry("complete", true), Entry("nostage", true), Entry("remote", false, "remote_v2"),
                                Entry("remotemissing", false), Entry("empty", true)};
    // The check is never called directly: it runs within this frame, so its list must be filled
    // before.
    engine::Engine::RunFrames(1);

    std::vector<std::string> errors;
    for (const auto& e : log.Entries()) {
        // Keeps only messages that start with the prefix, so unrelated errors do not upset the
        // comparison.
        if (e.level == engine::LogLevel::Error && e.message.rfind("Thieu", 0) == 0) errors.push_back(e.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Thieu map trong build nostage", "Thieu level trong build nostage",
                                                "Thieu level trong build remotemissing", "Thieu level trong build empty"}));
    // Stops here on an empty log, since back() on an empty list is undefined.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().message, "Hoan thanh unit test songData");
}

TEST_F(DevChecksTest, StageCheckMatchesClipNamesToStageNames) {
    auto stage = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<MapData>(); };
    // The stages get plain pointers, so these owners must stay alive until the check has run.
    auto alphaInst = Clip("alpha_Inst"), betaInst = Clip("Beta_Inst"), alphaVoice = Clip("ALPHA_Voices"),
         gammaVoice = Clip("gamma_Voices");
    // Both clips match although case differs and the stage name has a prefix: "Stage-Alpha" takes
    // "alpha_Inst" and "ALPHA_Voices".
    MapData* good = stage("Stage-Alpha");
    good->musicInst = alphaInst.get();
    good->musicVoice = alphaVoice.get();
    MapData* wrongInst = stage("alpha2");
    wrongInst->musicInst = betaInst.get();
    // A missing inst clip does not end the check of a stage: its voice clip is still compared,
    // giving two messages for "delta". A missing voice clip, as on "alpha2", gives none.
    MapData* noInst = stage("delta");
    noInst->musicVoice = gammaVoice.get();

    auto* check = engine::GameObject::Create("check")->AddComponent<MapDataUnitTest>();
    check->listMap = {good, wrongInst, noInst};
    check->SetEnabled(false);  // checked by hand below
    engine::LogCapture log;
    check->CheckMusicFiles();
    std::vector<std::string> messages;
    for (const auto& e : log.Entries()) messages.push_back(e.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"TestAllMusicFileInMapData", "File nhac inst gan vao map bi sai ten alpha2",
                                                  "Chua gan file nhac cho map delta",
                                                  "File nhac voice gan vao map bi sai ten delta"}));
}

TEST_F(DevChecksTest, LastTestMapToWakeIsTheInstanceAndLendsItsStage) {
    EXPECT_EQ(TestMap::Instance(), nullptr);
    auto* first = engine::GameObject::Create("first")->AddComponent<TestMap>();
    // No frame has run yet: adding the component is enough to set the instance.
    EXPECT_EQ(TestMap::Instance(), first);
    auto* second = engine::GameObject::Create("second")->AddComponent<TestMap>();
    EXPECT_EQ(TestMap::Instance(), second);
    EXPECT_EQ(second->TakeStage(), nullptr);

    // A stage placed in the scene is used as it is; the unused video player object goes.
    engine::GameObject* holder = engine::GameObject::Create("holder");
    MapData* placed = engine::GameObject::Create("placed", holder->transform())->AddComponent<MapData>();
    engine::GameObject* video = engine::GameObject::Create("video");
    second->mapData = placed;
    second->youtubeVideoPlayer = video;
    EXPECT_EQ(second->TakeStage(), placed);
    // The player object is gone only after a frame, and the field then tests as null.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(second->youtubeVideoPlayer);

    // A root stage is cloned; with an online video the player object slides down after 5 s.
    MapData* root = engine::GameObject::Create("root")->AddComponent<MapData>();
    root->youtubeUrl = "https://video.example/watch?v=1";
    video = engine::GameObject::Create("video2");
    second->mapData = root;
    second->youtubeVideoPlayer = video;
    MapData* clone = second->TakeStage();
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, root);
    // 300 frames of 0.02 s pass the 5 s delay; the 60 after them add 1.2 s, which leaves 2.2 s for
    // the slide to reach its end.
    engine::Engine::RunFrames(300, 1.0 / 50);  // 6 s
    engine::Engine::RunFrames(60, 1.0 / 50);
    EXPECT_NEAR(video->transform()->localPosition().y, -3.5f, 1e-3f);
}

}  // namespace
}  // namespace starcue
