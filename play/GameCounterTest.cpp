/*
 * Checks a counter's text, bar and band triggers through one sequence of counts. The fixture
 * builds a counter with a 0 to 10 range and two overlapping bands, and each step of the test goes
 * on from the value the last one left, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "foundation/DoTrigger.h"
#include "foundation/FoundationTestSupport.h"
#include "play/GameCounter.h"

namespace starcue {
namespace {

// Stands in for an authored trigger and records how often it was fired.
class CountingTrigger final : public DoTrigger {
    ENGINE_COMPONENT(CountingTrigger)

public:
    void Trigger() override { ++fired; }
    int fired = 0;
};

class GameCounterTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        counter = engine::GameObject::Create("counter")->AddComponent<GameCounter>();
        counter->counterText = engine::GameObject::Create("text")->AddComponent<engine::Text>();
        counter->progressBar = engine::GameObject::Create("bar")->AddComponent<engine::Image>();
        counter->prefixCounterText = "Hits: ";
        counter->afterFixCounterText = "!";
        counter->offsetCountDisplay = 1.f;
        counter->minCount = 0.f;
        counter->maxCount = 10.f;
        for (int i = 0; i < 2; ++i) triggers[i] = engine::GameObject::Create("band")->AddComponent<CountingTrigger>();
        // The bands share 5 to 6, so a value in there shows whether list order decides.
        counter->listEvents = {{3.f, 6.f, triggers[0]}, {5.f, 10.f, triggers[1]}};
        // Start empties the bar, so a frame runs first to keep that from happening after a count.
        engine::Engine::RunFrames(1, 1.0 / 60.0);
    }
    GameCounter* counter = nullptr;
    CountingTrigger* triggers[2] = {};
};

TEST_F(GameCounterTest, CountsShowTheValueFillTheBarAndFireTheFirstBandOnly) {
    EXPECT_FLOAT_EQ(counter->progressBar->fillAmount, 0.f);
    // The text shows 2.5 plus the offset of 1, while the bar uses the plain value: 2.5 of 10 is
    // 0.25. The value is below both bands.
    counter->Count(2.5f);
    EXPECT_EQ(counter->counterText->text, "Hits: 3.5!");
    EXPECT_FLOAT_EQ(counter->progressBar->fillAmount, 0.25f);
    EXPECT_EQ(triggers[0]->fired + triggers[1]->fired, 0);
    counter->Count(3.f);  // 5.5: in both bands, the first listed fires
    EXPECT_EQ(triggers[0]->fired, 1);
    EXPECT_EQ(triggers[1]->fired, 0);
    counter->Count(-10.f);  // below the minimum: an empty bar
    EXPECT_FLOAT_EQ(counter->progressBar->fillAmount, 0.f);
    // An empty range takes the branch that hides the bar's object instead of filling it.
    counter->maxCount = counter->minCount;
    counter->SetCount(1.f);
    EXPECT_FALSE(counter->progressBar->gameObject()->activeSelf()) << "no range, no bar";
}

}  // namespace
}  // namespace starcue
