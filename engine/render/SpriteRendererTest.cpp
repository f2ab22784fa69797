/*
 * Renders small scenes and checks the resulting draw commands: their order, screen placement,
 * tint, mirroring, visibility and masking. The tests then cover sprites shown by clip frames and
 * the fallback for an unknown layer name. Scene changes show up only in a newly built frame, so
 * tests call Frame again after changing something. The pixel figures put the world origin at (360,
 * 640), with 128 pixels to a unit.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class SpriteRendererTest : public RenderTest {};

TEST_F(SpriteRendererTest, DrawsOrderedByCameraThenLayerThenOrderThenDistance) {
    SortingLayer::SetLayers({"Background", "Default", "Foreground"});
    const int uiLayer = 5;
    // The two masks are complementary: this camera takes all layers but 5, the next takes layer 5
    // alone.
    MakeCamera("World Camera", 0.f, ~(1 << uiLayer));
    MakeCamera("Top Camera", 1.f, 1 << uiLayer)->clearFlags = CameraClearFlags::Depth;

    // The orders 50 and -50 run against the layers on purpose: if order were compared before
    // layer, "Back" would land above "Front".
    auto* back = MakeSprite("Back", {0, 0, 0}, nullptr, 50);
    back->SetSortingLayerName("Background");
    auto* front = MakeSprite("Front", {0, 0, 0}, nullptr, -50);
    front->SetSortingLayerName("Foreground");
    MakeSprite("Mid", {0, 0, 0}, nullptr, 0);
    MakeSprite("MidHigh", {0, 0, 0}, nullptr, 3);
    // "Near" and "Far" share layer and order, so only distance separates them. "Far" is created
    // second yet must be drawn first, which rules out creation order as the cause.
    MakeSprite("Near", {0, 0, -1}, nullptr, 1);
    MakeSprite("Far", {0, 0, 5}, nullptr, 1);
    // The lowest order of the scene still comes last, since the camera is compared before anything
    // else.
    auto* overlay = MakeSprite("OnTopCamera", {0, 0, 0}, nullptr, -100);
    overlay->gameObject()->layer = uiLayer;

    const DrawList& f = Frame();
    const char* expected[] = {"Back", "Mid", "Far", "Near", "MidHigh", "Front", "OnTopCamera"};
    // Comparing neighbours is enough, because the order carries along the chain.
    for (size_t i = 1; i < std::size(expected); ++i) {
        EXPECT_LT(f.IndexOf(expected[i - 1]), f.IndexOf(expected[i])) << expected[i - 1] << " before " << expected[i];
    }
    // Each camera draws only its layers: the top camera's sprite appears once, from camera 1.
    ASSERT_EQ(f.FindAll("OnTopCamera").size(), 1u);
    EXPECT_EQ(f.Find("OnTopCamera")->camera, 1);
    EXPECT_EQ(f.Find("Mid")->camera, 0);
    EXPECT_EQ(f.commands.front().kind, DrawKind::Clear);
}

TEST_F(SpriteRendererTest, PlacesTintsAndFlipsTheSprite) {
    MakeCamera();
    // 100 x 50 pixels at 100 per unit: 1 x 0.5 units, 128 x 64 pixels on screen.
    auto* r = MakeSprite("S", {1, 2, 0}, SolidSprite(100, 50, Color::white()));
    r->color = {1, 0, 0, 0.5f};
    const DrawCommand* c = Frame().Find("S");
    ASSERT_NE(c, nullptr);
    // x = 1 lies at 360 + 128 = 488, and half the width of 128 is taken off to reach the left
    // edge. Likewise y = 2 lies at 640 + 256, less half of 64.
    EXPECT_FLOAT_EQ(c->bounds.x, 360 + 128 - 64);
    EXPECT_FLOAT_EQ(c->bounds.y, 640 + 256 - 32);
    EXPECT_FLOAT_EQ(c->bounds.width, 128);
    EXPECT_FLOAT_EQ(c->bounds.height, 64);
    EXPECT_EQ(c->color, (Color{1, 0, 0, 0.5f}));
    // Corner 0 lies left of corner 1 while unflipped; the flipped frame below must reverse this.
    EXPECT_LT(c->quad[0].x, c->quad[1].x);

    r->flipX = true;
    c = Frame().Find("S");
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->quad[0].x, c->quad[1].x) << "the texture's left edge is drawn on the right";
    EXPECT_FLOAT_EQ(c->bounds.x, 360 + 128 - 64) << "mirrored around the pivot, same place";

    Bounds b = r->bounds();
    // The pivot is central, so the flip leaves the world box where it was.
    EXPECT_FLOAT_EQ(b.center.x, 1);
    EXPECT_FLOAT_EQ(b.size().x, 1);
    EXPECT_FLOAT_EQ(b.size().y, 0.5f);
}

TEST_F(SpriteRendererTest, HiddenWhenDisabledInactiveTransparentOrOffScreen) {
    MakeCamera();
    MakeSprite("Disabled", {0, 0, 0})->SetEnabled(false);
    MakeSprite("Inactive", {0, 0, 0})->gameObject()->SetActive(false);
    MakeSprite("Clear", {0, 0, 0})->color = Color::clear();
    // 100 units are 12800 pixels, far beyond the right edge.
    MakeSprite("Away", {100, 0, 0});
    MakeSprite("NoSprite", {0, 0, 0})->sprite = nullptr;
    // The control case: it shows that the others are missing for their own reasons and not because
    // nothing was drawn.
    MakeSprite("Shown", {0, 0, 0});
    const DrawList& f = Frame();
    for (const char* hidden : {"Disabled", "Inactive", "Clear", "Away", "NoSprite"}) EXPECT_EQ(f.Find(hidden), nullptr) << hidden;
    EXPECT_NE(f.Find("Shown"), nullptr);
}

TEST_F(SpriteRendererTest, MaskInteractionShowsInsideOrOutsideTheMask) {
    MakeCamera();
    // Mask: 2 x 2 units centred at the origin -> screen 232..488 x 512..768.
    auto* maskObject = GameObject::Create("Mask");
    maskObject->AddComponent<SpriteMask>()->sprite = SolidSprite(200, 200);
    // Sprites 2 x 2 units centred at x = 1: half inside the mask.
    auto* inside = MakeSprite("Inside", {1, 0, 0}, SolidSprite(200, 200));
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto* outside = MakeSprite("Outside", {1, 0, 0}, SolidSprite(200, 200));
    outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    MakeSprite("Unmasked", {1, 0, 0}, SolidSprite(200, 200));
    // Its centre is at y = 640 + 512 = 1152, well above the mask's top at 768.
    MakeSprite("FarInside", {0, 4, 0})->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    // One unit square at the origin covers x from 296 to 424, wholly within the mask's 232 to 488.
    auto* covered = MakeSprite("Covered", {0, 0, 0}, SolidSprite(100, 100));
    covered->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;

    const DrawList& f = Frame();
    auto in = f.FindAll("Inside");
    ASSERT_EQ(in.size(), 1u);
    EXPECT_TRUE(in[0]->clipped);
    Rect v = in[0]->VisibleBounds();
    // The sprite spans x from 360 to 616 and the mask ends at 488, so the left half remains.
    EXPECT_FLOAT_EQ(v.x, 360);
    EXPECT_FLOAT_EQ(v.xMax(), 488);

    float outsideArea = 0;
    // What is left outside a mask may come as several pieces, so their areas are summed instead of
    // expecting one command.
    for (auto* c : f.FindAll("Outside")) {
        Rect o = c->VisibleBounds();
        EXPECT_GE(o.x, 488 - 0.01f) << "nothing of it drawn inside the mask";
        outsideArea += o.width * o.height;
    }
    // The strip from 488 to 616 is 128 wide, at the full height of 256.
    EXPECT_FLOAT_EQ(outsideArea, 128.f * 256.f);

    ASSERT_NE(f.Find("Unmasked"), nullptr);
    EXPECT_FALSE(f.Find("Unmasked")->clipped);
    EXPECT_EQ(f.Find("FarInside"), nullptr) << "outside every mask";
    EXPECT_EQ(f.Find("Covered"), nullptr) << "wholly under the mask";

    maskObject->SetActive(false);
    const DrawList& noMask = Frame();
    // With no active mask there is no inside, so "Inside" vanishes, while "Covered" is now outside
    // and appears.
    EXPECT_EQ(noMask.Find("Inside"), nullptr);
    ASSERT_EQ(noMask.FindAll("Covered").size(), 1u);
}

TEST_F(SpriteRendererTest, CustomMaskRangeLimitsWhichRenderersItAffects) {
    MakeCamera();
    auto* mask = GameObject::Create("Mask")->AddComponent<SpriteMask>();
    mask->sprite = SolidSprite(200, 200);
    mask->isCustomRangeActive = true;
    // The layer ids stay at 0 for both ends, so within the Default layer only the orders decide: 5
    // lies in the range above 0 up to 10, and 20 lies past it.
    mask->backSortingOrder = 0;
    mask->frontSortingOrder = 10;
    auto* affected = MakeSprite("InRange", {0, 0, 0}, nullptr, 5);
    affected->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto* notAffected = MakeSprite("OutOfRange", {0, 0, 0}, nullptr, 20);
    notAffected->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    const DrawList& f = Frame();
    EXPECT_NE(f.Find("InRange"), nullptr);
    EXPECT_EQ(f.Find("OutOfRange"), nullptr) << "no mask applies, so nothing is inside one";
}

TEST_F(SpriteRendererTest, ShowsTheSpriteOfAClipFrame) {
    MakeCamera();
    auto* r = MakeSprite("S", {0, 0, 0});
    auto next = SolidSprite(10, 10, Color::green());
    SpriteFrame frame;
    // The frame refers to the bare object; `next` keeps the sprite owned, which ShowSpriteFrame
    // needs to obtain a shared handle.
    frame.sprite = next.get();
    // Called through the interface an animator would use; the second call goes through the
    // renderer itself.
    static_cast<SpriteFrameReceiver*>(r)->ShowSpriteFrame(frame);
    EXPECT_EQ(r->sprite, next);
    SpriteFrame other;
    other.sprite = GameObject::Create("NotASprite");
    r->ShowSpriteFrame(other);
    EXPECT_EQ(r->sprite, next) << "a frame that is no sprite changes nothing";
}

TEST_F(SpriteRendererTest, UnknownSortingLayerFallsBackToDefault) {
    // Set up before the name is assigned, so that the warning is caught.
    LogCapture log;
    MakeCamera();
    auto* r = MakeSprite("S", {0, 0, 0});
    r->SetSortingLayerName("Nope");
    EXPECT_EQ(r->sortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nope"));
}

}  // namespace
}  // namespace engine::testing
