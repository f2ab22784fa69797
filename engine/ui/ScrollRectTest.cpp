/*
 * Checks normalised positions, dragging, elastic and clamped edges, inertia, the wheel and
 * tweening on a vertical view. Expected numbers follow from the fixture: 2000 of content in a 400
 * view leaves 1600 to scroll, with y = 0 at the top.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/UiTweens.h"

namespace engine::testing {
namespace {

class ScrollRectTest : public UiTest {
protected:
    // A 200 x 400 view over a 200 x 2000 column of content.
    ScrollRect* MakeScroll() {
        auto* view = Panel("View", {0, 0}, {200, 400});
        view->AddComponent<RectMask2D>();
        // Zero width with the stretched anchors below means as wide as the view; the top pivot
        // makes anchoredPosition.y the distance scrolled.
        auto* content = MakeUi("Content", view->transform(), {0, 0}, {0, 2000});
        content->rectTransform()->anchorMin = {0, 1};
        content->rectTransform()->anchorMax = {1, 1};
        content->rectTransform()->pivot = {0.5f, 1};
        auto* s = view->AddComponent<ScrollRect>();
        s->content = content->rectTransform();
        s->horizontal = false;
        return s;
    }
};

TEST_F(ScrollRectTest, NormalisedPositionReadsAndMovesTheContent) {
    ScrollRect* s = MakeScroll();
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1.f, 1e-5f) << "starts at the top";
    s->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(s->content->anchoredPosition.y, 1600.f, 1e-3f);
    s->SetVerticalNormalizedPosition(0.25f);
    // A quarter up from the bottom: 1600 - 0.25 x 1600 = 1200.
    EXPECT_NEAR(s->content->anchoredPosition.y, 1200.f, 1e-3f);
    EXPECT_NEAR(s->normalizedPosition().y, 0.25f, 1e-5f);

    std::vector<Vector2> reported;
    s->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p); });
    // The first frame sets the baseline without reporting, so it has to pass before the move under
    // test.
    Engine::RunFrames(1);
    s->SetVerticalNormalizedPosition(0.5f);
    Engine::RunFrames(1);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, DragScrollsAndElasticEdgesSpringBack) {
    ScrollRect* s = MakeScroll();
    // Without inertia the content stays where the finger left it, so the position can be checked
    // exactly.
    s->inertia = false;
    Drag(Screen({0, 0}), Screen({0, 150}), 5);
    EXPECT_NEAR(s->content->anchoredPosition.y, 150.f, 1.f) << "content follows the finger up";
    Drag(Screen({0, 0}), Screen({0, -300}), 5);
    // From 150 the finger goes 300 down, 150 past the top; resistance lets about 68 of that
    // through.
    EXPECT_GT(s->content->anchoredPosition.y, -300.f + 150.f) << "past the top it moves less";
    Engine::RunFor(1.0);
    EXPECT_NEAR(s->content->anchoredPosition.y, 0.f, 0.05f) << "and springs back";

    s->movementType = ScrollMovementType::Clamped;
    Drag(Screen({0, 0}), Screen({0, -100}), 5);
    // Clamped content does not pass the edge even while the finger pulls.
    EXPECT_NEAR(s->content->anchoredPosition.y, 0.f, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaKeepsGlidingAndWheelScrolls) {
    ScrollRect* s = MakeScroll();
    Drag(Screen({0, -100}), Screen({0, 100}), 4);
    // Taken at release, so any further movement comes from the glide.
    float atRelease = s->content->anchoredPosition.y;
    Engine::RunFrames(10);
    EXPECT_GT(s->content->anchoredPosition.y, atRelease + 1.f);
    // Ends the glide, so the movement measured next is the wheel's alone.
    s->StopMovement();
    s->SetVerticalNormalizedPosition(0.5f);
    float before = s->content->anchoredPosition.y;
    script->Queue(ScriptedInputSource::Frame{}.Mouse(Screen({0, 0})).Scroll({0, -1}));  // wheel down: further down
    Engine::RunFrames(1);
    EXPECT_GT(s->content->anchoredPosition.y, before);
}

TEST_F(ScrollRectTest, TweenToNormalisedPosition) {
    ScrollRect* s = MakeScroll();
    TweenVerticalNormalizedPosition(s, 0.f, 0.3f);
    // Runs longer than the 0.3 second tween so that it has finished before the check.
    Engine::RunFor(0.5);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 0.f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
