// The video-site player on a real test video: loads from a direct address and through the
// video site (over a loopback server), the loading indicator, play waiting for the load, and
// addresses that are refused or fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/net/LoopbackServer.h"
#include "engine/services/Services.h"
#include "engine/services/VideoSitePlayer.h"
#include "engine/services/VideoSiteTestSupport.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTestSupport.h"

namespace engine {
namespace {

testing::SuiteVideo& clip = testing::SuiteVideo::Add("sitevideo", 2, 32, 10);

// Each test gets a player on a fresh object, a child object as its loading indicator, and a
// scripted video site that answers only when told. The two listeners only count, so a test can
// tell one notice from two and see that none came inside a call.
class VideoSitePlayerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Skipping here ends SetUp and keeps the test body from running, so the pointers below are
        // not used while they are still null.
        if (!clip.ready) GTEST_SKIP() << "the ffmpeg command is not available to make the test video";
        site = &Services::SetVideoSite(std::make_unique<testing::ScriptedVideoSite>());
        GameObject* screen = GameObject::Create("screen");
        indicator = GameObject::Create("spinner", screen->transform());
        // Hidden at first, so that an indicator seen later must have been shown by the load.
        indicator->SetActive(false);
        player = screen->AddComponent<VideoSitePlayer>();
        player->loadingIndicator = indicator;
        player->events()->onReadyToStart.AddListener([this] { ++readies; });
        player->events()->onLoadError.AddListener([this](const std::string&) { ++errors; });
    }
    // Runs at most ten frames and stops after the first notice of either kind. The counters are
    // not reset here: with a notice already counted it returns at once without running a frame.
    void RunUntilSettled() {
        for (int i = 0; i < 10 && readies + errors == 0; ++i) Engine::RunFrames(1);
    }

    testing::ScriptedVideoSite* site = nullptr;
    GameObject* indicator = nullptr;
    VideoSitePlayer* player = nullptr;
    int readies = 0, errors = 0;
};

TEST_F(VideoSitePlayerTest, DirectFileLoadsOnALaterFrameSeeksAndPlays) {
    player->address = clip.video.string();
    player->Preload();
    // The indicator and the state change inside the call itself; only the notice waits for a later
    // frame.
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_TRUE(player->isLoading());
    EXPECT_EQ(readies, 0);  // never inside the call
    RunUntilSettled();
    ASSERT_EQ(readies, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(player->isReady());
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FALSE(player->videoPlayer()->isPlaying());
    EXPECT_NEAR(player->videoPlayer()->length(), 2.0, 1e-3);

    int seeks = 0;
    player->videoPlayer()->seekCompleted.AddListener([&](VideoPlayer*) { ++seeks; });
    player->Seek(1.25);
    Engine::RunFrames(1);
    EXPECT_EQ(seeks, 1);
    // Compared exactly: 1.25 has an exact binary form and lies within the two seconds of the clip.
    EXPECT_DOUBLE_EQ(player->videoPlayer()->time(), 1.25);
    player->Play();
    Engine::RunFrames(6);
    EXPECT_TRUE(player->videoPlayer()->isPlaying());
    // Playing must go on from the sought position, not from the start.
    EXPECT_GT(player->videoPlayer()->time(), 1.25);
    player->Pause();
    EXPECT_FALSE(player->videoPlayer()->isPlaying());

    player->Preload();  // the same address again: ready again, without a new open
    RunUntilSettled();
    // readies is still 1 from the first load, so the wait above ran no frame. This one frame has
    // to bring the second notice.
    Engine::RunFrames(1);
    EXPECT_EQ(readies, 2);
}

// The id goes to the video site; the stream it names is played from the (loopback) web.
TEST_F(VideoSitePlayerTest, VideoIdPlaysTheStreamTheSiteNames) {
    // The handler below holds these bytes by reference, so they are declared before the server and
    // outlive it.
    std::ifstream in(clip.video, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    testing::LoopbackServer server;
    server.server.Get("/stream/clip.mp4", [&bytes](const httplib::Request&, httplib::Response& res) { res.set_content(bytes, "video/mp4"); });
    server.Start();

    player->videoId = "abc";
    player->Play();  // before anything is loaded: loads, then starts once ready
    // The site has not answered yet, so however many frames pass the load stays open, and the
    // video is asked for just once.
    Engine::RunFrames(3);
    EXPECT_EQ(site->asked, std::vector<std::string>{"abc"});
    EXPECT_TRUE(player->isLoading());
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_FALSE(player->videoPlayer()->isPlaying());

    // A local file is refused when the site names it, so the clip has to come over http here.
    site->Answer(server.Url("/stream/clip.mp4"));
    RunUntilSettled();
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(errors, 0);
    Engine::RunFrames(2);
    EXPECT_TRUE(player->videoPlayer()->isPlaying());
    server.Stop();
}

TEST_F(VideoSitePlayerTest, PauseCancelsAPlayThatWaitsForTheLoad) {
    player->address = clip.video.string();
    player->Play();
    // Drops only the waiting play. The load goes on, which is why one ready notice is still
    // expected.
    player->Pause();
    RunUntilSettled();
    // Frames beyond the notice, so that a play started late would show.
    Engine::RunFrames(3);
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(player->videoPlayer()->isPlaying());
}

TEST_F(VideoSitePlayerTest, RefusedOrMissingVideosReportOneLoadError) {
    struct Case {
        const char* what;
        std::string videoId, address;
        std::string siteUrl;  // the site's answer, for a video id
        VideoSiteStatus siteStatus = VideoSiteStatus::Ok;
    };
    // The first five cases use a direct address, or none at all; the last three go through the
    // site. A file address is refused when it comes from the site, although the same form is
    // accepted as a direct address.
    const Case cases[] = {
        {"another protocol", "", "rtmp://example.invalid/live", "", VideoSiteStatus::Ok},
        {"FFmpeg's concat protocol", "", "concat:a.mp4|b.mp4", "", VideoSiteStatus::Ok},
        {"a relative path", "", "videos/clip.mp4", "", VideoSiteStatus::Ok},
        {"no address", "", "", "", VideoSiteStatus::Ok},
        {"a missing file", "", (clip.dir / "missing.mp4").string(), "", VideoSiteStatus::Ok},
        {"site names a local file", "abc", "", "file:///etc/passwd", VideoSiteStatus::Ok},
        {"site knows no such video", "abc", "", "", VideoSiteStatus::NotFound},
        {"site unavailable", "abc", "", "", VideoSiteStatus::Unavailable},
    };
    for (const Case& c : cases) {
        // All cases share one player, and RunUntilSettled waits only while both counters are zero.
        readies = errors = 0;
        LogCapture log;
        player->videoId = c.videoId;
        player->address = c.address;
        // Keeps the address opened by one case from being there when the next one starts.
        player->videoPlayer()->url.clear();
        player->Preload();
        EXPECT_EQ(errors, 0) << c.what;  // never inside the call
        // Only a video id leaves a request open at the site, so only then is there something to
        // answer.
        if (!c.videoId.empty()) site->Answer(c.siteUrl, c.siteStatus);
        RunUntilSettled();
        // Gives a repeated notice time to arrive, since exactly one is allowed.
        Engine::RunFrames(2);
        EXPECT_EQ(errors, 1) << c.what;
        EXPECT_EQ(readies, 0) << c.what;
        EXPECT_FALSE(player->isLoading()) << c.what;
        EXPECT_FALSE(indicator->activeSelf()) << c.what;
        EXPECT_GE(log.Count(LogLevel::Error), 1) << c.what;
    }
}

TEST(VideoSiteAddress, OnlyWebAddressesAndLocalFilesAreOpened) {
    struct Case {
        const char* address;
        bool direct, playable;
    };
    // The same file address appears with both values of direct, because only a direct address may
    // be local. The last row is refused for a line break inside the path and for an address
    // without a host.
    const Case cases[] = {
        {"https://cdn.example/v.mp4", false, true}, {"http://cdn.example/v.mp4", true, true},
        {"file:///tmp/v.mp4", false, false},       {"file:///tmp/v.mp4", true, true},
        {"/tmp/v.mp4", false, false},              {"/tmp/v.mp4", true, true},
        {"rtmp://cdn.example/live", true, false},  {"javascript:alert(1)", true, false},
        {"/tmp/v\n.mp4", true, false},             {"https:///v.mp4", true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(VideoSitePlayer::IsPlayableAddress(c.address, c.direct), c.playable) << c.address;
}

}  // namespace
}  // namespace engine
