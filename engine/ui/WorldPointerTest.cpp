// Taps reach world objects that carry a 2D collider when no interface widget takes them.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class Tappable : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(Tappable)

public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class WorldPointerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeCamera();  // 128 pixels a unit, the world origin at the screen centre
    }
    // A 1 x 1 sprite at `x` with a collider (or without), that counts its clicks.
    Tappable* Prop(const std::string& name, float x, int order = 0, bool collider = true) {
        SpriteRenderer* r = MakeSprite(name, {x, 0, 0}, nullptr, order);
        if (collider) r->gameObject()->AddComponent<BoxCollider2D>();
        return r->gameObject()->AddComponent<Tappable>();
    }
    static Vector2 At(float worldX) { return Screen({worldX * 128.f, 0}); }
};

TEST_F(WorldPointerTest, ATapOnAWorldSpriteWithAColliderReachesIt) {
    Tappable* drum = Prop("Drum", 1.f);
    Tappable* painted = Prop("Painted", -1.f, 0, /*collider=*/false);
    Tap(At(1.f));
    EXPECT_EQ(drum->clicks, 1);
    Tap(At(-1.f));
    EXPECT_EQ(painted->clicks, 0) << "a sprite without a collider takes no taps";
    Tap(At(2.5f));
    EXPECT_EQ(drum->clicks, 1) << "beside it";
}

TEST_F(WorldPointerTest, TheSpriteDrawnOnTopTakesTheTapAndInterfaceComesFirst) {
    Tappable* back = Prop("Back", 1.f, 0);
    Tappable* front = Prop("Front", 1.2f, 5);
    Tap(At(1.1f));  // both lie under the finger
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(back->clicks, 0);

    int pressed = 0;
    auto* button = Panel("Pause", {1.1f * 128.f, 0}, {40, 40})->AddComponent<Button>();
    button->onClick.AddListener([&] { ++pressed; });
    Tap(At(1.1f));
    EXPECT_EQ(pressed, 1) << "the interface covers the world";
    EXPECT_EQ(front->clicks, 1);

    script->Queue(ScriptedInputSource::Frame{}.Finger(1, At(0.6f)));  // the back one alone
    Engine::RunFrames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0)) << "a world object is not interface";
    script->Queue(ScriptedInputSource::Frame{});
    Engine::RunFrames(1);
    EXPECT_EQ(back->clicks, 1);
}

}  // namespace
}  // namespace engine::testing
