/*
 * Tests the Animation component, which plays clips directly without a controller: automatic start
 * on enabling, play by name, looping, and stopping at the end or on request. The fixture owns the
 * clips and a recorder on the same object logs frames and events; step sizes divide the frame
 * length evenly, so each change of frame falls on a step.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

class AnimationTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pop = testing::SpriteClip("pop", 0.5f, false, 4);  // a frame every 0.125 s
        // Placed exactly at the clip's length, where a non-looping clip stops, to check that the
        // last event is neither lost nor repeated.
        pop->AddEvent(testing::EventAt(0.5f, "Beat"));
        spin = testing::SpriteClip("spin", 0.25f, true, 2);
        object = GameObject::Create("player");
        recorder = object->AddComponent<testing::FrameRecorder>();
    }

    // Set up while inactive, so that enabling it is what starts it.
    Animation* AddPlayer(bool playAutomatically) {
        object->SetActive(false);
        auto* animation = object->AddComponent<Animation>();
        animation->playAutomatically = playAutomatically;
        animation->clip = pop.get();
        // `clip` is the default to start with, while `clips` is the list searched by name; pop is
        // in both and is still counted once.
        animation->clips = {pop.get(), spin.get()};
        object->SetActive(true);
        return animation;
    }

    std::unique_ptr<AnimationClip> pop, spin;
    GameObject* object = nullptr;
    testing::FrameRecorder* recorder = nullptr;
};

TEST_F(AnimationTest, PlaysTheDefaultClipWhenEnabledAndStopsAtItsEnd) {
    Animation* animation = AddPlayer(true);
    EXPECT_TRUE(animation->IsPlaying("pop"));
    EXPECT_EQ(animation->GetClipCount(), 2);
    // Four frames show 0, 0.125, 0.25 and 0.375 s, one for each sprite frame, so the clip is on
    // its last picture but still playing.
    Engine::RunFrames(4, 0.125);  // the first frame shows the start
    EXPECT_TRUE(animation->isPlaying());
    Engine::RunFrames(1, 0.125);  // 0.5 s: the end
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(recorder->frames, (std::vector<std::string>{"pop0", "pop1", "pop2", "pop3"}));
    EXPECT_EQ(recorder->Count("Beat"), 1) << "the event at the very end fires once";
    // Further frames after the end must not fire the event again.
    Engine::RunFrames(5, 0.125);
    EXPECT_EQ(recorder->Count("Beat"), 1);
}

TEST_F(AnimationTest, PlaysByNameAndLoopsWhenTheClipLoops) {
    Animation* animation = AddPlayer(false);
    EXPECT_FALSE(animation->isPlaying());
    // An unknown name is refused with false, so the later checks see spin alone.
    EXPECT_FALSE(animation->Play("nothing"));
    EXPECT_TRUE(animation->Play("spin"));
    // With 0.125 s per sprite frame, changes fall at 0, 0.125, 0.25, 0.375 and 0.5 s, which makes
    // the five entries below.
    Engine::RunFrames(9, 0.0625);  // 0 .. 0.5 s: two passes
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_FALSE(animation->IsPlaying("pop"));
    EXPECT_EQ(recorder->frames, (std::vector<std::string>{"spin0", "spin1", "spin0", "spin1", "spin0"}));
    animation->Stop();
    Engine::RunFrames(4, 0.0625);
    EXPECT_EQ(recorder->frames.size(), 5u) << "stopped where it was";
}

}  // namespace
}  // namespace engine
