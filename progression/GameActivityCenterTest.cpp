// The activity bus on the headless engine: what is queued, who receives it, when, and what is
// dropped; and the play's finished songs arriving through the play's seam.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/FoundationTestSupport.h"
#include "progression/GameActivityCenter.h"
#include "progression/Guid.h"
#include "progression/ProgressionComponents.h"
#include "progression/TwoCroonerPlayResultRecord.h"

namespace starcue {
namespace {

// A handler whose id, accepted kinds and reaction can be changed by each test. It keeps every
// activity it was given, so tests can check count, order and identity.
class RecordingHandler final : public engine::Component, public GameActivityHandler {
    ENGINE_COMPONENT(RecordingHandler)

public:
    const std::string& Id() const override { return id; }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override {
        // Recorded before the callback, so an activity counts as received even when the callback
        // throws.
        received.push_back(activity);
        if (onHandle) onHandle(activity);
    }
    // A null declaration makes Dispatch pass over the handler, whatever types holds.
    const ActivityTypesAttribute* ActivityTypes() const override { return declared ? &types : nullptr; }

    // A separate id for each handler matters, since Register ignores a second handler with a known
    // id.
    std::string id = NewGuidText();
    bool declared = true;
    ActivityTypesAttribute types;
    std::vector<std::shared_ptr<IGameActivity>> received;
    std::function<void(const std::shared_ptr<IGameActivity>&)> onHandle;
};

// The record is a fresh one; tests that care about its content build their own activity.
std::shared_ptr<FinishedSongActivity> Finished() { return std::make_shared<FinishedSongActivity>(std::make_shared<PlayResultRecord>()); }
std::shared_ptr<GameOverActivity> Over() { return std::make_shared<GameOverActivity>(std::make_shared<PlayResultRecord>()); }

class GameActivityCenterTest : public testing::FoundationTest {
protected:
    // One test connects the play's sink to the bus; clearing the port keeps that connection out of
    // the tests that follow.
    void TearDown() override {
        ServicePort<IPlayActivitySink>::Clear();
        FoundationTest::TearDown();
    }
    // Creates a handler on its own object and registers it at once, so the order of the calls in a
    // test is the registration order.
    template <class... Kinds>
    RecordingHandler* Handler() {
        auto* handler = engine::GameObject::Create("handler")->AddComponent<RecordingHandler>();
        handler->types = ActivityTypesAttribute::Of<Kinds...>();
        bus()->Register(*handler);
        return handler;
    }
    static GameActivityCenter* bus() { return GameActivityCenter::Instance(); }
    // One engine frame runs the bus's Update once, which means one Dispatch.
    static void Frame() { engine::Engine::RunFrames(1); }
};

// The second push is refused because the same id is still queued. The remaining entry carries the
// current frame number, so it becomes due only when the frame count has moved on.
TEST_F(GameActivityCenterTest, AnActivityPostedTwiceIsDeliveredOnceOnTheNextFrame) {
    RecordingHandler* handler = Handler<FinishedSongActivity>();
    auto finished = Finished();
    bus()->PushActivity(finished);
    bus()->PushActivity(finished);
    EXPECT_TRUE(handler->received.empty()) << "never at once";
    Frame();
    ASSERT_EQ(handler->received.size(), 1u);
    EXPECT_EQ(handler->received.front(), finished);
    // A further frame shows that the activity was erased after delivery and does not come back.
    Frame();
    EXPECT_EQ(handler->received.size(), 1u);
    EXPECT_EQ(bus()->QueuedCount(), 0u);
}

// Follows two undeliverable activities through three passes: with no handler, with one that
// accepts neither, and with one that accepts both.
TEST_F(GameActivityCenterTest, UnacceptedActivitiesWaitForAHandlerButAGameOverIsDroppedOnceAnyHandlerListens) {
    auto finished = Finished();
    auto over = Over();
    bus()->PushActivity(over);
    bus()->PushActivity(finished);
    Frame();
    EXPECT_EQ(bus()->QueuedCount(), 2u) << "no handler at all: everything stays";

    // Accepts neither queued kind, but its presence lets Dispatch get past the early return, and
    // that is enough to drop the game over.
    RecordingHandler* other = Handler<ChallengeProgressActivity>();
    Frame();
    EXPECT_EQ(bus()->QueuedCount(), 1u) << "the game over is gone, the finished song waits";
    EXPECT_TRUE(other->received.empty());

    // A later scene's handler gets what waited.
    RecordingHandler* later = Handler<FinishedSongActivity, GameOverActivity>();
    Frame();
    // One and not two, although this handler also accepts game overs: that one was dropped a frame
    // earlier.
    ASSERT_EQ(later->received.size(), 1u);
    EXPECT_EQ(later->received.front(), finished);
}

// Three kinds are posted, but only the plain finished song equals the declared type. Deriving from
// a declared kind is not enough.
TEST_F(GameActivityCenterTest, KindsMatchExactlyAndAClassWithoutADeclarationAcceptsNothing) {
    class LaterSong final : public FinishedSongActivity {
    public:
        LaterSong() : FinishedSongActivity(std::make_shared<PlayResultRecord>()) {}
    };
    RecordingHandler* songs = Handler<FinishedSongActivity>();
    RecordingHandler* silent = Handler<FinishedSongActivity>();
    // Changed after registration and still effective, because Dispatch asks for the declaration at
    // each delivery.
    silent->declared = false;
    bus()->PushActivity(Over());
    bus()->PushActivity(std::make_shared<LaterSong>());
    bus()->PushActivity(Finished());
    Frame();
    ASSERT_EQ(songs->received.size(), 1u);
    EXPECT_NE(dynamic_cast<FinishedSongActivity*>(songs->received.front().get()), nullptr);
    // Together with the check above, this proves that the one activity received is the base kind,
    // not the derived one posted before it.
    EXPECT_EQ(dynamic_cast<LaterSong*>(songs->received.front().get()), nullptr);
    EXPECT_TRUE(silent->received.empty());
}

// Two handlers and two activities give four calls. All handlers finish the first activity before
// the second is offered.
TEST_F(GameActivityCenterTest, HandlersInRegistrationOrderActivitiesInPostingOrderEachOnce) {
    std::vector<std::string> calls;
    RecordingHandler* first = Handler<FinishedSongActivity, GameOverActivity>();
    RecordingHandler* second = Handler<FinishedSongActivity, GameOverActivity>();
    // If this added a second entry, the first handler would appear twice for each activity in the
    // list of calls.
    bus()->Register(*first);  // the same id again: ignored
    first->onHandle = [&](const auto& a) { calls.push_back("first " + a->Id()); };
    second->onHandle = [&](const auto& a) { calls.push_back("second " + a->Id()); };
    auto a = Finished();
    auto b = Over();
    bus()->PushActivity(a);
    bus()->PushActivity(b);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first " + a->Id(), "second " + a->Id(), "first " + b->Id(), "second " + b->Id()}));

    bus()->Unregister(*first);
    bus()->Unregister(*first);  // not registered any more: nothing changes
    bus()->PushActivity(Finished());
    Frame();
    // The first handler stays at the two activities from the earlier frame, while the second gets
    // a third after the other was unregistered.
    EXPECT_EQ(first->received.size(), 2u);
    EXPECT_EQ(second->received.size(), 3u);
}

// Changes the bus from inside a delivery. New activities wait for the next frame, while a new
// handler takes part from the next activity of the same pass.
TEST_F(GameActivityCenterTest, WhatAHandlerPostsOrRegistersCountsFromTheNextActivityOrFrame) {
    RecordingHandler* late = nullptr;
    auto follow = Finished();
    RecordingHandler* handler = Handler<ChallengeProgressActivity, FinishedSongActivity>();
    handler->onHandle = [&](const std::shared_ptr<IGameActivity>& a) {
        if (a == follow) return;
        // Runs for both progress activities, but the second push finds the id already queued, so
        // follow is delivered once.
        bus()->PushActivity(follow);
        // The matching handlers of the current activity are already fixed, so the new one misses
        // it and gets only progressToo.
        if (!late) late = Handler<ChallengeProgressActivity>();
    };
    auto progress = std::make_shared<ChallengeProgressActivity>(std::make_shared<PlayResultRecord>());
    auto progressToo = std::make_shared<ChallengeProgressActivity>(std::make_shared<PlayResultRecord>());
    bus()->PushActivity(progress);
    bus()->PushActivity(progressToo);
    Frame();
    // These two are progress and progressToo; follow was posted after the pass had collected its
    // activities.
    EXPECT_EQ(handler->received.size(), 2u) << "the posted activity is not in this pass";
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->received.size(), 1u) << "registered during the first activity: sees the second";
    Frame();
    EXPECT_EQ(handler->received.back(), follow);
}

// Puts a throwing handler and a destroyed one ahead of a working one, so the last is reached only
// if the bus copes with both.
TEST_F(GameActivityCenterTest, AFailingOrDestroyedHandlerDoesNotStopTheOthers) {
    RecordingHandler* failing = Handler<FinishedSongActivity>();
    failing->onHandle = [](const auto&) { throw std::runtime_error("broken filter"); };
    RecordingHandler* gone = Handler<FinishedSongActivity>();
    // Destroyed without unregistering: the reference left in the bus tests as empty and is removed
    // at the start of the next Dispatch.
    engine::Object::DestroyImmediate(gone->gameObject());
    RecordingHandler* fine = Handler<FinishedSongActivity>();
    engine::LogCapture log;
    bus()->PushActivity(Finished());
    Frame();
    EXPECT_EQ(fine->received.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken filter"));
    // The exception does not keep the activity in the queue for another try.
    EXPECT_EQ(bus()->QueuedCount(), 0u);
}

TEST_F(GameActivityCenterTest, ThePlaysRecordsArriveThroughThePlaysSeamAsTheSameObjects) {
    auto record = std::make_shared<PlayResultRecord>();
    engine::LogCapture log;
    // Nothing provides the sink yet, so the call leaves only a log message and this record is not
    // queued for later.
    IPlayActivitySink::FinishedSong(record);
    EXPECT_TRUE(log.Contains("no activity bus"));

    // From here on the play's calls reach the bus, and the two posts below are the only ones
    // delivered.
    RegisterProgressionComponents();
    RecordingHandler* handler = Handler<FinishedSongActivity, GameOverActivity>();
    IPlayActivitySink::FinishedSong(record);
    IPlayActivitySink::GameOver(record);
    // Set after posting and before delivery; the value shows up below because activity and context
    // share the record instead of copying it.
    record->score = 1234;  // a later fill is seen by the activity
    Frame();
    ASSERT_EQ(handler->received.size(), 2u);
    auto* finished = dynamic_cast<FinishedSongActivity*>(handler->received[0].get());
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->Record(), record);
    // Index 1 is the game over, posted second. It yields the same kind of context as a finished
    // song, so a filter for play results can take both.
    auto context = std::dynamic_pointer_cast<PlayResultContext>(handler->received[1]->ToAchievementContext());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Record()->score, 1234);
}

TEST(PlayResultContexts, EachActivityBuildsItsOwnKindOfContext) {
    auto record = std::make_shared<PlayResultRecord>();
    // The activity is a temporary that ends with this statement; the context stays usable because
    // it shares ownership of the record.
    const auto live = ChallengeProgressActivity(record).ToAchievementContext();
    EXPECT_EQ(dynamic_cast<PlayResultContext*>(live.get()), nullptr) << "a live record is not a play result";
    EXPECT_NE(dynamic_cast<ChallengeLiveContext*>(live.get()), nullptr);
    // A null challenge is simply carried along, so the context can be built without one.
    EXPECT_NE(dynamic_cast<ChallengeBrokenContext*>(ChallengeBrokenActivity(nullptr, record).ToAchievementContext().get()), nullptr);
    EXPECT_NE(ChallengeLiveContext::Empty()->Record(), nullptr);
    // A fresh record starts out as won.
    EXPECT_TRUE(ChallengeLiveContext::Empty()->Record()->isWin);

    TwoCroonerPlayResultRecord duel;
    // The assignment has no effect on the reported mode: a duel record answers TwoCrooner whatever
    // it is given.
    duel.SetGameMode(GameMode::FreePlay);
    EXPECT_EQ(duel.GetGameMode(), GameMode::TwoCrooner);
    EXPECT_NE(duel.ToString().find("game mode TwoCrooner"), std::string::npos);
}

TEST(Guid, TextHasTheUsualShapeAndDiffers) {
    // The fixed 4 is the version digit of a random GUID, and the [89ab] position holds the variant
    // bits of the standard layout.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string a = NewGuidText();
    EXPECT_TRUE(std::regex_match(a, shape)) << a;
    EXPECT_NE(a, NewGuidText());
    // Two activities built the same way still differ in id, so the bus does not take one for a
    // repeat of the other.
    EXPECT_NE(Finished()->Id(), Finished()->Id());
}

}  // namespace
}  // namespace starcue
