// The frame animator of tap areas and icons, and the note splash's choice of trigger.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/TestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/DoTrigger.h"
#include "play/ImageAnimate.h"
#include "play/TouchEffect.h"

namespace starcue {
namespace {

class ImageAnimateTest : public engine::testing::EngineTest {
protected:
    // Each frame gets its own sprite, so the tests can recognise a frame by its pointer.
    std::vector<std::shared_ptr<engine::Sprite>> Frames(int n) {
        std::vector<std::shared_ptr<engine::Sprite>> frames;
        for (int i = 0; i < n; ++i) frames.push_back(engine::Sprite::FromTexture(engine::Texture::Create(1, 1, engine::Color::white())));
        return frames;
    }
};

TEST_F(ImageAnimateTest, AListThatDoesNotLoopHoldsItsFirstFrameTwiceAndStopsOnItsLast) {
    auto* object = engine::GameObject::Create("lane");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* animate = object->AddComponent<ImageAnimate>();
    const auto frames = Frames(3);
    animate->spriteList = frames;
    animate->timeChange = 0.1f;
    animate->isLoop = false;
    // A frame of zero length runs Start without moving the animation's clock.
    engine::Engine::RunFrames(1, 0.0);  // starts: frame 0 at once
    std::vector<size_t> shown;
    auto index = [&] {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (renderer->sprite == frames[i]) return i;
        }
        // The list's size serves as "none of these frames", a value the expected sequence does not
        // contain.
        return frames.size();
    };
    for (int step = 0; step < 6; ++step) {
        shown.push_back(index());
        // Slightly more than timeChange, because Update steps only once elapsed is strictly above
        // it.
        engine::Engine::RunFrames(1, 0.1001);
    }
    // Each entry is read before its tick. The ticks show 0, 1 and 2; the third one raises
    // frameIndex to 3, which ends the play, so 2 stays.
    EXPECT_EQ(shown, (std::vector<size_t>{0, 0, 1, 2, 2, 2}));
    EXPECT_FALSE(animate->isPlaying);

    ImageAnimateData miss;
    miss.name = "press";
    miss.spriteList = Frames(1);
    animate->dataList = {miss};
    animate->Play("press");
    EXPECT_EQ(renderer->sprite, miss.spriteList[0]);
    animate->Play("no such list");
    EXPECT_EQ(renderer->sprite, frames[0]) << "a missing name plays the default frames";
}

// Counts its calls in place of a visible effect.
class CountingTrigger final : public DoTrigger {
    ENGINE_COMPONENT(CountingTrigger)

public:
    void Trigger() override { ++fired; }
    int fired = 0;
};

TEST_F(ImageAnimateTest, ASplashFiresTheTriggerOfItsLaneOneOfTwoVariantsWithEight) {
    // With 4 triggers lane 2 has trigger 2 alone; with 8 it has 2 and 6, four apart.
    for (int count : {4, 8}) {
        auto* effect = engine::GameObject::Create("splash")->AddComponent<TouchEffect>();
        std::vector<CountingTrigger*> triggers;
        for (int i = 0; i < count; ++i) {
            triggers.push_back(engine::GameObject::Create("t")->AddComponent<CountingTrigger>());
            effect->listTrigger.emplace_back(triggers.back());
        }
        for (int i = 0; i < 20; ++i) effect->Play(6);  // lane 6 is lane 2
        int lane2 = 0, other = 0;
        // Adds the lane's variants together, so the test holds however the 20 plays are split
        // between triggers 2 and 6. A hit on another trigger would show in other.
        for (int i = 0; i < count; ++i) ((i == 2 || (count == 8 && i == 6)) ? lane2 : other) += triggers[static_cast<size_t>(i)]->fired;
        EXPECT_EQ(lane2, 20) << count << " triggers";
        EXPECT_EQ(other, 0) << count << " triggers";
    }
}

}  // namespace
}  // namespace starcue
