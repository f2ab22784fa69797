// The home screen's intro on a real test video: the first unseen intro is chosen, it counts as
// seen once it starts, and leaving and coming back to the app pauses it and plays it on until
// it has ended.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/services/VideoSitePlayer.h"
#include "engine/services/VideoSiteTestSupport.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTestSupport.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/ServiceLocator.h"
#include "play/GameIntroController.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Registered at namespace scope, before any test runs; SetUp checks whether the file could be
// made.
engine::testing::SuiteVideo& introVideo = engine::testing::SuiteVideo::Add("intro", 4, 32, 10);

class GameIntroControllerTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // GTEST_SKIP leaves SetUp here and the test body does not run, so the null pointers below
        // are never used.
        if (!introVideo.ready) GTEST_SKIP() << "the ffmpeg command is not available to make the test video";
        engine::Services::SetVideoSite(std::make_unique<engine::testing::ScriptedVideoSite>());
        engine::GameObject* object = engine::GameObject::Create("IntroVideo");
        video = object->AddComponent<engine::VideoPlayer>();
        // Playback must come from the controller, or the isPlaying checks would prove nothing.
        video->playOnAwake = false;
        object->AddComponent<engine::VideoSitePlayer>();
        // All three components share one object because the controller looks up the site player
        // with GetComponent on its video player.
        player = object->AddComponent<YoutubeVideoPlayer>();
        intro = engine::GameObject::Create("Home")->AddComponent<GameIntroController>();
        intro->youtubeVideoPlayer = player;
        intro->gameIntroContainer = engine::GameObject::Create("IntroContainer");
        // Starts hidden, so that finding it active later shows that PreloadGameIntro did it.
        intro->gameIntroContainer->SetActive(false);
        menu = engine::GameObject::Create("Menu");
        intro->objectsDisableWhenPlay = {menu};
        config = std::make_shared<GameIntroDataConfig>();
        config->listGameIntroData = {{"seen-before", 0, 0}, {introVideo.video.string(), 0, 0}};
        intro->gameIntroDataConfig = config.get();
        // Marks the first entry as seen, which makes the second the one to choose.
        ServiceLocator::Instance().GetGameIntroStore().MarkSeen(config->listGameIntroData[0]);
    }
    // Steps frames until the condition holds, testing it before each one. The default of 120
    // frames at 1/60 s is two seconds of engine time. Running out is not reported, so callers
    // check the condition again afterwards.
    void RunUntil(const std::function<bool()>& done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i) engine::Engine::RunFrames(1, kFrame);
    }

    engine::VideoPlayer* video = nullptr;
    YoutubeVideoPlayer* player = nullptr;
    GameIntroController* intro = nullptr;
    engine::GameObject* menu = nullptr;
    // Owns the config for the length of the test; the controller is handed a plain pointer to it.
    std::shared_ptr<GameIntroDataConfig> config;
};

TEST_F(GameIntroControllerTest, TheFirstUnseenIntroPlaysOnceAndStaysEndedWhenTheAppComesBack) {
    intro->PreloadGameIntro();
    ASSERT_TRUE(intro->HasGameIntroAvailable());
    EXPECT_EQ(intro->currentIntro->url, introVideo.video.string()) << "the seen one is passed over";
    EXPECT_TRUE(intro->gameIntroContainer->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    RunUntil([&] { return intro->IsPreloaded(); });
    ASSERT_TRUE(intro->IsPreloaded());

    const GameIntroStore& store = ServiceLocator::Instance().GetGameIntroStore();
    // Preparing the video must not count as seeing it.
    EXPECT_FALSE(store.IsSeen(*intro->currentIntro));
    intro->PlayGameIntro();
    EXPECT_TRUE(store.IsSeen(*intro->currentIntro)) << "seen once it starts: a skip never brings it back";
    RunUntil([&] { return video->isPlaying(); }, 10);
    ASSERT_TRUE(video->isPlaying());

    // Called directly, in place of a real switch away from the app.
    intro->OnApplicationPause(true);
    EXPECT_FALSE(video->isPlaying());
    intro->OnApplicationPause(false);
    RunUntil([&] { return video->isPlaying(); }, 10);
    EXPECT_TRUE(video->isPlaying());

    intro->SkipGameIntro();
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_FALSE(intro->gameIntroContainer->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
    // The skip cleared isPlaying, so both calls should return early; otherwise the second would
    // start the video again.
    intro->OnApplicationPause(true);
    intro->OnApplicationPause(false);
    // A few frames give an unwanted restart time to show.
    engine::Engine::RunFrames(5, kFrame);
    EXPECT_FALSE(video->isPlaying()) << "an ended intro stays silent";

    // The next start finds nothing left to show.
    intro->PreloadGameIntro();
    // Both entries are seen by now, so the search ends with currentIntro still empty.
    EXPECT_FALSE(intro->HasGameIntroAvailable());
    // With no intro there is nothing to wait for, so a caller polling this is not held up.
    EXPECT_TRUE(intro->IsPreloaded());
}

}  // namespace
}  // namespace starcue
