/*
 * Feeds JSON text through AnimatorController::FromJson and checks the result by playing it in a
 * running engine, not just by reading the parsed object. A well-formed controller is driven by an
 * Animator, with a FrameRecorder on the same object noting the sprite frames shown and the event
 * methods called. Text that is no controller must give nothing and log an error, while a
 * controller with some bad entries must load, report them and run on the rest. The frame that
 * enters a state shows its start, so N frames after a start move the play head by N - 1 steps.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

// The first test depends on these numbers: at speed 2 a pass of idle takes half a second, both
// idle events and the second sprite key lie before 0.8 of a pass, and Level starts at 3, below the
// 5 that the way to cheer asks for.
constexpr const char* kSinger = R"({
  "name": "bf",
  "parameters": [
    {"name": "Sing0", "type": "trigger"},
    {"name": "IdleSpeed", "type": "float", "default": 2},
    {"name": "Level", "type": "int", "default": 3},
    {"name": "Happy", "type": "bool", "default": true}
  ],
  "clips": [
    {"name": "idle", "length": 1, "loop": true,
     "sprites": [{"path": "", "keys": [{"time": 0, "name": "idle0"}, {"time": 0.5, "name": "idle1"}]}],
     "events": [{"time": 0.25, "function": "Score", "int": 7}, {"time": 0.75, "function": "Take", "object": "props/mic"}]},
    {"name": "sing0", "length": 0.5,
     "curves": [{"path": "", "property": "localPosition.y",
                 "keys": [{"time": 0, "value": 0, "interpolation": "smooth"}, {"time": 0.5, "value": 1}]}]}
  ],
  "layers": [{
    "name": "Base Layer", "defaultState": "idle",
    "states": [
      {"name": "idle", "clip": "idle", "speedParameter": "IdleSpeed",
       "transitions": [{"to": "cheer", "conditions": [{"parameter": "Level", "mode": "greater", "value": 5}]}]},
      {"name": "sing0", "clip": "sing0", "transitions": [{"to": "idle", "exitTime": 1}]},
      {"name": "cheer"}
    ],
    "anyState": [{"to": "sing0", "conditions": [{"parameter": "Sing0", "mode": "if"}]}]
  }]
})";

class AnimatorControllerTest : public testing::EngineTest {};

TEST_F(AnimatorControllerTest, LoadsAndRunsFromJson) {
    LogCapture log;
    auto controller = AnimatorController::FromJson(kSinger, "bf.controller");
    ASSERT_TRUE(controller);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(controller->name, "bf");
    ASSERT_EQ(controller->animationClips().size(), 2u);
    EXPECT_FLOAT_EQ(controller->FindClip("sing0")->length(), 0.5f);

    GameObject* singer = GameObject::Create("singer");
    // The path "props/mic" has no leading slash, so it is looked up from the singer down; both
    // objects must exist before the event fires.
    GameObject::Create("mic", GameObject::Create("props", singer->transform())->transform());  // the event's object
    auto* recorder = singer->AddComponent<testing::FrameRecorder>();
    Animator* animator = singer->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller.get();
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleSpeed"), 2.f) << "defaults are read";
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_TRUE(animator->GetBool("Happy"));

    // One entry frame plus four steps of 0.1 s x 2, which pass 0.25, 0.5 and 0.75 but not the end
    // of the loop, so each event is recorded once.
    Engine::RunFrames(5, 0.1);  // idle at twice its speed: 0.8 of a pass
    EXPECT_EQ(recorder->frames, (std::vector<std::string>{"idle0", "idle1"}));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Score:7", "Take:mic"}));

    animator->SetTrigger("Sing0");
    // One frame enters sing0 and three more reach 0.3 s, which is 0.6 of the curve: 3 x 0.36 - 2 x
    // 0.216 = 0.648.
    Engine::RunFrames(4, 0.1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "sing0");
    EXPECT_NEAR(singer->transform()->localPosition().y, 0.648f, 1e-3f) << "smooth curve at 0.3 of 0.5 s";
    // These frames reach 0.4 s and then 0.5 s, where exit time 1 is met.
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "idle");

    animator->SetInteger("Level", 6);
    Engine::RunFrames(1, 0.1);
    AnimatorStateInfo cheer = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(cheer.name, "cheer");
    EXPECT_FLOAT_EQ(cheer.length, 1.f) << "a state without a clip lasts a second";
}

TEST_F(AnimatorControllerTest, RejectsWhatIsNotAController) {
    struct Case { const char* text; const char* logged; };
    // The first text does not parse, and its error must name the source passed in; the other two
    // are valid JSON without layers, one of them not even an object.
    const Case cases[] = {
        {"{not json", "bad.controller"},
        {R"({"name": "x"})", "layers"},
        {R"([1, 2])", "layers"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(AnimatorController::FromJson(c.text, "bad.controller")) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.text;
    }
}

TEST_F(AnimatorControllerTest, LeavesOutWhatDoesNotFitAndKeepsTheRest) {
    constexpr const char* text = R"({
      "name": "odd",
      "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float"},
                     {"name": "Weird", "type": "colour"}, {"name": "Go", "type": "bool"}],
      "clips": [{"name": "a", "length": 1, "events": [{"function": "Beat"}, {"time": 0.5, "function": "Beat"}]},
                {"length": 2}],
      "layers": [{"defaultState": "nowhere", "states": [
        {"name": "a", "clip": "a", "transitions": [
          {"to": "ghost", "conditions": [{"parameter": "Go"}]},
          {"to": "b", "conditions": [{"parameter": "Missing"}]},
          {"to": "b", "conditions": [{"parameter": "Speed", "mode": "if"}]},
          {"to": "b", "conditions": [{"parameter": "Go", "mode": "if"}]}]},
        {"name": "b", "clip": "lost", "speedParameter": "Go"},
        {"name": "a"}]}]
    })";
    LogCapture log;
    auto controller = AnimatorController::FromJson(text, "odd.controller");
    ASSERT_TRUE(controller);
    // Fragments of the expected messages, searched for at any level and in any order, so rewording
    // a message in the loader can break this list.
    const char* problems[] = {"colour", "declared twice", "needs an object with a \"name\"", "malformed",
                              "ghost", "Missing", "does not fit", "lost", "speed parameter", "nowhere"};
    for (const char* p : problems) EXPECT_TRUE(log.Contains(p)) << p;

    GameObject* g = GameObject::Create("odd");
    auto* recorder = g->AddComponent<testing::FrameRecorder>();
    Animator* animator = g->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller.get();
    // Seven frames bring the play head to 0.6 s, just past the one Beat that has a time.
    Engine::RunFrames(7, 0.1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "a") << "the first state stands in for an unknown default";
    EXPECT_EQ(recorder->Count("Beat"), 1) << "the event without a time was left out";
    // This needs the first declaration of Go, the trigger, to have outlived the later bool, and b
    // to be enterable although its clip is unknown.
    animator->SetTrigger("Go");
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "b") << "the well-formed transition still works";
}

}  // namespace
}  // namespace engine
