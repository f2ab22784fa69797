/*
 * Runs both download forms against loopback servers and real files, covering a network download
 * followed by a cached one, the download-time event, failed transfers and an unwritable path. Step
 * drives the routine form by hand and collects its results, while Callback starts the other form
 * on the host and reduces its outcome to a short text. Both run until the download has ended,
 * after which the tests compare the outcome, the file on disk and the recorded analytics events.
 */
#include "foundation/UrlFileDownloader.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/File.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/RequestResult.h"
#include "foundation/WebTestSupport.h"

namespace starcue {
namespace {

// Has no behaviour of its own; it only gives the downloader a component to run coroutines on.
class Host final : public engine::Component {
    ENGINE_COMPONENT(Host)
};

// Keeps design events in order of arrival and ignores the other kinds. An event sent without a
// value is stored with 0.
class RecordedGameEvents final : public ICustomGameEvent {
public:
    void OnDesignEvent(const std::string& id) override { events.emplace_back(id, 0); }
    void OnDesignEvent(const std::string& id, int value) override { events.emplace_back(id, value); }
    void OnCollectedAchievement(const std::string&) override {}
    void OnProgressionStart(const std::string&) override {}
    void OnProgressionComplete(const std::string&, int) override {}
    void OnProgressionFail(const std::string&, int) override {}
    std::vector<std::pair<std::string, int>> events;
};

// Both fields stay empty when a routine ends without a result, so that case can be told apart from
// a success or an error.
struct Outcome {
    std::optional<HttpResponseResult> response;
    std::optional<std::string> error;
};

class UrlFileDownloaderTest : public testing::WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        host = engine::GameObject::Create("web hub")->AddComponent<Host>();
        downloader = std::make_unique<UrlFileDownloader>(host);
        events = std::make_shared<RecordedGameEvents>();
        // The hub is a process-wide singleton, so the recorder is installed for each test and
        // taken out again in TearDown; otherwise later tests would still report into it.
        AnalyticsEventHub::Instance().SetCustomGameEvents(events);
    }
    void TearDown() override {
        AnalyticsEventHub::Instance().ResetTrackers();
        WebTest::TearDown();
    }

    Outcome Step(engine::Routine routine) {
        Outcome out;
        // Each poll steps the routine once, and the wait ends only when the routine itself is
        // over, not at its first result. The values are copied out because the current step is
        // replaced by the next MoveNext.
        EXPECT_TRUE(RunUntil([&] {
            if (!routine.MoveNext()) return true;
            if (const auto* r = routine.Current().As<HttpResponseResult>()) out.response = *r;
            if (const auto* e = routine.Current().As<RequestErrorResult>()) out.error = e->Message;
            return false;
        }));
        return out;
    }

    // The callback form: "success:cache", "success:network" or "failed".
    std::string Callback(const std::string& url, bool allowToCache) {
        // The callbacks write to this local by reference, so the function waits for one of them
        // before it returns.
        std::string answer;
        downloader->Download(
            url, path, [&](bool fromCache) { answer = fromCache ? "success:cache" : "success:network"; },
            [&] { answer = "failed"; }, nullptr, allowToCache);
        EXPECT_TRUE(RunUntil([&] { return !answer.empty(); }));
        return answer;
    }

    // The placeholder text keeps a file that does not exist distinct from one that is empty.
    std::string FileText() const { return engine::File::ReadText(path).value_or("(missing)"); }

    Host* host = nullptr;
    std::unique_ptr<UrlFileDownloader> downloader;
    std::shared_ptr<RecordedGameEvents> events;
    // Uses the base fixture's folder, which is initialized before this member.
    std::string path = (folder / "data" / "bundles" / "week1-song.bundle").string();
};

TEST_F(UrlFileDownloaderTest, DownloadsIntoTheFileAndLaterAnswersFromIt) {
    // Caching is allowed, but the file does not exist yet, so this first call has to go to the
    // network.
    Outcome fresh = Step(downloader->Download(server.Url("/file"), path, true));
    ASSERT_TRUE(fresh.response) << fresh.error.value_or("");
    EXPECT_FALSE(fresh.response->FromCache);
    EXPECT_EQ(FileText(), "bundle bytes");

    // The server's content changes while the file keeps the old text, so getting the old text back
    // proves that the file answered.
    fileBody = "newer bytes";
    Outcome cached = Step(downloader->Download(server.Url("/file"), path, true));
    ASSERT_TRUE(cached.response);
    EXPECT_TRUE(cached.response->FromCache);
    EXPECT_EQ(cached.response->Text(), "bundle bytes");
    EXPECT_EQ(Callback(server.Url("/file"), true), "success:cache");
    EXPECT_EQ(engine::Network::activeRequestCount(), 0) << "a cached file is not fetched";

    // With caching not allowed, the existing file is neither consulted nor kept: the new body
    // replaces it.
    EXPECT_EQ(Callback(server.Url("/file"), false), "success:network");
    EXPECT_EQ(FileText(), "newer bytes");
}

TEST_F(UrlFileDownloaderTest, TheDownloadTimeEventNamesWholeMegabytes) {
    struct Case {
        size_t bytes;
        const char* event;
    };
    // With 1048576 bytes to a megabyte, 900000 / 1048576 gives 0 and 1500000 / 1048576 gives 1.
    // Caching is off, so the second case is downloaded although the first one left a file at the
    // same path.
    for (const Case& c : {Case{900000, "DownloadSongTime:0MB"}, Case{1500000, "DownloadSongTime:1MB"}}) {
        events->events.clear();
        fileBody.assign(c.bytes, 'x');
        ASSERT_TRUE(Step(downloader->Download(server.Url("/file"), path, false)).response);
        ASSERT_EQ(events->events.size(), 1u);
        EXPECT_EQ(events->events[0].first, c.event);
        EXPECT_GE(events->events[0].second, 0);
    }
}

TEST_F(UrlFileDownloaderTest, AFailedDownloadNeverReplacesAGoodFile) {
    engine::testing::DroppingServer dropping;
    struct Case {
        std::string url;
        const char* error;
    };
    const Case cases[] = {
        {server.Url("/missing"), HttpRequestSender::kProtocolError},
        {server.Url("/broken"), HttpRequestSender::kProtocolError},
        {server.Url("/empty"), UrlFileDownloader::kEmptyFile},
        {server.Url("/slow"), HttpRequestSender::kConnectionError},
        {dropping.Url("/file"), HttpRequestSender::kConnectionError},
    };
    // A good file is in place before the first failure, and caching is off below so that it cannot
    // answer the requests itself.
    ASSERT_TRUE(engine::File::WriteText(path, "good bundle"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        Outcome out = Step(downloader->Download(c.url, path, false));
        EXPECT_FALSE(out.response);
        EXPECT_EQ(out.error, c.error);
        // The same address is tried again through the callback form, so each case covers both
        // forms before the file is compared.
        EXPECT_EQ(Callback(c.url, false), "failed");
        EXPECT_EQ(FileText(), "good bundle");
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    }
    // Five addresses tried in two forms make ten failed downloads, and none of them may leave an
    // event.
    EXPECT_TRUE(events->events.empty()) << "only finished downloads are timed";
}

TEST_F(UrlFileDownloaderTest, AFileThatCannotBeWrittenIsAFailure) {
    // A plain file takes the place of the target's parent folder, so the path cannot be written
    // even though the transfer works.
    ASSERT_TRUE(engine::File::WriteText(folder / "data" / "bundles", "a file where the folder should be"));
    engine::LogCapture log;
    EXPECT_EQ(Step(downloader->Download(server.Url("/file"), path, false)).error, UrlFileDownloader::kWriteFailed);
    EXPECT_EQ(Callback(server.Url("/file"), false), "failed");
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace starcue
