/*
 * Checks that a request made through the client base ends in one callback, and that nothing is
 * sent when web calls are off, consent is missing or a cache can answer. ScoreClient makes the
 * protected sender usable and records successes and failures. The tests start a request, run the
 * engine until an answer is recorded, and then compare the records with the requests the server
 * received or the number still active.
 */
#include "foundation/WebApiClientBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Services.h"
#include "foundation/WebTestSupport.h"

namespace starcue {
namespace {

using testing::Score;

class Host final : public engine::Component {
    ENGINE_COMPONENT(Host)
};

// A service client as the leaderboard or support clients are built.
class ScoreClient final : public WebApiClientBase {
public:
    using WebApiClientBase::WebApiClientBase;
    // The callbacks capture the client itself, so it has to stay alive until its requests have
    // been answered.
    void Fetch(const std::string& url, RequestPrivacy privacy = RequestPrivacy::Anonymous) {
        SendRequest<Score>(sender().Get(url), [this](const Score& s) { successes.push_back(s); }, [this] { ++failures; },
                           privacy);
    }
    void Post(const std::string& url) {
        SendRequest<Score>(sender().PostJson(url, Score{"me", 5}), [this](const Score& s) { successes.push_back(s); },
                           [this] { ++failures; });
    }
    // Counts both outcomes, so a test can wait for the end of a request without knowing how it
    // will end.
    int answers() const { return static_cast<int>(successes.size()) + failures; }

    std::vector<Score> successes;
    int failures = 0;
};

class WebApiClientBaseTest : public testing::WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        host = engine::GameObject::Create("web hub")->AddComponent<Host>();
        client = std::make_unique<ScoreClient>(host);
        // The service owns the consent object and the fixture keeps only a pointer to it.
        // Installing another one means the pointer has to be set again.
        consent = &engine::Services::SetTrackingConsent(std::make_unique<engine::LocalTrackingConsent>());
    }

    Host* host = nullptr;
    std::unique_ptr<ScoreClient> client;
    engine::LocalTrackingConsent* consent = nullptr;
};

TEST_F(WebApiClientBaseTest, OnlyAGoodJsonAnswerIsASuccess) {
    engine::testing::DroppingServer dropping;
    // These addresses cover error statuses, bodies that are not the expected record, and transport
    // failures; each has to end in the same single failure.
    const std::string cases[] = {
        server.Url("/missing"), server.Url("/broken"), server.Url("/notjson"), server.Url("/empty"),
        server.Url("/slow"),    dropping.Url("/ok"),
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        client->failures = 0;
        engine::LogCapture log;
        client->Fetch(url);
        ASSERT_TRUE(RunUntil([&] { return client->answers() > 0; })) << "every request ends";
        // A few extra frames give a wrongly repeated callback the chance to arrive before the
        // count is checked.
        engine::Engine::RunFrames(3);
        EXPECT_EQ(client->failures, 1) << "exactly one callback";
        EXPECT_TRUE(client->successes.empty());
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    }

    client->Fetch(server.Url("/ok"));
    // Waits on the successes and not on answers(), because the last failing case left failures at
    // 1 and answers() would be above zero at once.
    ASSERT_TRUE(RunUntil([&] { return !client->successes.empty(); }));
    ASSERT_EQ(client->successes.size(), 1u);
    EXPECT_EQ(client->successes[0].name, "tutorial");
    EXPECT_EQ(client->successes[0].score, 1200);
}

TEST_F(WebApiClientBaseTest, AWriteAnsweredWithAnErrorStatusIsAFailure) {
    engine::LogCapture quiet;
    client->Post(server.Url("/broken"));
    ASSERT_TRUE(RunUntil([&] { return client->answers() > 0; }));
    EXPECT_EQ(client->failures, 1);
    EXPECT_TRUE(client->successes.empty()) << "the error body must not be read as a record";
}

TEST_F(WebApiClientBaseTest, WithWebCallsOffNothingIsSentAndTheFailureStillArrives) {
    GameConfig::IS_CALL_API_REQUEST = 0;
    client->Fetch(server.Url("/ok"));
    // Checked before any frame has run: the failure must not be delivered from inside Fetch.
    EXPECT_EQ(client->answers(), 0) << "not inside the call";
    ASSERT_TRUE(RunUntil([&] { return client->answers() > 0; }));
    EXPECT_EQ(client->failures, 1);
    EXPECT_EQ(engine::Network::activeRequestCount(), 0);
    EXPECT_TRUE(Received().empty());
}

TEST_F(WebApiClientBaseTest, RequestsWithIdentifiersWaitForConsent) {
    struct Case {
        engine::TrackingStatus answer;
        bool sent;
    };
    for (const Case& c : {Case{engine::TrackingStatus::Denied, false}, Case{engine::TrackingStatus::Authorized, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each round needs a consent object that is still undecided, since the one from the round
        // before has already been answered.
        consent = &engine::Services::SetTrackingConsent(std::make_unique<engine::LocalTrackingConsent>());
        client->successes.clear();
        client->failures = 0;
        client->Fetch(server.Url("/ok"), RequestPrivacy::CarriesIdentifiers);
        // Ten frames give the request time to go out if it did not wait for the decision.
        engine::Engine::RunFrames(10);
        EXPECT_EQ(engine::Network::activeRequestCount(), 0) << "no consent yet: nothing goes out";
        EXPECT_EQ(client->answers(), 0);

        // The decision is made only after the idle frames, so the request is held back by a status
        // that is still open and not by a denial.
        consent->SetAnswer(c.answer);
        consent->RequestTracking();
        ASSERT_TRUE(RunUntil([&] { return client->answers() > 0; }));
        EXPECT_EQ(client->successes.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(client->failures, c.sent ? 0 : 1);
    }
    // The two rounds together must leave exactly one request at the server: the denied one sent
    // nothing, the granted one was sent once.
    ASSERT_TRUE(RunUntil([&] { return Received().size() == 1; }));
    EXPECT_EQ(Received()[0].target, "/ok");
}

// A cache that never expires: whatever was stored counts as valid. CachedResponse dereferences the
// optional, so it may be called only after HasValidCache has returned true, which is the order
// SendRequest follows.
struct CachedScore final : ICachableRequest<Score> {
    void Store(const Score& response) override { stored = response; }
    Score CachedResponse() const override { return *stored; }
    bool HasValidCache() const override { return stored.has_value(); }
    std::optional<Score> stored;
};

TEST_F(WebApiClientBaseTest, AValidCacheAnswersWithoutTheNetwork) {
    auto cache = std::make_shared<CachedScore>();
    std::vector<Score> got;
    // The client's own sender is protected, so the test builds its request routines with a
    // separate one.
    HttpRequestSender sender;
    // Every call creates a request routine, even when the cache answers; in that case the routine
    // is dropped without being stepped.
    auto fetch = [&] {
        client->SendRequest<Score>(cache, sender.Get(server.Url("/ok")), [&](const Score& s) { got.push_back(s); }, [] {});
    };
    fetch();
    ASSERT_TRUE(RunUntil([&] { return got.size() == 1; }));
    // The response is stored before the success callback runs, so the cache must be filled once
    // got has its entry.
    ASSERT_TRUE(cache->stored);
    EXPECT_EQ(cache->stored->name, "tutorial");

    GameConfig::IS_CALL_API_REQUEST = 0;
    fetch();
    // No frame has run since the second fetch, so the cached answer must have arrived inside the
    // call.
    EXPECT_EQ(got.size(), 2u) << "a cached answer comes at once, web calls on or off";
    EXPECT_EQ(engine::Network::activeRequestCount(), 0);
}

}  // namespace
}  // namespace starcue
