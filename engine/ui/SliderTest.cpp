/*
 * Drives a slider with a scripted finger, direct setters and a tween, and checks its value, its
 * events and the drawn fill. The track is 400 pixels wide from x = 160, so a screen x maps to (x -
 * 160) / 400.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/UiTweens.h"

namespace engine::testing {
namespace {

class SliderTest : public UiTest {
protected:
    // A 400-wide slider centred on the screen: x from 160 to 560.
    Slider* MakeSlider() {
        auto* g = Panel("Slider", {0, 0}, {400, 40});
        auto* fill = MakeUi("Fill", g->transform(), {0, 0}, {0, 0});
        fill->rectTransform()->anchorMin = {0, 0};
        fill->rectTransform()->anchorMax = {1, 1};
        // Keeps the fill from catching the press in place of the slider.
        fill->AddComponent<Image>()->raycastTarget = false;
        auto* s = g->AddComponent<Slider>();
        s->fillRect = fill->rectTransform();
        return s;
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueAndReleaseIsReported) {
    Slider* s = MakeSlider();
    std::vector<float> values;
    int ups = 0;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    s->onPointerUp.AddListener([&] { ++ups; });
    // 460 lies 300 along the track, hence 0.75; 260 lies 100 along, hence 0.25. The finger stays
    // down, so the release can be checked separately.
    Drag({460, 640}, {260, 640}, 4, false);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.front(), 0.75f, 1e-4f) << "the press sets the value";
    EXPECT_NEAR(s->value(), 0.25f, 1e-4f) << "the drag follows the finger";
    EXPECT_EQ(ups, 0);
    // A frame without a finger is the release.
    script->Queue(ScriptedInputSource::Frame{});
    Engine::RunFrames(1);
    EXPECT_EQ(ups, 1);
    const DrawCommand* fill = Frame().Find("Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->bounds.width, 100.f, 0.01f) << "fill shows a quarter";
}

TEST_F(SliderTest, ValuesClampRoundAndNotifyOnlyOnChange) {
    Slider* s = MakeSlider();
    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    int calls = 0;
    s->onValueChanged.AddListener([&](float) { ++calls; });
    // 3.6 rounds to 4, the first call; setting 4 again changes nothing; 99 clamps to 10, the
    // second call. The silent change to 2 leaves the count there.
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->value(), 4.f);
    s->SetValue(4.f);
    EXPECT_EQ(calls, 1);
    s->SetValue(99.f);
    EXPECT_FLOAT_EQ(s->value(), 10.f);
    s->SetValueWithoutNotify(2.f);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.2f);
    s->interactable = false;
    // This tap lies 380 along the track and would round to 10 if the slider took input.
    Tap({540, 640});
    EXPECT_FLOAT_EQ(s->value(), 2.f);
}

TEST_F(SliderTest, TweenMovesTheValue) {
    Slider* s = MakeSlider();
    TweenSliderValue(s, 1.f, 0.5f);
    // Runs past the tween's half second, so the end value must have been reached.
    Engine::RunFor(1.0);
    EXPECT_NEAR(s->value(), 1.f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
