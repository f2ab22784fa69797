/*
 * Drives buttons with scripted taps, drags, fingers and mouse input and counts how often onClick
 * fires. Tests get their buttons from MakeButton, whose listener increments an int local to the
 * test, and check it once the input has run. Colour checks read what Frame() reports for the
 * object instead of the component's settings.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class ButtonTest : public UiTest {
protected:
    Button* MakeButton(const std::string& name, Vector2 position, Vector2 size, int& clicks) {
        auto* b = Panel(name, position, size)->AddComponent<Button>();
        // The lambda holds clicks by reference, so the counter must outlive any later click on the
        // button.
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(ButtonTest, ClickGoesOnlyToTheTopmostTarget) {
    int below = 0, above = 0;
    MakeButton("Below", {0, 0}, {200, 100}, below);
    // Below spans x -100 to 100 and Above 0 to 200, so x 50 lies on both and x -80 on Below alone.
    MakeButton("Above", {100, 0}, {200, 100}, above);  // drawn later, overlapping the right half

    Tap(Screen({50, 0}));  // where both lie
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(Screen({-80, 0}));  // only the lower one
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // A picture that takes pointer events covers the buttons; one that does not lets them through.
    Panel("Cover", {50, 0}, {40, 40});
    Tap(Screen({50, 0}));
    // Both counters stood at 1 before this tap, so a sum of 2 means neither moved.
    EXPECT_EQ(above + below, 2) << "the cover swallowed the tap";
    auto* glass = Panel("Glass", {-80, 0}, {40, 40});
    glass->GetComponent<Image>()->raycastTarget = false;
    Tap(Screen({-80, 0}));
    EXPECT_EQ(below, 2);
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheButton) {
    int clicks = 0;
    MakeButton("B", {0, 0}, {200, 100}, clicks);
    // The release is 400 from the centre vertically and the button reaches only 50, so no click
    // handler matches the press.
    Drag(Screen({0, 0}), Screen({0, 400}));  // pressed, then released far away
    EXPECT_EQ(clicks, 0);
    Drag(Screen({0, 400}), Screen({0, 0}));  // pressed elsewhere, released over it
    EXPECT_EQ(clicks, 0);
    Tap(Screen({90, 40}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SceneBoundCallsRunWithCodeListeners) {
    int clicks = 0;
    Button* b = MakeButton("B", {0, 0}, {200, 100}, clicks);
    auto* target = GameObject::Create("Target");
    PersistentCall call;
    call.target = target;
    call.method = "SetActive";
    // The integer 0 arrives at SetActive as false.
    call.argument = 0;
    b->onClick.persistentCalls.push_back(call);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(target->activeSelf()) << "the stored call ran";
}

TEST_F(ButtonTest, ColourStatesAndInteractable) {
    int clicks = 0;
    Button* b = MakeButton("B", {0, 0}, {200, 100}, clicks);
    b->colors.pressedColor = Color::red();
    b->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    // Without a fade the tint changes at once, so a single frame shows each state's colour.
    b->colors.fadeDuration = 0.f;
    Engine::RunFrames(1);
    EXPECT_EQ(Frame().Find("B")->color, Color::white());

    script->Queue(ScriptedInputSource::Frame{}.Finger(1, Screen({0, 0})));
    Engine::RunFrames(1);
    EXPECT_EQ(Frame().Find("B")->color, Color::red()) << "held down";
    // A frame without the finger lifts it, which completes the click.
    script->Queue(ScriptedInputSource::Frame{});
    Engine::RunFrames(1);
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    Engine::RunFrames(1);
    EXPECT_EQ(Frame().Find("B")->color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "not interactable";
    // Switched back on first, so that only the canvas group can block the next tap.
    b->interactable = true;
    b->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "a canvas group switched interaction off";
}

TEST_F(ButtonTest, MouseClicksWhenThereAreNoTouches) {
    int clicks = 0;
    MakeButton("B", {0, 0}, {200, 100}, clicks);
    script->Queue(ScriptedInputSource::Frame{}.Mouse(Screen({0, 0}), {0}));
    script->Queue(ScriptedInputSource::Frame{}.Mouse(Screen({0, 0})));
    Engine::RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine::testing
