/*
 * Checks the network status against a local test server, a server that drops connections and an
 * address where nothing listens. The one-off check is run over a table of addresses and must leave
 * the periodic state untouched. The periodic tests let time run until numberError reaches a value,
 * then look at what the component concluded from it.
 */
#include "online/NetworkConnectionStatus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/WebTestSupport.h"

namespace starcue {
namespace {

class NetworkConnectionStatusTest : public testing::WebTest {
protected:
    NetworkConnectionStatus* Add(bool activeOnEnable) {
        auto* object = engine::GameObject::Create("network");
        // Kept inactive while the fields are set, because OnEnable reads activeOnEnable and would
        // otherwise see the default.
        object->SetActive(false);
        auto* s = object->AddComponent<NetworkConnectionStatus>();
        s->checkNetworkURL = kUnreachable;
        s->checkNetworkTime = 5;
        s->checkNetworkCount = 3;
        s->activeOnEnable = activeOnEnable;
        object->SetActive(true);
        return s;
    }

    const std::string kUnreachable = "http://127.0.0.1:1/ping";  // nothing listens there
};

TEST_F(NetworkConnectionStatusTest, AOneOffCheckTellsWhetherTheAddressAnswered) {
    engine::testing::DroppingServer dropping;
    struct Case {
        std::string url;
        bool reached;
    };
    const Case cases[] = {
        {server.Url("/ok"), true},       {server.Url("/notjson"), true}, {server.Url("/missing"), false},
        {server.Url("/broken"), false},  {server.Url("/slow"), false},   {dropping.Url("/ok"), false},
        {kUnreachable, false},
    };
    NetworkConnectionStatus* status = Add(false);
    // One frame lets Start run, which is what makes ins() return this component.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(NetworkConnectionStatus::ins(), status);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture quiet;
        status->checkNetworkURL = c.url;
        std::optional<bool> answer;
        status->checkNetwork([&](bool reached) { answer = reached; });
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.reached);
    }
    EXPECT_FALSE(status->isChecking) << "a one-off check needs no periodic ping";
    // Five of the seven cases failed, yet the count is 0 because one-off answers bypass OnPinged.
    EXPECT_EQ(status->numberError, 0);
    EXPECT_TRUE(status->isConnected);
}

TEST_F(NetworkConnectionStatusTest, PeriodicPingsGiveUpAfterEnoughFailuresInARow) {
    engine::LogCapture log;
    NetworkConnectionStatus* status = Add(true);
    EXPECT_TRUE(status->isChecking) << "enabled with activeOnEnable";
    for (int failure = 1; failure <= 3; ++failure) {
        ASSERT_TRUE(RunUntil([&] { return status->numberError == failure; }));
        // The timer restarts when a ping is sent, so the failures fall near 5, 10 and 15 seconds;
        // the tolerance covers frame steps and the wait for the answer.
        EXPECT_NEAR(engine::Time::time(), 5.0 * failure, 0.5) << "one ping every 5 seconds";
        EXPECT_EQ(status->isConnected, failure < 3);
    }
    EXPECT_FALSE(status->isChecking);
    EXPECT_TRUE(log.Contains("CHECKED NETWORK ERROR :: PING URL " + kUnreachable));
    // Twenty seconds would leave room for several more pings at this interval.
    engine::Engine::RunFor(20);
    EXPECT_EQ(status->numberError, 3) << "stopped pinging";
}

TEST_F(NetworkConnectionStatusTest, ASuccessStartsTheCountAgain) {
    engine::LogCapture quiet;
    NetworkConnectionStatus* status = Add(false);
    status->SetActive(true);
    // Two failures are one short of the limit of 3, so the ping is still running when the address
    // changes.
    ASSERT_TRUE(RunUntil([&] { return status->numberError == 2; }));
    // Each fetch reads the address anew, so the next ping goes to the server that answers.
    status->checkNetworkURL = server.Url("/ok");
    ASSERT_TRUE(RunUntil([&] { return status->numberError == 0; }));
    EXPECT_TRUE(status->isConnected);
    EXPECT_TRUE(status->isChecking);
}

}  // namespace
}  // namespace starcue
