/*
 * Runs chart events from stage items, event charts of both versions and an event script through
 * the stage's DataEventHandler and the dispatcher to a runner that notes each item with its music
 * time. The fixture puts dispatcher, clock and runner on one play object, and tests that need a
 * stage build it with MakeStage. Time moves in two ways: PlayTo advances the shared clock and runs
 * engine frames, while SeekTo calls the handler directly without frames. A stage item can carry
 * times of its own and also be the hook that answers an event.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "songs/DataEventHandler.h"
#include "songs/EventChartReader.h"
#include "songs/EventHandler.h"

namespace starcue {
namespace {

using Vyn::NoteEventItem;

// The running play as the chart events see it: a settable music time and tempo.
class TestClock final : public engine::Component, public IChartEventClock {
    ENGINE_COMPONENT(TestClock)

public:
    bool IsPlaying() const override { return playing; }
    float GetCurrentTimePlay() const override { return time; }
    std::span<const BPMInfo> ChartTempoIntervals() const override { return intervals; }
    // Follows the chart's tempo as the music clock does: the interval holding the time.
    float TickBpm() const override {
        // Both ends of an interval count as inside and the first match wins, so at a shared edge,
        // such as 4.8 s between 100 and 150 bpm, the earlier tempo is returned. An interval
        // without a positive tempo is passed over.
        for (const BPMInfo& interval : intervals) {
            if (interval.startTime <= time && time <= interval.endTime && interval.toBpm > 0) return static_cast<float>(interval.toBpm);
        }
        // The fallback of 120 bpm gives 0.5 s a beat and 0.125 s a step, the basis of the times in
        // the tests that set no intervals.
        return bpm;
    }

    bool playing = true;
    float time = 0;
    std::vector<BPMInfo> intervals;
    float bpm = 120;
};

// The play controller's side: records every item it is asked to run, with the music time.
class RecordingRunner final : public engine::Component, public INoteEventRunner {
    ENGINE_COMPONENT(RecordingRunner)

public:
    void HandleEvent(const NoteEventItem& item) override { runs.push_back({item.noteTag, clock ? clock->time : -1.f}); }

    struct Run {
        std::string tag;
        float time;
    };
    std::vector<Run> runs;
    TestClock* clock = nullptr;
};

// Builds an item with no time of its own: the start time -1, step 0 and beat 0 passed here add
// nothing to its lists. It can answer a request, but raises no event until a test adds times to
// it.
NoteEventItem Hook(EventHookType kind, int id, const std::string& tag, bool side) {
    return NoteEventItem::Create(id, tag, "", "", "", "", side, -1, kind, 0, 0);
}

class ChartEventsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* play = engine::GameObject::Create("play");
        dispatcher = play->AddComponent<Vyn::EventHandler>();
        clock = play->AddComponent<TestClock>();
        runner = play->AddComponent<RecordingRunner>();
        runner->clock = clock;
        dispatcher->playController.Reset(runner);
    }

    // A stage handler holding `hooks`, registered with the dispatcher as the level load does.
    DataEventHandler* MakeStage(std::vector<NoteEventItem> hooks, std::function<void(DataEventHandler&)> setUp = {}) {
        engine::GameObject* stageObject = engine::GameObject::Create("stage");
        // The stage stays inactive while its items, sources and clock are filled in, so that Start
        // finds them complete once the stage is activated below.
        stageObject->SetActive(false);
        DataEventHandler* handler = stageObject->AddComponent<DataEventHandler>();
        handler->listNoteEvents = std::move(hooks);
        if (setUp) setUp(*handler);
        handler->musicClock.Reset(clock);
        // The dispatcher looks up answers in its own list, so the stage's items must be added
        // there too; otherwise the stage's events would find none of its hooks.
        dispatcher->AppendNoteEventListener(handler->listNoteEvents);
        stageObject->SetActive(true);
        engine::Engine::RunFrames(1);  // Start builds the runtime events
        return handler;
    }

    engine::TextAsset* Text(const std::string& name, const std::string& text) {
        // The fixture owns the assets for the whole test. Growth of the vector moves only the
        // owning pointers, so addresses returned earlier stay valid.
        texts.push_back(std::make_unique<engine::TextAsset>(name, text));
        return texts.back().get();
    }

    // Plays frame by frame from the clock's time to `until`.
    void PlayTo(float until) {
        while (clock->time < until) {
            // The clock moves before the frame runs, so components see the new time. The last step
            // can pass `until` by up to a frame; the tests allow two frames, 1/30 s, around an
            // expected time.
            clock->time += 1.f / 60.f;
            engine::Engine::RunFrames(1);
        }
    }
    // A seek of the play: the handler is asked for increasing times up to the new one.
    void SeekTo(DataEventHandler* handler, float to) {
        // The sweep starts at 0 again, not at the current time, so it also passes events that have
        // already fired, and those must not run twice. The clock is set at each step because the
        // runner records its time.
        for (float t = 0; t <= to; t += 1.f / 60.f) {
            clock->time = t;
            handler->TriggerEvent(t);
        }
        clock->time = to;
    }

    std::map<std::string, int> RunCounts() const {
        std::map<std::string, int> counts;
        for (const auto& run : runner->runs) ++counts[run.tag];
        return counts;
    }

    Vyn::EventHandler* dispatcher = nullptr;
    TestClock* clock = nullptr;
    RecordingRunner* runner = nullptr;
    std::vector<std::unique_ptr<engine::TextAsset>> texts;
};

TEST_F(ChartEventsTest, AHookAnswersItsKindIdTagAndSide) {
    // The position in this list is the expected answer: 0 has an exact id, 1 and 2 are catch-alls.
    // The first case fits both 0 and 2 and must give 0.
    dispatcher->AppendNoteEventListener({Hook(EventHookType::TOUCHED_NOTE, 2, "fire", true),
                                         Hook(EventHookType::TOUCHED_NOTE, NoteEventItem::ID_FOR_ALL_NOTE, "", false),
                                         Hook(EventHookType::TOUCHED_NOTE, NoteEventItem::ID_FOR_ALL_NOTE, "fire", true)});
    struct Case { EventHookType kind; int id; const char* tag; bool side; int answer; };
    const Case cases[] = {
        {EventHookType::TOUCHED_NOTE, 2, "fire", true, 0},
        {EventHookType::TOUCHED_NOTE, 3, "fire", true, 2},   // another id: the catch-all of that tag
        {EventHookType::TOUCHED_NOTE, 3, "", false, 1},      // no tag answers only no tag
        {EventHookType::TOUCHED_NOTE, 3, "", true, -1},      // wrong side
        {EventHookType::TOUCHED_NOTE, 2, "Fire", true, -1},  // tags match exactly
        {EventHookType::MISS_NOTE, 2, "fire", true, -1},     // another kind
        {EventHookType::NONE, 2, "fire", true, -1},
    };
    for (const auto& c : cases) {
        const NoteEventItem* found = dispatcher->GetEvent(c.kind, NoteEventData::RequestData(c.id, c.tag, c.side, 0));
        // GetEvent returns a pointer into `noteEvents`, so subtracting the start of the list gives
        // the index.
        const int index = found ? static_cast<int>(found - dispatcher->noteEvents.data()) : -1;
        EXPECT_EQ(index, c.answer) << ToString(c.kind) << " " << c.id << " " << c.tag << " " << c.side;
    }
}

TEST_F(ChartEventsTest, RequestsAreAnsweredAndCallbacksRun) {
    NoteEventItem keep = Hook(EventHookType::GENERATE_NOTE, 1, "", true);
    NoteEventItem ignore = Hook(EventHookType::GENERATE_NOTE, 2, "", true);
    ignore.ignoreGenerateNote = true;
    NoteEventItem touched = Hook(EventHookType::TOUCHED_NOTE, 1, "", true);
    int calls = 0;
    touched.onTrigger.AddListener([&] { ++calls; });
    dispatcher->AppendNoteEventListener({keep, ignore, touched});

    auto ask = [&](EventHookType kind, int id) { return dispatcher->HandleEvent(nullptr, kind, NoteEventData::RequestData(id, "", true, 0)); };
    // For a note about to be generated, true means that the hook holds it back, so a plain hook
    // answers false. For a touched note, true means that a hook was found.
    EXPECT_FALSE(ask(EventHookType::GENERATE_NOTE, 1)) << "the note is generated";
    EXPECT_TRUE(ask(EventHookType::GENERATE_NOTE, 2)) << "the note is kept from being generated";
    EXPECT_TRUE(ask(EventHookType::TOUCHED_NOTE, 1));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ask(EventHookType::MISS_NOTE, 1)) << "no item answers";
    EXPECT_TRUE(runner->runs.empty()) << "only music triggers run on the play";
}

TEST_F(ChartEventsTest, ADelayedItemRunsHalfASecondAfterItsEventIsDue) {
    NoteEventItem hook = Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, "zoom", true);
    hook.delayTime = 0.5f;
    NoteEventItem timed = hook;
    timed.AddStartTime(1.0f);
    DataEventHandler* stage = MakeStage({timed});
    ASSERT_EQ(stage->listNoteEventsDataRuntime.size(), 1u);
    // The event is due at 1.0 s and the delay adds 0.5 s, so at 1.2 s it is due but must not have
    // run yet.
    PlayTo(1.2f);
    EXPECT_TRUE(runner->runs.empty());
    PlayTo(1.6f);
    ASSERT_EQ(runner->runs.size(), 1u);
    EXPECT_NEAR(runner->runs[0].time, 1.5f, 1.f / 30.f);
}

TEST_F(ChartEventsTest, StageItemsFireAtTheirTimesStepsAndBeats) {
    // Times 2.0 and 5.0 and beat 8: at 120 bpm with no intervals, beat 8 comes at 4.0 s.
    NoteEventItem item = Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, "hey", true);
    // Times are added out of order and one of them twice; the runtime list gets one event each for
    // 2.0 s, 5.0 s and beat 8.
    item.AddStartTime(5.0f);
    item.AddStartTime(2.0f);
    item.AddStartTime(2.0f);  // already there
    item.AddBeat(8);
    item.AddStep(-3);         // ignored
    DataEventHandler* stage = MakeStage({item});
    ASSERT_EQ(stage->listNoteEventsDataRuntime.size(), 3u);
    EXPECT_FLOAT_EQ(stage->listNoteEventsDataRuntime[0].startTime, -1.f) << "events without a time come first";
    EXPECT_EQ(stage->listNoteEventsDataRuntime[0].curBeat, 8);

    // Runs come in the order they fall due, not in list order: the beat event is first in the list
    // but runs second, at 8 x 0.5 = 4.0 s.
    PlayTo(6.f);
    ASSERT_EQ(runner->runs.size(), 3u);
    const float expected[] = {2.0f, 4.0f, 5.0f};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(runner->runs[i].time, expected[i], 1.f / 30.f) << i;
    for (const auto& event : stage->listNoteEventsDataRuntime) {
        EXPECT_TRUE(event.isTrigger);
        EXPECT_TRUE(event.name.ends_with(" - Done")) << event.name;
    }
}

TEST_F(ChartEventsTest, StepsAndBeatsAreCountedOnTheChartIntervals) {
    // 100 bpm for 8 beats (4.8 s), then 150 bpm: beat 10 is 2 beats at 150 later, at 5.6 s.
    BPMInfo first(0, 4.8f, 0, 100);
    // A beat has four steps, so the 8 beats of 0.6 s hold 32 steps. The second interval must start
    // from these same counts for its beats and steps to continue without a jump.
    first.curStepAtEndTime = 32;
    first.curBeatAtEndTime = 8;
    BPMInfo second(4.8f, 60.f, 100, 150);
    second.curStepAtStartTime = 32;
    second.curBeatAtStartTime = 8;
    second.curStepAtEndTime = second.curBeatAtEndTime = BPMInfo::OPEN_END;
    clock->intervals = {first, second};
    NoteEventItem item = Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, "b", true);
    item.AddBeat(10);
    item.AddStep(40);  // 8 steps after the change: 4.8 + 8 x 0.1 = 5.6 s too
    MakeStage({item});
    // The two stops bracket 5.6 s. Counted at 100 bpm throughout, beat 10 would come at 6.0 s and
    // miss the second stop; at 150 throughout it would come at 4.0 s and break the first check.
    PlayTo(5.5f);
    EXPECT_TRUE(runner->runs.empty());
    PlayTo(5.7f);
    ASSERT_EQ(runner->runs.size(), 2u);
    for (const auto& run : runner->runs) EXPECT_NEAR(run.time, 5.6f, 1.f / 30.f);
}

TEST_F(ChartEventsTest, EachSourceFiresEveryEventOnceAlsoAcrossASeek) {
    // Stage items; the event charts of both versions; the event script. The stage's hooks
    // answer the tags; for the charts and the script they carry no times of their own.
    NoteEventItem timedHook = Hook(EventHookType::DATA_MUSIC_TRIGGER, NoteEventItem::ID_FOR_ALL_NOTE, "item", true);
    timedHook.AddStartTime(1.f);
    timedHook.AddStartTime(10.f);
    timedHook.AddStartTime(35.f);
    timedHook.AddBeat(40);  // 20 s at 120 bpm

    // One text holds both forms, with times in milliseconds: the "v1" notes come at 2, 20 and 36
    // s, the "v2" entries at 5 s and twice at 31 s. The last section gives its side as the text
    // "false", which must read as false for the id 3 hook to answer.
    const std::string v1 = R"({"song":{"notes":[{"mustHitSection":true,"sectionNotes":[[2000,0,"v1"],[20000,0,"v1"]]},)"
                           R"({"mustHitSection":false,"sectionNotes":[]},{"mustHitSection":"false","sectionNotes":[[36000,3,"v1"]]}],)"
                           R"("events":[[5000,[["v2","a","b"]]],[31000,[["v2","a","b"],["v2","a","b","c"]]]]}})";
    // At 120 bpm beats 4, 50 and 80 fall at 2, 25 and 40 s and step 120 at 15 s, so events lie
    // before, inside and after the seek.
    const std::string script =
        "function onBeatHit()\n  if curBeat == 4 or curBeat == 50 or curBeat == 80 then\n    triggerEvent('Flash', 'white')\n  end\nend\n"
        "function onStepHit()\n  if curStep == 120 then\n    cameraShake('camGame', 0.01, 0.2)\n  end\nend";
    // A triggerEvent call is tagged by its whole text. A cameraShake call becomes "Screen Shake"
    // with its last two arguments; the camera's name is dropped and the space after each comma
    // stays.
    const std::string flashTag = "triggerEvent('Flash', 'white')";
    const std::string shakeTag = "Screen Shake- 0.01- 0.2";

    struct Source {
        const char* label;
        std::vector<NoteEventItem> hooks;
        std::function<void(DataEventHandler&)> setUp;
        std::map<std::string, int> expected;
    };
    const std::vector<Source> sources = {
        {"stage items", {timedHook}, {}, {{"item", 4}}},
        {"event charts",
         {Hook(EventHookType::DATA_MUSIC_TRIGGER, NoteEventItem::ID_FOR_ALL_NOTE, "v1", true),
          Hook(EventHookType::DATA_MUSIC_TRIGGER, 3, "v1", false),
          Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, "v2-a-b", true)},
         [&](DataEventHandler& h) { h.SetData(Text("events", v1)); },
         {{"v1", 3}, {"v2-a-b", 3}}},
        {"event script",
         {Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, flashTag, true), Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, shakeTag, true)},
         [&](DataEventHandler& h) { h.eventLua.Reset(Text("script", script)); },
         {{flashTag, 3}, {shakeTag, 1}}},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.label);
        // All sources share one play object, so runs and hooks left from one would be counted, or
        // would answer, in the next.
        runner->runs.clear();
        dispatcher->noteEvents.clear();
        clock->time = 0;
        DataEventHandler* stage = MakeStage(source.hooks, source.setUp);
        PlayTo(3.f);
        SeekTo(stage, 30.f);  // passes the events between 3 s and 30 s
        PlayTo(45.f);
        EXPECT_EQ(RunCounts(), source.expected);
        for (size_t i = 1; i < runner->runs.size(); ++i) {
            EXPECT_LE(runner->runs[i - 1].time, runner->runs[i].time + 1e-3f) << "in time order";
        }
        for (const auto& event : stage->listNoteEventsDataRuntime) EXPECT_TRUE(event.isTrigger) << event.name;
        engine::Object::Destroy(stage->gameObject());
        engine::Engine::RunFrames(1);
    }
}

TEST_F(ChartEventsTest, AVersionTwoEventIsAnsweredOnlyByItsOwnHook) {
    // The tag joins the event's name and its first two values with dashes. The event itself gets
    // id -1 and the player's side, so a hook needs that side and either id -1 or the catch-all.
    const std::string chart = R"({"song":{"events":[[12000,[["Play Animation","hey","bf"]]]]}})";
    auto events = EventChartReader::ReadV2(chart, "v2");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].startTime, 12.f);
    EXPECT_EQ(events[0].id, -1);
    EXPECT_EQ(events[0].tag, "Play Animation-hey-bf");
    EXPECT_TRUE(events[0].mustHitSection);
    EXPECT_EQ(events[0].eventData3, "");

    struct Case { const char* label; NoteEventItem hook; bool runs; };
    const Case cases[] = {
        {"any id", Hook(EventHookType::DATA_MUSIC_TRIGGER, -2, "Play Animation-hey-bf", true), true},
        {"id -1", Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, "Play Animation-hey-bf", true), true},
        {"another id", Hook(EventHookType::DATA_MUSIC_TRIGGER, 0, "Play Animation-hey-bf", true), false},
        {"another kind", Hook(EventHookType::TOUCHED_NOTE, -2, "Play Animation-hey-bf", true), false},
        {"the other side", Hook(EventHookType::DATA_MUSIC_TRIGGER, -2, "Play Animation-hey-bf", false), false},
        {"another tag", Hook(EventHookType::DATA_MUSIC_TRIGGER, -2, "Play Animation-hey", true), false},
    };
    for (const auto& c : cases) {
        runner->runs.clear();
        dispatcher->noteEvents.clear();
        clock->time = 11.f;
        DataEventHandler* stage = MakeStage({c.hook}, [&](DataEventHandler& h) { h.eventJsonV2.Reset(Text("v2", chart)); });
        PlayTo(12.5f);
        EXPECT_EQ(runner->runs.size(), c.runs ? 1u : 0u) << c.label;
        EXPECT_TRUE(stage->listNoteEventsDataRuntime[0].isTrigger) << c.label << ": fired, answered or not";
        engine::Object::Destroy(stage->gameObject());
        engine::Engine::RunFrames(1);
    }
}

TEST_F(ChartEventsTest, VersionOneTagsAndSides) {
    const std::string chart = R"({"song":{"notes":[{"mustHitSection":false,"sectionNotes":[[1500,4,"Hey","a",2,"x"],[0,1,"Lone"]]}]}})";
    // With true, the reader joins the name and the next two values as version two does: "Hey", "a"
    // and the number 2 give "Hey-a-2". Missing values are empty but keep their dashes, hence
    // "Lone--". Events stay in chart order, here 1.5 s before 0 s.
    auto plain = EventChartReader::ReadV1(chart, false, "v1");
    auto converted = EventChartReader::ReadV1(chart, true, "v1");
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(converted.size(), 2u);
    EXPECT_EQ(plain[0].tag, "Hey");
    EXPECT_EQ(converted[0].tag, "Hey-a-2");
    EXPECT_EQ(converted[1].tag, "Lone--");
    EXPECT_FLOAT_EQ(plain[0].startTime, 1.5f);
    EXPECT_EQ(plain[0].id, 4);
    EXPECT_FALSE(plain[0].mustHitSection);
    EXPECT_EQ(plain[0].eventData3, "x");
    EXPECT_EQ(plain[1].eventData1, "");

    // Text that cannot be parsed and an "events" that is no array both give an empty list and a
    // logged error, so the capture must exist before the reads.
    engine::LogCapture log;
    EXPECT_TRUE(EventChartReader::ReadV1("{not json", false, "broken").empty());
    EXPECT_TRUE(EventChartReader::ReadV2(R"({"song":{"events":3}})", "broken").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot parse event chart broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no \"events\" array"));
}

TEST_F(ChartEventsTest, WithoutADispatcherOrHooksNothingFiresByItself) {
    // A stage without hooks of its own: the script's events fire only through a seek.
    DataEventHandler* stage = MakeStage({}, [&](DataEventHandler& h) { h.eventLua.Reset(Text("s", "if curBeat == 2 then\n f()\nend")); });
    dispatcher->AppendNoteEventListener({Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, "f()", true)});
    // Beat 2 is due at 1.0 s, well inside the 2 s played. The hook went to the dispatcher only, so
    // the stage's own list is empty and its frames fire nothing; the direct TriggerEvent calls of
    // the seek do.
    PlayTo(2.f);
    EXPECT_TRUE(runner->runs.empty());
    SeekTo(stage, 2.f);
    EXPECT_EQ(runner->runs.size(), 1u);

    // Without a dispatcher nothing fires and nothing is marked.
    NoteEventItem item = Hook(EventHookType::DATA_MUSIC_TRIGGER, -1, "x", true);
    item.AddStartTime(3.f);
    DataEventHandler* other = MakeStage({item});
    // The clock stands at 2 s and the item is due at 3 s, so its event is still unmarked when the
    // dispatcher goes.
    engine::Object::DestroyImmediate(dispatcher);
    other->TriggerEvent(5.f);
    EXPECT_FALSE(other->listNoteEventsDataRuntime[0].isTrigger);

    // Skipping marks without firing.
    other->SkipEventToTime(5.f);
    EXPECT_TRUE(other->listNoteEventsDataRuntime[0].isTrigger);
    EXPECT_EQ(runner->runs.size(), 1u);
}

TEST_F(ChartEventsTest, TheHandlerTurnsStepsAndBeatsIntoTimesOnItsOwnIntervals) {
    DataEventHandler* stage = MakeStage({});
    EXPECT_FLOAT_EQ(stage->GetTimeByCurBeat(4), -1.f) << "no intervals";
    // 10 s at 120 bpm are 20 beats and 80 steps: beat 4 is at 4 x 0.5 = 2 s, step 6 at 6 x 0.125 =
    // 0.75 s. Beat 30 lies past the interval, at 30 x 0.5 = 15 s.
    BPMInfo only(0, 10, 0, 120);
    only.curStepAtEndTime = 80;
    only.curBeatAtEndTime = 20;
    stage->listBPMChanged = {only};
    EXPECT_FLOAT_EQ(stage->GetTimeByCurBeat(4), 2.f);
    EXPECT_FLOAT_EQ(stage->GetTimeByCurStep(6), 0.75f);
    EXPECT_FLOAT_EQ(stage->GetTimeByCurBeat(30), 15.f) << "past every interval: at the first one's tempo";
    stage->listBPMChanged[0].toBpm = 0;
    EXPECT_FLOAT_EQ(stage->GetTimeByCurBeat(4), -1.f) << "a tempo of 0 gives no time";
}

TEST(NoteEventItem, MadeFromValues) {
    // Create trims the spaces around the event name and its values. The trimmed name picks the
    // trigger type, its inner space standing for the underscore in Screen_Shake; an unknown name
    // gives None.
    NoteEventItem item = NoteEventItem::Create(3, "tag", " Screen Shake ", " 0.5", "1 ", "", true, 2.5f,
                                               EventHookType::DATA_MUSIC_TRIGGER, 0, 16);
    EXPECT_EQ(item.name, "tag");
    EXPECT_EQ(item.eventName, "Screen Shake");
    EXPECT_EQ(item.triggerType, NoteEventTriggerType::Screen_Shake);
    EXPECT_EQ(item.mappingEventData1, "0.5");
    EXPECT_EQ(item.mappingEventData2, "1");
    EXPECT_EQ(item.startTimes, std::vector<float>{2.5f});
    EXPECT_TRUE(item.curSteps.empty()) << "a step of 0 is none";
    EXPECT_EQ(item.curBeats, std::vector<int32_t>{16});
    item.AddStartTime(1.f);
    // The negative time is dropped, and the 1 added after 2.5 is sorted before it, so the text
    // below ends in "1,2.5".
    item.AddStartTime(-1.f);
    EXPECT_EQ(item.ToString(),
              "name = tag - eventType = DATA_MUSIC_TRIGGER - noteID = 3 - noteTag = tag - eventName = Screen Shake - "
              "eventData1 = 0.5 - eventData2 = 1 - eventData3 =  - mustHitSection = True - triggerType = Screen_Shake - "
              "ignoreGenerateNote = False - startTimes = 1,2.5");
    EXPECT_EQ(NoteEventItem::Create(0, "", "No Such Thing", "", "", "", false, -1, EventHookType::NONE, 0, 0).triggerType,
              NoteEventTriggerType::None);
}

}  // namespace
}  // namespace starcue
