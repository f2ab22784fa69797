/*
 * Sends real requests to loopback servers and checks result, status, text and files. The fixture
 * starts one HTTP server with fixed routes and a fresh folder for each test. A transfer advances
 * only when frames run, so tests either use Run, which pumps frames until the request is done, or
 * pump them by hand to look at it midway. A DroppingServer stands in for a peer that never answers
 * and also exposes the raw bytes sent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Handlers run on the server's threads and read song and server, so TearDown has to stop the
// server before the fixture's members go away.
class WebRequestTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& s = server.server;
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Song", "tutorial");
            res.set_content("hello world", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such song", "text/plain");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server fell over", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Ends early once Stop() is called; a plain sleep could hold up the shutdown for 3
            // seconds.
            server.SleepUnlessStopping(3000ms);
            res.set_content("late", "text/plain");
        });
        // Answers with method, body, X-Token and Content-Type joined by "|", so one string
        // comparison checks all four and a missing part shows as an empty field.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.body + "|" + req.get_header_value("X-Token") + "|" +
                                req.get_header_value("Content-Type"),
                            "text/plain");
        };
        s.Get("/echo", echo);
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Get("/song", [this](const httplib::Request&, httplib::Response& res) { res.set_content(song, "audio/mpeg"); });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            // The promised length of 1000 is what lets the client notice that the body was cut
            // off.
            res.set_content_provider(1000, "audio/mpeg", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("BAD!", 4);
                return false;  // drop the connection after 4 of 1000 bytes
            });
        });
        s.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(song.size(), "audio/mpeg", [this](size_t offset, size_t length, httplib::DataSink& sink) {
                server.SleepUnlessStopping(15ms);
                // The 40000 bytes go out as nine pieces of 4096 and one of 3136, each after 15 ms,
                // so the download lasts about 150 ms and spans many frames.
                sink.write(song.data() + offset, std::min<size_t>(length, 4096));
                return true;
            });
        });
        server.Start();

        // The process id and test name keep tests that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("starcue-net-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Filled after the server starts, which works because the handlers read it only once a
        // test sends a request. 4096 leaves 14 when divided by 26, so two neighbouring pieces in
        // the wrong order would not compare equal.
        for (int i = 0; i < 40000; ++i) song += static_cast<char>('A' + i % 26);
    }

    // The order matters: Stop() joins the server's thread, and a connection still held open by
    // curl could delay that.
    void TearDown() override {
        EngineTest::TearDown();  // closes the connections curl keeps open
        server.Stop();
        fs::remove_all(folder);
    }

    // Sends and runs frames until the request is done (at most a few seconds).
    static WebRequest Run(WebRequest request) {
        // The parameter is a copy, but copies share one request, so callers may ignore the return
        // value and inspect their own handle.
        request.SendWebRequest();
        auto until = std::chrono::steady_clock::now() + 10s;
        // After 10 seconds the request is returned unfinished, and the caller's checks then fail
        // instead of the test hanging.
        while (!request.isDone() && std::chrono::steady_clock::now() < until) {
            Engine::RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        return request;
    }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Counts hidden files too, so a leftover ".song.mp3.part-" file is seen. Subfolders count as
    // one entry and are not entered.
    size_t FilesIn(const fs::path& dir) {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    testing::LoopbackServer server;
    fs::path folder;
    std::string song;
};

TEST_F(WebRequestTest, OutcomesAreClassified) {
    testing::DroppingServer dropping;
    struct Case {
        std::string url;
        double timeout;
        WebRequestResult result;
        long code;
        std::string body;   // expected text
        std::string error;  // a part of the error text
    };
    // An empty body skips the text check, and an empty error part is found in any string, so such
    // rows only ask for some message. The truncated row still expects code 200, because the status
    // line arrived before the cut.
    const Case cases[] = {
        {server.Url("/hello"), 0, WebRequestResult::Success, 200, "hello world", ""},
        {server.Url("/missing"), 0, WebRequestResult::ProtocolError, 404, "no such song", "404"},
        {server.Url("/broken"), 0, WebRequestResult::ProtocolError, 500, "server fell over", "500"},
        {server.Url("/slow"), 0.3, WebRequestResult::ConnectionError, 0, "", "timeout"},
        {dropping.Url("/hello"), 0, WebRequestResult::ConnectionError, 0, "", ""},
        {server.Url("/truncated"), 0, WebRequestResult::ConnectionError, 200, "", ""},
        {"ftp://127.0.0.1/song.mp3", 0, WebRequestResult::ConnectionError, 0, "", "unsupported address scheme"},
        {"javascript:alert(1)", 0, WebRequestResult::ConnectionError, 0, "", "unsupported address scheme"},
        {"no address at all", 0, WebRequestResult::ConnectionError, 0, "", "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequest request = WebRequest::Get(c.url);
        // Only the slow row sets a limit: 0.3 s against a route that waits 3 s, so no status
        // arrives and the code stays 0.
        request.SetTimeout(c.timeout);
        LogCapture quiet;
        Run(request);
        ASSERT_TRUE(request.isDone());
        EXPECT_EQ(request.result(), c.result);
        EXPECT_EQ(request.responseCode(), c.code);
        if (!c.body.empty()) {
            EXPECT_EQ(request.text(), c.body);
        }
        if (c.result == WebRequestResult::Success) {
            EXPECT_EQ(request.error(), "");
            // Asked for in lower case although the route sends "X-Song", which covers the
            // case-insensitive lookup.
            EXPECT_EQ(request.GetResponseHeader("x-song"), "tutorial");
        } else {
            EXPECT_NE(request.error(), "");
            EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
        }
    }
}

TEST_F(WebRequestTest, RefusedSchemesFailBeforeAnythingIsSent) {
    LogCapture log;
    WebRequest request = WebRequest::Get("smb://127.0.0.1/share");
    request.SendWebRequest();
    // The scheme check finishes the request inside SendWebRequest.
    EXPECT_TRUE(request.isDone());  // no frame needed
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(Network::activeRequestCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "smb"));
}

TEST_F(WebRequestTest, MethodsHeadersAndBodiesReachTheServer) {
    struct Case { const char* method; const char* body; const char* contentType; std::string expected; };
    // The GET row ends in "|" because no content type is sent without a body. The PUT row sets
    // none either, yet its body goes out as application/octet-stream.
    const Case cases[] = {
        {"GET", nullptr, nullptr, "GET||abc|"},
        {"POST", "{\"score\":1}", "application/json", "POST|{\"score\":1}|abc|application/json"},
        {"PUT", "{}", nullptr, "PUT|{}|abc|application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        WebRequest request(server.Url("/echo"), c.method);
        if (c.body) request.SetBody(c.body);
        if (c.contentType) request.SetRequestHeader("Content-Type", c.contentType);
        request.SetRequestHeader("X-Token", "abc");
        Run(request);
        EXPECT_EQ(request.result(), WebRequestResult::Success) << request.error();
        EXPECT_EQ(request.text(), c.expected);
    }

    // A body on a GET goes out too (the test server ignores GET bodies, so read the raw bytes).
    testing::DroppingServer raw;
    WebRequest withBody = WebRequest::Get(raw.Url("/search"));
    withBody.SetBody("query body");
    {
        LogCapture quiet;
        Run(withBody);
    }
    // The server stores the bytes before it closes the connection, and the close is what ends the
    // request, so they are ready here. The request itself fails, as no answer comes.
    std::string sent = raw.LastRequest();
    // Position 0 makes this a prefix test. It shows that the method is still GET although curl's
    // body option alone would have made it a POST.
    EXPECT_EQ(sent.rfind("GET /search HTTP/1.1\r\n", 0), 0u) << sent;
    // An empty line ends the headers, so the body must follow it directly.
    EXPECT_NE(sent.find("\r\n\r\nquery body"), std::string::npos) << sent;

    LogCapture log;
    WebRequest injected = WebRequest::Get(server.Url("/echo"));
    EXPECT_FALSE(injected.SetRequestHeader("X-Token", "abc\r\nX-Admin: 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "X-Token"));
    Run(injected);
    // The refused header leaves the request usable and adds nothing: the token field is empty.
    EXPECT_EQ(injected.text(), "GET|||");
}

TEST_F(WebRequestTest, FailedDownloadsNeverReplaceAGoodFile) {
    // MusicData does not exist yet, so the first download also shows that parent folders are
    // created.
    fs::path target = folder / "MusicData" / "song.mp3";
    WebRequest good = WebRequest::Get(server.Url("/song"));
    good.SetDownloadFile(target);
    Run(good);
    ASSERT_EQ(good.result(), WebRequestResult::Success) << good.error();
    EXPECT_EQ(Read(target), song);
    EXPECT_TRUE(good.text().empty());  // went to the file, not to memory

    testing::DroppingServer dropping;
    LogCapture quiet;
    // Three ways to fail: cut off in the body, complete but with status 404, and no answer at all.
    for (const std::string& url : {server.Url("/truncated"), server.Url("/missing"), dropping.Url("/song")}) {
        SCOPED_TRACE(url);
        WebRequest bad = WebRequest::Get(url);
        bad.SetDownloadFile(target);
        Run(bad);
        EXPECT_NE(bad.result(), WebRequestResult::Success);
        EXPECT_EQ(Read(target), song);
        // The one file is the good target itself.
        EXPECT_EQ(FilesIn(target.parent_path()), 1u) << "a temporary file was left behind";
    }

    // A local file address reads like a download; a missing one fails to connect.
    WebRequest local = WebRequest::Get("file://" + target.string());
    Run(local);
    EXPECT_EQ(local.result(), WebRequestResult::Success);
    EXPECT_EQ(local.text(), song);
    WebRequest missing = WebRequest::Get("file://" + (folder / "none.mp3").string());
    Run(missing);
    EXPECT_EQ(missing.result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, ProgressRisesToOneWhileDownloading) {
    WebRequest request = WebRequest::Get(server.Url("/trickle"));
    request.SendWebRequest();
    float last = 0.f;
    bool sawPartial = false;
    auto until = std::chrono::steady_clock::now() + 10s;
    while (!request.isDone() && std::chrono::steady_clock::now() < until) {
        Engine::RunFrames(1);
        float p = request.downloadProgress();
        // Equal values are allowed, since a frame may pass without new data.
        EXPECT_GE(p, last);
        // Shows that progress was seen between the ends, and did not just jump from 0 to 1.
        sawPartial = sawPartial || (p > 0.f && p < 1.f);
        last = p;
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(request.result(), WebRequestResult::Success);
    EXPECT_TRUE(sawPartial);
    EXPECT_EQ(request.downloadProgress(), 1.f);
    // The byte count is still there after the curl handle has been freed.
    EXPECT_EQ(request.downloadedBytes(), song.size());
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnce) {
    WebRequest request = WebRequest::Get(server.Url("/slow"));
    request.SetDownloadFile(folder / "late.txt");
    request.SendWebRequest();
    // A few frames get the transfer going, while the route holds its answer back for 3 seconds.
    Engine::RunFrames(3);
    ASSERT_FALSE(request.isDone());
    request.Abort();
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
    EXPECT_EQ(Network::activeRequestCount(), 0);
    // Sending had already created the temporary file here, so 0 shows that the abort removed it.
    EXPECT_EQ(FilesIn(folder), 0u);
    // An abort does not pass through NetSystem::Complete, so it leaves the reachability hint
    // alone.
    EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(WebRequestTest, ReachabilityFollowsTheLastAnswer) {
    testing::DroppingServer dropping;
    EXPECT_NE(Network::reachability(), NetworkReachability::NotReachable);
    Run(WebRequest::Get(dropping.Url("/")));
    EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
    Run(WebRequest::Get(server.Url("/missing")));  // any answer means the network is there
    EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // The last request did get an answer, so only the override can give the value expected next.
    Network::SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
}

class Fetcher : public Component {
    ENGINE_COMPONENT(Fetcher)

    std::string url;
    std::string got;
    Routine Fetch() {
        WebRequest request = WebRequest::Get(url);
        co_await request.SendWebRequest();
        // text() is a view into the request's buffer, and the request is local to the routine, so
        // the text is copied before the routine ends.
        got = std::string(request.text());
    }
};

TEST_F(WebRequestTest, RoutinesWaitForTheRequest) {
    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/hello");
    fetcher->StartCoroutine(fetcher->Fetch());
    auto until = std::chrono::steady_clock::now() + 10s;
    // A non-empty got is the sign that the routine resumed after its wait; the deadline ends the
    // loop if it never does.
    while (fetcher->got.empty() && std::chrono::steady_clock::now() < until) {
        Engine::RunFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(fetcher->got, "hello world");
}

TEST(WebRequestEscape, EscapesEverythingButUnreservedCharacters) {
    // "ü" is two bytes in UTF-8, C3 and BC, and each is escaped on its own; the four marks at the
    // end stay as they are.
    EXPECT_EQ(WebRequest::EscapeURL("a b&c/ü~-._"), "a%20b%26c%2F%C3%BC~-._");
}

}  // namespace
}  // namespace engine
