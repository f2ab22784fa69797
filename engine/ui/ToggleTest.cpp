/*
 * Taps toggles through the scripted finger and checks their state, their events and whether the
 * check mark is drawn, first alone and then in a group.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class ToggleTest : public UiTest {
protected:
    Toggle* MakeToggle(const std::string& name, Vector2 at, ToggleGroup* group = nullptr) {
        auto* g = Panel(name, at, {80, 80});
        auto* check = Panel(name + "Check", {0, 0}, {40, 40}, g->transform());
        // Leaves taps on the mark to the toggle's own panel beneath it.
        check->GetComponent<Image>()->raycastTarget = false;
        auto* t = g->AddComponent<Toggle>();
        t->graphic = check->GetComponent<Image>();
        // A toggle starts on, so it is switched off before joining the group, whose rule could
        // refuse it later.
        t->SetIsOnWithoutNotify(false);
        if (group) t->SetGroup(group);
        return t;
    }
};

TEST_F(ToggleTest, ClickFlipsAndTheCheckMarkFollows) {
    Toggle* t = MakeToggle("T", {0, 0});
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(Frame().Find("TCheck"), nullptr) << "off: no check mark";
    Tap(Screen({0, 0}));
    EXPECT_TRUE(t->isOn());
    EXPECT_NE(Frame().Find("TCheck"), nullptr);
    Tap(Screen({0, 0}));
    // Two taps give two events, on and then off; the silent setter below must not add a third.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-100, 0}, group);
    Toggle* b = MakeToggle("B", {100, 0}, group);
    // The first frame runs the group's Start, which switches on A, the first registered.
    Engine::RunFrames(1);
    EXPECT_TRUE(a->isOn()) << "the group switched its first toggle on";
    Tap(Screen({100, 0}));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    Tap(Screen({100, 0}));
    EXPECT_TRUE(b->isOn()) << "the last one on cannot be switched off";
    // With the rule lifted, the same tap that was refused above now leaves the group with none on.
    group->allowSwitchOff = true;
    Tap(Screen({100, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
    a->SetIsOn(true);
    // Switches off the last toggle as well, whatever allowSwitchOff says.
    group->SetAllTogglesOff();
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 0u);
}

}  // namespace
}  // namespace engine::testing
