// Animation events from files: which methods they may reach, and the objects they name by path.
#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationEventPolicy.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleTestSupport.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/TextAsset.h"

namespace engine {
namespace {

using testing::FrameRecorder;

// Takes the objects an event names: a transform of the scene, a text asset.
class Stagehand : public Component {
    ENGINE_COMPONENT(Stagehand)

public:
    // Calls in the order they arrive, as "Method:argument", so one comparison checks order, target
    // and argument together. A null argument is recorded as "none".
    std::vector<std::string> got;
    void Move(Transform* t) { got.push_back("Move:" + (t ? t->gameObject()->name : std::string("none"))); }
    void Read(TextAsset* text) { got.push_back("Read:" + (text ? text->text() : std::string("none"))); }
    // Events reach methods by the names declared here, and the parameter type decides what an
    // object path is resolved to: the same kind of path gives a Transform for Move and a TextAsset
    // for Read.
    void Reflect(Reflector& r) override {
        r.Method("Move", &Stagehand::Move, this);
        r.Method("Read", &Stagehand::Read, this);
    }
};

// One clip "idle" (1 s, looping) with the given events, as a controller file would hold it.
std::string Controller(const std::string& events) {
    // `events` is spliced into a JSON array, so it is a comma-separated list of objects without
    // brackets. The single state starts by itself on the first step, which is why the tests never
    // call Play on the animator.
    return R"({"clips": [{"name": "idle", "length": 1, "loop": true, "events": [)" + events +
           R"(]}], "layers": [{"states": [{"name": "idle", "clip": "idle"}]}]})";
}

class AnimationEventTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAnimationAssets();
        // Packaged text that events ask for as "notes/cue", without the extension. The bundle test
        // puts other text under the same path to tell the two sources apart.
        File::WriteText(root / "notes" / "cue.txt", "packaged cue");
        Resources::SetRoot(root.path());
        singer = GameObject::Create("singer");
        recorder = singer->AddComponent<FrameRecorder>();
        hand = singer->AddComponent<Stagehand>();
        animator = singer->AddComponent<Animator>();
    }
    void TearDown() override {
        // The policy table outlives a test, so the narrowing is undone here as well; otherwise a
        // test that stopped before its own Widen would restrict the ones after it.
        AnimationEventPolicy::Widen(FrameRecorder::StaticTypeName());
        Resources::UnloadAll();
        // Resources lets go of the folder here, before the fixture's `root` member is destroyed.
        Resources::SetRoot({});
        EngineTest::TearDown();
    }
    void Play(Ref<AnimatorController> controller) {
        animator->runtimeAnimatorController = controller;
        // The first frame is spent entering the state at time 0, so the other five advance the
        // clip by about 0.5 s. Events in these tests must therefore lie at 0.5 or earlier to fire.
        Engine::RunFrames(6, 0.1);  // a little over half a pass
    }
    TemporaryFolder root;
    GameObject* singer = nullptr;
    FrameRecorder* recorder = nullptr;
    Stagehand* hand = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimationEventTest, AMethodOutsideTheAllowListIsLoggedAndNotCalled) {
    AnimationEventPolicy::Narrow<FrameRecorder>({"Beat"});
    auto controller = AnimatorController::FromJson(
        Controller(R"({"time": 0.1, "function": "Beat"}, {"time": 0.2, "function": "Score", "int": 7})"), "stage.controller");
    LogCapture log;
    animator->runtimeAnimatorController = controller.get();
    // Beat is due at 0.1, 1.1 and 2.1 s, and Score at 0.2, 1.2 and 2.2 s, so both had three
    // chances.
    Engine::RunFor(3.0, 0.1);  // three passes
    EXPECT_EQ(recorder->Count("Beat"), 3);
    EXPECT_EQ(recorder->Count("Score:7"), 0) << "declared, but not on the list";
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "reported once, not every pass";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Score"));

    // The same animator keeps running without a rebind: the policy is consulted when an event
    // fires, so lifting the restriction takes effect on the next pass.
    AnimationEventPolicy::Widen(FrameRecorder::StaticTypeName());
    Engine::RunFor(1.0, 0.1);
    EXPECT_EQ(recorder->Count("Score:7"), 1) << "by default every declared method may be called";
}

TEST_F(AnimationEventTest, ObjectArgumentsComeFromTheSceneThenFromAssets) {
    // mic sits two levels below the singer and is reached by a relative path. Spotlight has no
    // parent, so it needs the leading "/".
    GameObject* props = GameObject::Create("props", singer->transform());
    GameObject::Create("mic", props->transform());
    GameObject::Create("Spotlight");
    // Take is declared by the recorder, Move and Read by the Stagehand, so the calls land in two
    // separate lists. The last path matches nothing in the scene or the packaged files.
    auto controller = AnimatorController::FromJson(Controller(R"(
        {"time": 0.1, "function": "Take", "object": "props/mic"},
        {"time": 0.2, "function": "Move", "object": "props/mic"},
        {"time": 0.3, "function": "Move", "object": "/Spotlight"},
        {"time": 0.4, "function": "Read", "object": "notes/cue"},
        {"time": 0.5, "function": "Read", "object": "notes/none"})"),
                                                   "stage.controller");
    // Starts after the controller was read, so the counts below cover what happens while events
    // fire, not loading.
    LogCapture log;
    Play(controller.get());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Take:mic"})) << "a scene path below the animated object";
    EXPECT_EQ(hand->got, (std::vector<std::string>{"Move:mic", "Move:Spotlight", "Read:packaged cue", "Read:none"}))
        << "the object as the type the method takes: a transform, a root by \"/name\", a text asset";
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "the missing asset: not found, and given none";
    // Two more passes reach the event with the missing asset again; the unchanged count shows that
    // the failed lookup is remembered.
    Engine::RunFor(2.0, 0.1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "later passes neither look it up again nor warn again";
}

TEST_F(AnimationEventTest, AClipFromABundleFindsItsObjectsInThatBundleFirst) {
    // Declared before the bundle so that it is destroyed after it; the zip stays in place as long
    // as the bundle is open.
    TemporaryFolder downloads;
    testing::MakeZip(downloads / "stage.zip",
                     {{"notes/cue.txt", "the bundle's cue"},
                      {"stage.controller", Controller(R"({"time": 0.1, "function": "Read", "object": "notes/cue"})")}});
    auto bundle = Bundle::Open(downloads / "stage.zip");
    ASSERT_TRUE(bundle);
    Play(bundle->Load<AnimatorController>("stage"));
    EXPECT_EQ(hand->got, (std::vector<std::string>{"Read:the bundle's cue"}));

    // The same event read without an origin, so the lookup goes to the packaged resources instead
    // of the bundle.
    auto packaged = AnimatorController::FromJson(Controller(R"({"time": 0.1, "function": "Read", "object": "notes/cue"})"), "p");
    // Cleared so that the second comparison sees just the calls of the packaged clip. Assigning
    // another controller makes the animator bind anew and start its state from the beginning.
    hand->got.clear();
    Play(packaged.get());
    EXPECT_EQ(hand->got, (std::vector<std::string>{"Read:packaged cue"}));
}

}  // namespace
}  // namespace engine
