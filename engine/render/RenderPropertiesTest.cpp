// Animator clips key what is drawn: colours, alpha, fill, switches, sizes and the sprite shown.
#include "engine/render/RenderProperties.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

// The component registration also registers the animated properties, without which the curve names
// below would have no setters.
class RenderPropertiesTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterRenderComponents();
    }
};

TEST_F(RenderPropertiesTest, ClipCurvesDriveRendererAndInterfaceProperties) {
    Camera* camera = MakeCamera();
    SpriteRenderer* glow = MakeSprite("Glow", {0, 0, 0});
    Canvas* canvas = MakeCanvas();
    GameObject* bar = MakeUi("Bar", canvas->transform(), {0, 0}, {100, 20});
    auto* image = bar->AddComponent<Image>();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();

    // One root animates them all through child paths, as a stage animation does.
    GameObject* stage = GameObject::Create("Stage");
    // The curve paths are relative to the stage, so the three objects must be its children before
    // the animator looks them up.
    camera->transform()->SetParent(stage->transform());
    glow->transform()->SetParent(stage->transform());
    canvas->transform()->SetParent(stage->transform());
    auto clip = std::make_unique<AnimationClip>();
    clip->name = "show";
    clip->SetLength(1.f);
    // Two keys, at 0 s and 1 s, make the expected values easy to work out: at 0.6 s a curve is at
    // from + 0.6 * (to - from).
    auto curve = [&](const char* path, const char* property, float from, float to) {
        FloatCurve c;
        c.path = path;
        c.property = property;
        c.keys = {{0.f, from}, {1.f, to}};
        clip->curves.push_back(c);
    };
    curve("Glow", "SpriteRenderer.color.a", 1.f, 0.f);
    curve("Glow", "SpriteRenderer.color.g", 1.f, 0.5f);
    curve("Glow", "SpriteRenderer.enabled", 1.f, 0.f);
    curve("Canvas/Bar", "Image.fillAmount", 0.f, 1.f);
    curve("Canvas/Bar", "Image.color.b", 1.f, 0.f);
    curve("Canvas/Bar", "sizeDelta.x", 100.f, 300.f);
    curve("Canvas", "CanvasGroup.alpha", 0.f, 1.f);
    curve("Main Camera", "Camera.orthographicSize", 5.f, 3.f);
    auto shown = SolidSprite(4, 4, Color::red());
    SpriteTrack frames;
    frames.path = "Canvas/Bar";
    // The single key at 0.5 s lies before the moment that is checked, so the sprite must have been
    // switched by then.
    frames.keys = {{0.5f, SpriteFrame{"", -1, Ref<Object>(shown.get())}}};
    clip->spriteTracks.push_back(frames);

    AnimatorController controller;
    // The clip is moved into the controller, so its curves and sprite track have to be complete by
    // now.
    controller.AddClip(std::move(clip));
    controller.BaseLayer().AddState("show", "show");
    auto* animator = stage->AddComponent<Animator>();
    animator->runtimeAnimatorController = &controller;
    // Seven frames of 0.1 s reach 0.6 s, not 0.7, as the first one shows the clip at its start.
    Engine::RunFrames(7, 0.1);  // 0.6 s into the clip

    EXPECT_NEAR(glow->color.a, 0.4f, 1e-4f);
    // The green curve runs from 1 to 0.5, so 1 - 0.6 * 0.5 = 0.7.
    EXPECT_NEAR(glow->color.g, 0.7f, 1e-4f);
    EXPECT_FALSE(glow->enabled()) << "switched off once the curve fell below a half";
    EXPECT_EQ(Frame().Find("Glow"), nullptr) << "and no longer drawn";
    EXPECT_NEAR(image->fillAmount, 0.6f, 1e-4f);
    EXPECT_NEAR(image->color.b, 0.4f, 1e-4f);
    // 100 + 0.6 * 200 = 220, and likewise the camera's size below is 5 - 0.6 * 2 = 3.8.
    EXPECT_NEAR(bar->rectTransform()->sizeDelta.x, 220.f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 3.8f, 1e-4f);
    EXPECT_EQ(image->sprite.get(), shown.get()) << "the sprite keyed at 0.5 s";
}

}  // namespace
}  // namespace engine::testing
