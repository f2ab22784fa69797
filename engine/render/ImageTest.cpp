/*
 * Checks what UI images put in the draw list. A test puts an element on a canvas, changes its
 * fields, then calls Frame() and looks up the resulting commands by the object's name. Frame() has
 * to be called again after a change, because a command found earlier describes the earlier
 * settings. Expected boxes are worked out from the 200 x 100 element that MakeImage builds, with y
 * growing upwards.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class ImageTest : public RenderTest {
protected:
    // A 200 x 100 image centred at (360, 640): screen box 260..460 x 590..690.
    Image* MakeImage(const std::string& name) {
        auto* canvas = MakeCanvas();
        auto* g = MakeUi(name, canvas->transform(), {0, 0}, {200, 100});
        auto* img = g->AddComponent<Image>();
        // The sprite has the same 2:1 shape as the box, so a test that needs a visible aspect or
        // border effect must swap in another sprite.
        img->sprite = SolidSprite(20, 10, Color::white());
        return img;
    }

    // Sums half the cross product of each triangle's edges. The absolute value makes winding
    // irrelevant, but overlapping triangles would count twice, so a matching total also suggests
    // that the pieces do not overlap.
    static float MeshArea(const DrawList& f, const DrawCommand& c) {
        float area = 0;
        for (int i = 0; i + 2 < c.vertexCount; i += 3) {
            Vector2 a = f.vertices[c.firstVertex + i].position, b = f.vertices[c.firstVertex + i + 1].position,
                    d = f.vertices[c.firstVertex + i + 2].position;
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

TEST_F(ImageTest, HorizontalAndVerticalFillsShowTheFilledPart) {
    Image* img = MakeImage("Fill");
    img->type = ImageType::Filled;
    img->fillAmount = 0.25f;
    struct Case {
        FillMethod method;
        int origin;
        Rect box;
        Rect uv;
    };
    // A quarter of the 200 wide box is 50, and of the 100 high box 25. Origin 0 keeps the left or
    // bottom end; origin 1 keeps the far end, so the box starts at 460 - 50 = 410 or 690 - 25 =
    // 665. The uv shrinks by the same fraction, so the picture is cut and not squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {260, 590, 50, 100}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, {410, 590, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, 0, {260, 590, 200, 25}, {0, 0, 1, 0.25f}},
        {FillMethod::Vertical, 1, {260, 665, 200, 25}, {0, 0.75f, 1, 0.25f}},
    };
    for (const auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        const DrawCommand* d = Frame().Find("Fill");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->bounds, c.box) << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_NEAR(d->uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(d->uv.width, c.uv.width, 1e-5f);
        EXPECT_NEAR(d->uv.height, c.uv.height, 1e-5f);
    }
    // An empty fill must give no command at all, not one of zero size.
    img->fillAmount = 0.f;
    EXPECT_EQ(Frame().Find("Fill"), nullptr);
}

TEST_F(ImageTest, RadialFillAtAQuarterCoversOneQuadrant) {
    Image* img = MakeImage("Radial");
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = 2;  // top
    img->fillClockwise = true;
    img->fillAmount = 0.25f;
    const DrawList& f = Frame();
    const DrawCommand* d = f.Find("Radial");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, DrawKind::Mesh);
    // Clockwise from the top, the first quarter is the upper right quadrant: x 360..460, y
    // 640..690.
    EXPECT_EQ(d->bounds, (Rect{360, 640, 100, 50})) << "from twelve to three o'clock";
    // A bounding box alone would not reveal a missing triangle, so the area is checked too: 5000
    // of 20000.
    EXPECT_NEAR(MeshArea(f, *d), 200.f * 100.f * 0.25f, 1.f);

    img->fillAmount = 1.f;
    const DrawList& full = Frame();
    EXPECT_NEAR(MeshArea(full, *full.Find("Radial")), 200.f * 100.f, 1.f);
    img->fillMethod = FillMethod::Radial90;
    img->fillOrigin = 0;
    img->fillAmount = 0.5f;
    const DrawList& corner = Frame();
    // Half of a corner sweep ends on the box's diagonal, even though the box is not square, which
    // leaves 10000 of 20000.
    EXPECT_NEAR(MeshArea(corner, *corner.Find("Radial")), 200.f * 100.f * 0.5f, 1.f) << "diagonal split of the box";
}

TEST_F(ImageTest, SlicedKeepsBordersAndPreserveAspectFits) {
    Image* img = MakeImage("Sliced");
    // The 10 pixel borders on a 30 x 30 texture leave a 10 x 10 middle, giving a 3 x 3 grid of
    // pieces.
    img->sprite = Sprite::Create(Texture::Create(30, 30), {0, 0, 30, 30}, {0.5f, 0.5f}, 100.f, {10, 10, 10, 10});
    img->type = ImageType::Sliced;
    auto pieces = Frame().FindAll("Sliced");
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0]->bounds, (Rect{260, 590, 10, 10})) << "corner at the sprite's pixel size";
    // Index 4 is the middle of the grid. Taking a border of 10 from each side leaves 200 - 20 =
    // 180 by 100 - 20 = 80.
    EXPECT_EQ(pieces[4]->bounds, (Rect{270, 600, 180, 80})) << "centre stretched";
    img->fillCenter = false;
    EXPECT_EQ(Frame().FindAll("Sliced").size(), 8u);

    img->type = ImageType::Simple;
    img->sprite = SolidSprite(10, 10);
    img->preserveAspect = true;
    const DrawCommand* d = Frame().Find("Sliced");
    ASSERT_NE(d, nullptr);
    // The height limits the square to 100 x 100, and the spare 100 of width is split evenly: 260 +
    // 50 = 310.
    EXPECT_EQ(d->bounds, (Rect{310, 590, 100, 100})) << "a square picture centred in the wide box";
}

TEST_F(ImageTest, NativeSizeAndPreferredSizeFollowTheSprite) {
    Image* img = MakeImage("Native");
    img->sprite = SolidSprite(64, 32, Color::white(), 50.f);
    // At 50 pixels per unit a sprite counts double compared with one at 100, so 64 x 32 pixels
    // become 128 x 64.
    EXPECT_FLOAT_EQ(img->preferredWidth(), 128.f);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta, (Vector2{128, 64}));
    img->sprite = nullptr;
    img->color = Color::green();
    const DrawCommand* d = Frame().Find("Native");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->texture, -1) << "no sprite: a plain rectangle";
    EXPECT_EQ(d->color, Color::green());
}

TEST_F(ImageTest, RawImageShowsItsTextureRegion) {
    auto* canvas = MakeCanvas();
    auto* raw = MakeUi("Raw", canvas->transform(), {0, 0}, {50, 50})->AddComponent<RawImage>();
    raw->texture = Texture::Create(8, 4, Color::blue());
    raw->uvRect = {0.5f, 0, 0.5f, 1};
    const DrawList& f = Frame();
    const DrawCommand* d = f.Find("Raw");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(f.TextureOf(*d), raw->texture.get());
    EXPECT_EQ(d->uv, raw->uvRect);
    raw->SetNativeSize();
    // The native size counts only the shown region: half of 8 pixels by all 4.
    EXPECT_EQ(raw->rectTransform()->sizeDelta, (Vector2{4, 4}));
}

}  // namespace
}  // namespace engine::testing
