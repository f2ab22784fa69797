#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTestSupport.h"
#include "foundation/UIObjectUtils.h"

namespace starcue {
namespace {

class UIObjectUtilsTest : public engine::testing::RenderTest {
protected:
    engine::Image* MakeImage(float width, float height) {
        auto* g = engine::GameObject::Create("image", nullptr, engine::TransformKind::Rect);
        g->GetComponent<engine::RectTransform>()->sizeDelta = {width, height};
        return g->AddComponent<engine::Image>();
    }
};

TEST_F(UIObjectUtilsTest, FitImageHeightFollowsTheSpriteAspect) {
    struct Case {
        int spriteW, spriteH;
        float expectedHeight;
    };
    const Case cases[] = {{200, 100, 150.f}, {100, 200, 600.f}, {300, 300, 300.f}};
    for (const Case& c : cases) {
        engine::Image* image = MakeImage(300, 40);
        image->sprite = engine::testing::SolidSprite(c.spriteW, c.spriteH);
        UIObjectUtils::FitImageHeight(image);
        const engine::Vector2 size = image->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta;
        EXPECT_FLOAT_EQ(size.x, 300.f);
        EXPECT_FLOAT_EQ(size.y, c.expectedHeight) << c.spriteW << "x" << c.spriteH;
    }
}

TEST_F(UIObjectUtilsTest, FitImageHeightLeavesImagesWithoutASpriteAlone) {
    engine::Image* image = MakeImage(300, 40);
    UIObjectUtils::FitImageHeight(image);
    UIObjectUtils::FitImageHeight(nullptr);
    EXPECT_EQ(image->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(300, 40));
}

TEST_F(UIObjectUtilsTest, PlaceUnderStretchesOnlyFullAnchoredObjects) {
    auto* parent = engine::GameObject::Create("panel", nullptr, engine::TransformKind::Rect);
    auto* stretched = engine::GameObject::Create("fill", nullptr, engine::TransformKind::Rect);
    auto* stretchedRect = stretched->GetComponent<engine::RectTransform>();
    stretchedRect->anchorMin = {0, 0};
    stretchedRect->anchorMax = {1, 1};
    stretchedRect->sizeDelta = {-20, -20};
    auto* pinned = engine::GameObject::Create("pin", nullptr, engine::TransformKind::Rect);
    pinned->GetComponent<engine::RectTransform>()->sizeDelta = {80, 30};
    auto* plain = engine::GameObject::Create("plain");

    UIObjectUtils::PlaceUnder(stretched, {5, 6, 0}, {2, 2, 2}, parent->transform(), false);
    UIObjectUtils::PlaceUnder(pinned, {5, 6, 0}, {1, 1, 1}, parent->transform(), false);
    UIObjectUtils::PlaceUnder(plain, {1, 2, 3}, {1, 1, 1}, parent->transform(), false);
    EXPECT_EQ(stretched->transform()->parent(), parent->transform());
    EXPECT_EQ(stretchedRect->sizeDelta, engine::Vector2(0, 0));
    EXPECT_EQ(stretchedRect->anchoredPosition, engine::Vector2(5, 6));
    EXPECT_EQ(stretched->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(pinned->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(80, 30));
    EXPECT_EQ(plain->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(UIObjectUtilsTest, InstantiateClonesUnderTheParent) {
    auto* parent = engine::GameObject::Create("list");
    std::unique_ptr<engine::GameObject> prefabOwner = engine::GameObject::CreateTemplate("cell");
    engine::GameObject* prefab = prefabOwner.get();
    prefab->transform()->SetPosition({7, 7, 7});
    auto* image = prefab->AddComponent<engine::Image>();

    engine::GameObject* clone = UIObjectUtils::InstantiateUnder(prefab, parent->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_EQ(clone->transform()->localPosition(), engine::Vector3(0, 0, 0));

    engine::Image* cloned = UIObjectUtils::InstantiateAt(image, engine::Vector3(1, 0, 0), parent->transform(), false);
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, image);
    EXPECT_EQ(cloned->transform()->localPosition(), engine::Vector3(1, 0, 0));

    engine::LogCapture log;
    EXPECT_EQ(UIObjectUtils::InstantiateUnder(nullptr, parent->transform()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace starcue
