/*
 * Runs tweens on a sprite, an image and a camera past their end and checks the values they land
 * on, then destroys the target of a running tween and expects the tween to go inactive.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/RenderTweens.h"

namespace engine::testing {
namespace {

class TweenShortcutsTest : public RenderTest {};

TEST_F(TweenShortcutsTest, ShortcutsDriveTheirValuesAndDieWithTheTarget) {
    Camera* cam = MakeCamera();
    SpriteRenderer* sprite = MakeSprite("S", {0, 0, 0});
    auto* img = MakeUi("I", MakeCanvas()->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    TweenAlpha(sprite, 0.f, 0.5f);
    TweenFillAmount(img, 0.25f, 0.5f);
    TweenOrthoSize(cam, 10.f, 0.5f);
    // One second covers the 0.5 s tweens twice over, so the end values are compared.
    Engine::RunFor(1.0);
    EXPECT_NEAR(sprite->color.a, 0.f, 1e-5f);
    EXPECT_NEAR(img->fillAmount, 0.25f, 1e-5f);
    EXPECT_NEAR(cam->orthographicSize, 10.f, 1e-4f);

    Tween t = TweenColor(sprite, Color::red(), 1.f);
    Engine::RunFrames(2);
    Object::Destroy(sprite->gameObject());
    Engine::RunFor(1.0);  // the setter is never called on the dead renderer
    EXPECT_FALSE(t.IsActive());
    // A null target gives an inactive tween.
    EXPECT_FALSE(TweenAlpha(static_cast<SpriteRenderer*>(nullptr), 1.f, 1.f).IsActive());
}

}  // namespace
}  // namespace engine::testing
