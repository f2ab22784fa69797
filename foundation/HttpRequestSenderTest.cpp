/*
 * Runs the request routines against a local test server and one that drops connections, and checks
 * what they yield, what the server received and what the log holds. Step drives a routine to its
 * end and gathers the yielded results in an Outcome, which the tests then inspect. The address
 * helpers are checked directly, without a request.
 */
#include "foundation/HttpRequestSender.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "foundation/RequestResult.h"
#include "foundation/WebTestSupport.h"

namespace starcue {
namespace {

using testing::Score;

// What a request routine yielded, stepped by hand with a frame between steps.
struct Outcome {
    int progress = 0;
    std::optional<HttpResponseResult> response;
    std::optional<std::string> error;
    // 1 when the routine ended with either a response or an error, 0 when it gave neither, 2 when
    // it gave both.
    int finals() const { return (response ? 1 : 0) + (error ? 1 : 0); }
};

class HttpRequestSenderTest : public testing::WebTest {
protected:
    // Takes the routine over and advances it once per call of the lambda; returning false asks
    // RunUntil to go on, and the true at the routine's end stops it. Yielded values of other
    // kinds, such as the frame waits of a write, match none of the three checks and are passed
    // over.
    Outcome Step(engine::Routine routine) {
        Outcome out;
        EXPECT_TRUE(RunUntil([&] {
            if (!routine.MoveNext()) return true;
            const engine::Step& step = routine.Current();
            if (step.As<RequestProgressResult>()) ++out.progress;
            // Copied out, because the yielded object belongs to the routine and does not outlive
            // its next steps.
            if (const auto* r = step.As<HttpResponseResult>()) out.response = *r;
            if (const auto* e = step.As<RequestErrorResult>()) out.error = e->Message;
            return false;
        }));
        return out;
    }

    HttpRequestSender sender;
};

TEST_F(HttpRequestSenderTest, GetEndsWithOneResponseOrOneNamedError) {
    engine::testing::DroppingServer dropping;
    // Each row sets either body or error and leaves the other null, which picks the branch in the
    // loop below.
    struct Case {
        std::string url;
        const char* body;   // the response's text, or
        const char* error;  // the error's message
    };
    const Case cases[] = {
        {server.Url("/ok"), R"({"name":"tutorial","score":1200})", nullptr},
        {server.Url("/notjson"), "<html>maintenance</html>", nullptr},
        {server.Url("/missing"), nullptr, HttpRequestSender::kProtocolError},
        {server.Url("/broken"), nullptr, HttpRequestSender::kProtocolError},
        {server.Url("/slow"), nullptr, HttpRequestSender::kConnectionError},  // past the 0.3 s time-out
        {dropping.Url("/ok"), nullptr, HttpRequestSender::kConnectionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture quiet;
        engine::Routine get = sender.Get(c.url);
        EXPECT_EQ(engine::Network::activeRequestCount(), 0) << "nothing is sent before the first step";
        Outcome out = Step(std::move(get));
        EXPECT_EQ(out.finals(), 1);
        EXPECT_GE(out.progress, 1) << "a running GET reports its progress";
        if (c.body) {
            // Ends the test if no response came, as the lines below dereference it.
            ASSERT_TRUE(out.response);
            EXPECT_EQ(out.response->Text(), c.body);
            EXPECT_EQ(out.response->StatusCode, 200);
            EXPECT_FALSE(out.response->FromCache);
        } else {
            // An empty optional differs from any text, so a missing error fails here as well.
            EXPECT_EQ(out.error, c.error);
        }
    }
}

TEST_F(HttpRequestSenderTest, QueriesAreAppendedEscaped) {
    struct Case {
        std::optional<HttpParams> queries;
        const char* expected;
    };
    // No queries and an empty list differ: the first leaves the address alone, the second still
    // adds a bare "?".
    const Case cases[] = {
        {std::nullopt, "https://h.example/top"},
        {HttpParams{}, "https://h.example/top?"},
        {HttpParams{{"song", "Rock & Roll"}, {"week", "3"}}, "https://h.example/top?song=Rock%20%26%20Roll&week=3"},
        {HttpParams{{"a key", "x"}}, "https://h.example/top?a%20key=x"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpRequestSender::FullUrl("https://h.example/top", c.queries), c.expected);

    Step(sender.Get(server.Url("/echo"), {}, HttpParams{{"id", "a b&c"}}));
    // Waits for the server to note the request, because back() on an empty list is undefined.
    ASSERT_TRUE(RunUntil([&] { return !Received().empty(); }));
    EXPECT_EQ(Received().back().target, "/echo?id=a%20b%26c");
}

TEST_F(HttpRequestSenderTest, WritesAnsweredWithAnErrorStatusArriveAsResponses) {
    engine::LogCapture quiet;
    Outcome failed = Step(sender.PostJson(server.Url("/broken"), Score{"x", 1}));
    // The same path gives a GET the protocol error; for a write the 500 arrives as a response with
    // its body.
    ASSERT_TRUE(failed.response);
    EXPECT_EQ(failed.response->StatusCode, 500);
    EXPECT_EQ(failed.response->Text(), R"({"error":"server fell over"})");
    EXPECT_EQ(failed.progress, 0) << "writes report no progress";

    engine::testing::DroppingServer dropping;
    EXPECT_EQ(Step(sender.PostJson(dropping.Url("/echo"), Score{})).error, HttpRequestSender::kConnectionError);
    EXPECT_EQ(Step(sender.PutJson(dropping.Url("/echo"), Score{})).error, HttpRequestSender::kPutConnectionError);
}

TEST_F(HttpRequestSenderTest, JsonBodiesAreUtf8AndSayItsCharset) {
    const Score record{"Ångström 東京", 7};
    // The given text/plain must lose to the JSON type, while X-Player has to pass through
    // untouched.
    Step(sender.PostJson(server.Url("/echo"), record, {{"Content-Type", "text/plain"}, {"X-Player", "p1"}}));
    Step(sender.PutJson(server.Url("/echo"), record));
    // Each Step runs to its end before the next starts, so entry 0 is the POST and entry 1 the
    // PUT.
    ASSERT_TRUE(RunUntil([&] { return Received().size() == 2; }));
    for (const auto& got : Received()) {
        SCOPED_TRACE(got.method);
        EXPECT_EQ(got.contentType, HttpRequestSender::kJsonContentType);
        // Parsing the body back keeps the check independent of the spacing that pretty-printing
        // adds.
        const Score back = engine::JsonUtility::FromJson<Score>(got.body);
        EXPECT_EQ(back.name, "Ångström 東京") << "no letter may turn into '?'";
        EXPECT_EQ(back.score, 7);
    }
    EXPECT_EQ(Received()[0].method, "POST");
    EXPECT_EQ(Received()[1].method, "PUT");
    EXPECT_EQ(Received()[0].headers["x-player"], "p1");
}

TEST_F(HttpRequestSenderTest, TheLogHoldsMethodPathStatusAndSizeOnly) {
    engine::LogCapture log;
    // The device id travels both as a header and as a query value, so the search below covers both
    // ways into the log.
    Step(sender.Get(server.Url("/ok"), {{"X-Device", "device-123"}}, HttpParams{{"deviceId", "device-123"}}));
    Step(sender.PostJson(server.Url("/broken"), Score{"secret-name", 1}));
    // 32 is the length of the JSON text that /ok answers with.
    EXPECT_TRUE(log.Contains("GET /ok -> 200, 32 bytes"));
    EXPECT_TRUE(log.Contains("POST /broken -> 500"));
    // The first text was sent in the header and query, the second in the posted body; the last two
    // come from the answers' bodies.
    for (const char* leak : {"device-123", "secret-name", "tutorial", "server fell over"}) {
        EXPECT_FALSE(log.Contains(leak)) << leak;
    }
}

TEST_F(HttpRequestSenderTest, OnlyHttpsOrThisMachineCountsAsSecure) {
    struct Case {
        const char* url;
        bool secure;
    };
    const Case cases[] = {
        {"https://cdn.example.org/songs.json", true},
        {"HTTPS://cdn.example.org", true},
        {"http://127.0.0.1:8080/config", true},
        {"http://localhost/config", true},
        {"http://[::1]:9000/", true},
        {"http://cdn.example.org/songs.json", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://localhost@evil.example/", false},
        {"https://", false},
        {"ftp://cdn.example.org/x", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpRequestSender::IsSecureAddress(c.url), c.secure) << c.url;
}

}  // namespace
}  // namespace starcue
