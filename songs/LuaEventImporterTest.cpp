#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "songs/LuaEventImporter.h"

namespace starcue {
namespace {

std::vector<int> Beats(const std::vector<NoteEventData>& events) {
    std::vector<int> beats;
    for (const auto& e : events) beats.push_back(e.curBeat);
    return beats;
}

TEST(LuaEventImporter, StepConditionsBecomeBeatConditions) {
    struct Case { const char* script; const char* converted; };
    const Case cases[] = {
        {"if curStep == 18 then", "if curBeat == 4 then"},
        {"if curStep==3 then", "if curBeat == 0 then"},
        {"if curStep  ==\t64 or curStep == 65 then", "if curBeat == 16 or curBeat == 16 then"},
        {"if curStep >= 4 and curStep <= 8 then", "if curStep >= 4 and curStep <= 8 then"},
        {"curStep == x curStep ==", "curStep == x curStep =="},
        {"curStep == 123456789012345678901234", "curBeat == 30864197253086419725308"},  // any length, no overflow
    };
    for (const auto& c : cases) EXPECT_EQ(LuaEventImporter::ConvertStepConditionsToBeats(c.script), c.converted) << c.script;
}

TEST(LuaEventImporter, TextHelpers) {
    EXPECT_EQ(LuaEventImporter::NormalizeWhitespace("  a \t b\r\n   c\t "), "a b\r\n c");
    using Args = std::vector<std::string>;
    EXPECT_EQ(LuaEventImporter::ParseCallArguments(R"(makeLuaText('lyric1', "Hello", 600))"), (Args{"lyric1", " Hello", " 600"}));
    EXPECT_EQ(LuaEventImporter::ParseCallArguments("f()"), (Args{""}));
    EXPECT_EQ(LuaEventImporter::ParseCallArguments("f(a, (b), c)"), (Args{"a", " (b"}));
    EXPECT_TRUE(LuaEventImporter::ParseCallArguments("no call").empty());
    EXPECT_TRUE(LuaEventImporter::ParseCallArguments("a ) b ( c").empty());
}

TEST(LuaEventImporter, EachCallKindMakesItsEvent) {
    struct Case {
        const char* line;
        const char* name;
        const char* tag;
        const char* data1;
        const char* data2;
        const char* data3;
    };
    const Case cases[] = {
        {"makeLuaText('lyric1', 'Hello', 600)", "Lyric", "makeLuaText- Hello", "", " Hello", " 600"},
        {"setTextString('sung', 'La la')", "Lyric", "makeLuaText- La la", "sung", " La la", ""},
        {"cameraShake('camGame', 0.01, 0.2)", "Screen Shake", "Screen Shake- 0.01- 0.2", " 0.01", " 0.2", ""},
        {"doTweenZoom('z', 'camGame', 1.2, 0.5)", "Set Cam Zoom", "doTweenZoom- camGame- 1.2", " 1.2", " 0.5", ""},
        {"  doTweenZoom('z', 'camHUD', 1.2, 0.5)", "doTweenZoom", "doTweenZoom('z', 'camHUD', 1.2, 0.5)", " camHUD", " 1.2",
         " 0.5"},
        {"doTweenAlpha('a', 'bg', 0, 1)", "doTweenAlpha", "doTweenAlpha('a', 'bg', 0, 1)", " bg", " 0", " 1"},
        {"triggerEvent('Lyric', 'Hi', 'there')", "Lyric", "makeLuaText- Hi- there", " Hi", " there", ""},
        {"triggerEvent('Change Character', 'dad', 'rival')", "Change Character", "Change Character- dad- rival", "dad",
         "rival", ""},
        {"triggerEvent('Play Animation', 'hey', 'bf')", "Play Animation", "Play Animation- hey- bf", "hey", "bf", ""},
        {"triggerEvent('Flash', 'white')", "Flash", "triggerEvent('Flash', 'white')", " white", "", ""},
        {"playSound('hit', 0.5)", "playSound", "playSound('hit', 0.5)", "hit", " 0.5", ""},
    };
    const int beats[] = {8};
    for (const auto& c : cases) {
        auto events = LuaEventImporter::ParseEventLine(c.line, {}, beats);
        ASSERT_EQ(events.size(), 1u) << c.line;
        const NoteEventData& e = events[0];
        EXPECT_EQ(e.eventName, c.name) << c.line;
        EXPECT_EQ(e.tag, c.tag) << c.line;
        EXPECT_EQ(e.eventData1, c.data1) << c.line;
        EXPECT_EQ(e.eventData2, c.data2) << c.line;
        EXPECT_EQ(e.eventData3, c.data3) << c.line;
        EXPECT_EQ(e.id, -1) << c.line;
        EXPECT_TRUE(e.mustHitSection) << c.line;
        EXPECT_EQ(e.curBeat, 8) << c.line;
        EXPECT_EQ(e.curStep, -1) << c.line;
        EXPECT_FLOAT_EQ(e.startTime, -1.f) << c.line << ": no intervals, no time";
    }
    EXPECT_TRUE(LuaEventImporter::ParseEventLine("end", {}, beats).empty());
    EXPECT_TRUE(LuaEventImporter::ParseEventLine("", {}, beats).empty());
    const int steps[] = {4, 6};
    auto both = LuaEventImporter::ParseEventLine("f()", steps, beats);
    ASSERT_EQ(both.size(), 3u) << "one per step, then one per beat";
    EXPECT_EQ(both[0].curStep, 4);
    EXPECT_EQ(both[1].curStep, 6);
    EXPECT_EQ(both[2].curBeat, 8);
}

TEST(LuaEventImporter, ConditionsListTheBeatsOfTheirBlock) {
    struct Case { const char* label; const char* script; std::vector<int> beats; };
    std::vector<int> everyThirtySecond;
    for (int b = 0; b <= 999; b += 32) everyThirtySecond.push_back(b);
    const Case cases[] = {
        {"a step condition", "function onStepHit()\n  if curStep == 64 then\n    cameraShake('camGame', 0.01, 0.2)\n  end\nend", {16}},
        {"or", "if curBeat == 8 or curBeat == 24 then\n  f()\nend", {8, 24}},
        {"a range", "if curBeat >= 4 and curBeat <= 6 then\n  f()\nend", {4, 5, 6}},
        {"a modulo", "if curBeat % 32 == 0 then\nend\nif curBeat % 32 then\n  f()\nend", everyThirtySecond},
        {"two calls", "if curBeat == 3 then\n  f()\n  g()\nend", {3, 3}},
        {"no condition", "f()\ncameraShake('camGame', 1, 2)\n", {}},
        {"a call on the condition line", "if curBeat == 5 then f() end", {}},
        {"conditions so far", "if curBeat == 1 then\n  f()\nelseif curBeat == 2 then\n  g()\nend", {1, 2}},
        {"a modulo of 0", "if curBeat % 0 then\n  f()\nend", {}},
    };
    for (const auto& c : cases) {
        auto events = LuaEventImporter::Import(c.script);
        EXPECT_EQ(Beats(events), c.beats) << c.label;
    }

    auto shake = LuaEventImporter::Import("if curStep == 64 then\n  cameraShake('camGame', 0.01, 0.2)\nend");
    ASSERT_EQ(shake.size(), 1u);
    EXPECT_EQ(shake[0].tag, "Screen Shake- 0.01- 0.2");

    auto two = LuaEventImporter::Import("if curBeat == 3 then\n  f()\n  g()\nend");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].eventName, "f") << "line order";
    EXPECT_EQ(two[1].eventName, "g");

    auto range = LuaEventImporter::Import("if curBeat >= 4 and curBeat <= 6 then\n  f()\n  g()\nend");
    EXPECT_EQ(Beats(range), (std::vector<int>{4, 5, 6, 4, 5, 6})) << "line by line, each once per beat listed so far";
}

TEST(LuaEventImporter, StepBlocksAndTheirRegion) {
    // Unconverted, a step block gives step events; the beat blocks end where the first step
    // block begins.
    const std::string script = "if curBeat == 2 then\n  a()\nend\nif curStep == 8 then\n  b()\nend\nif curBeat == 3 then\n  c()\nend";
    auto steps = LuaEventImporter::ImportStepEvents(script);
    ASSERT_EQ(steps.size(), 2u) << "b() and c() follow the step condition";
    EXPECT_EQ(steps[0].curStep, 8);
    EXPECT_EQ(steps[0].curBeat, -1);
    EXPECT_EQ(steps[1].eventName, "c");
    auto beats = LuaEventImporter::ImportBeatEvents(script);
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_EQ(beats[0].eventName, "a");

    // Found by fuzzing: a step condition long enough to live on the heap was read after it was
    // freed (seen under the address sanitizer).
    auto listed = LuaEventImporter::ImportStepEvents("if curStep == 8 or curStep == 24 then\n  f()\nend");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].curStep, 8);
    EXPECT_EQ(listed[1].curStep, 24);

    // A range in a step block has no "==": the block lists no steps.
    EXPECT_TRUE(LuaEventImporter::Import("if curStep >= 4 and curStep <= 8 then\n  f()\nend").empty());
}

TEST(LuaEventImporter, TimesComeFromTheGivenTempoIntervals) {
    BPMInfo first(0, 4.8f, 0, 100);
    first.curStepAtEndTime = 32;
    first.curBeatAtEndTime = 8;
    BPMInfo second(4.8f, 10.f, 100, 150);
    second.curStepAtStartTime = 32;
    second.curBeatAtStartTime = 8;
    second.curStepAtEndTime = BPMInfo::OPEN_END;
    second.curBeatAtEndTime = BPMInfo::OPEN_END;
    const BPMInfo intervals[] = {first, second};
    auto events = LuaEventImporter::Import("if curBeat == 4 or curBeat == 10 then\n  f()\nend\nif curStep == 36 then\n  g()\nend", intervals);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(events[0].startTime, 2.4f);  // beat 4 at 100 bpm
    EXPECT_FLOAT_EQ(events[1].startTime, 5.6f);  // beat 10: 4.8 s + 2 beats at 150 bpm
    EXPECT_FLOAT_EQ(events[2].startTime, 5.2f);  // step 36 became beat 9: 4.8 s + 1 beat at 150 bpm
    EXPECT_EQ(events[2].name, FloatText(events[2].startTime) + " - g()");
}

TEST(LuaEventImporter, HostileScriptsAreBounded) {
    engine::LogCapture log;
    auto events = LuaEventImporter::Import("if curBeat >= 0 and curBeat <= 2000000000 then\n  f()\nend");
    EXPECT_EQ(events.size(), LuaEventImporter::MAX_TICKS_PER_BLOCK);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the rest are dropped"));
}

}  // namespace
}  // namespace starcue
