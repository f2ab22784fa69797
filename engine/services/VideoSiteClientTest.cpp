/*
 * Runs the HTTP client against a local server with canned answers. SetUp registers the handlers,
 * starts the server and points the client at it; each test then passes the returned operation to
 * Wait, which runs engine frames until the result is there. Some handlers give unusable answers on
 * purpose, to show that these become a status in the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/net/LoopbackServer.h"
#include "engine/services/VideoSiteClient.h"

namespace engine {
namespace {

class VideoSiteClientTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& s = server.server;
        s.Get("/api/search", [](const httplib::Request& req, httplib::Response& res) {
            // The received query comes back as a title, which lets the test see what the server
            // decoded. It is pasted into the JSON as it is, so test queries must not contain
            // quotes or backslashes.
            std::string q = req.get_param_value("q");
            res.set_content(R"({"items": [{"id": "abc", "title": ")" + q + R"(", "channel": "Starcue", "duration": 212.5,
                                "thumbnail": "https://img/abc.jpg"}, {"title": "no id, skipped"}]})",
                            "application/json");
        });
        s.Get("/api/videos/abc", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"id": "abc", "title": "Song", "description": "live", "views": 12345678901})", "application/json");
        });
        s.Get("/api/videos/abc/stream", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"url": "https://cdn.example/abc.mp4"})", "application/json");
        });
        s.Get("/api/videos/evil/stream", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"url": "file:///etc/passwd"})", "application/json");
        });
        s.Get("/api/videos/garbled", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>", "text/html"); });
        server.Start();
        // The trailing slash is deliberate input for SetBaseAddress, which has to remove it for
        // the paths to match the handlers.
        client.SetBaseAddress(server.Url("/api/"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.Stop();
    }

    template <class T>
    static T Wait(AsyncResult<T> op) {
        // Runs frames so the engine can deliver the completion, with a short sleep between them
        // that leaves time to the server. The 10 second limit turns a lost answer into a test
        // failure instead of a hang.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!op.isDone() && std::chrono::steady_clock::now() < until) {
            Engine::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(op.isDone());
        return op.result();
    }

    testing::LoopbackServer server;
    HttpVideoSiteClient client;
};

TEST_F(VideoSiteClientTest, SearchDetailsAndStream) {
    // Sent unescaped, the '&' would end the parameter and the title would come back as "night ".
    auto found = Wait(client.Search("night & day", 5));
    ASSERT_EQ(found.status, VideoSiteStatus::Ok) << found.error;
    ASSERT_EQ(found.videos.size(), 1u);
    EXPECT_EQ(found.videos[0].title, "night & day");  // the query arrived whole
    EXPECT_DOUBLE_EQ(found.videos[0].durationSeconds, 212.5);

    auto details = Wait(client.GetDetails("abc"));
    ASSERT_EQ(details.status, VideoSiteStatus::Ok);
    EXPECT_EQ(details.details.description, "live");
    // Too large for 32 bits, so this also checks that the count is read as a 64-bit value.
    EXPECT_EQ(details.details.viewCount, 12345678901);

    auto stream = Wait(client.GetStreamAddress("abc"));
    ASSERT_EQ(stream.status, VideoSiteStatus::Ok);
    EXPECT_EQ(stream.url, "https://cdn.example/abc.mp4");
}

TEST_F(VideoSiteClientTest, FailuresAreCleanResults) {
    LogCapture quiet;
    // "nope" has no handler, so the server answers 404. "garbled" arrives with a success code but
    // is not JSON, and "evil" is valid JSON whose address is refused.
    EXPECT_EQ(Wait(client.GetDetails("nope")).status, VideoSiteStatus::NotFound);
    EXPECT_EQ(Wait(client.GetDetails("garbled")).status, VideoSiteStatus::Failed);
    EXPECT_EQ(Wait(client.GetStreamAddress("evil")).status, VideoSiteStatus::Failed);

    HttpVideoSiteClient unconfigured;
    auto op = unconfigured.Search("anything");
    EXPECT_TRUE(op.isDone());  // at once, no request
    EXPECT_EQ(op.result().status, VideoSiteStatus::Unavailable);
    EXPECT_EQ(unconfigured.GetStreamAddress("abc").result().status, VideoSiteStatus::Unavailable);
}

}  // namespace
}  // namespace engine
