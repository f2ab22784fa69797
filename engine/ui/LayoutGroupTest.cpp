/*
 * Checks layout results in two ways: from the bounds of what is drawn, through BoxOf, and from the
 * sizes written back to the rectangles. The tests cover stacking in a column, sharing spare width
 * in a row, wrapping in a grid and fitting a rectangle to its content. Expected boxes are in
 * screen units with y pointing up, so later children in a column have smaller y values.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiTest {
protected:
    Rect BoxOf(const char* name) {
        const DrawCommand* c = Frame().Find(name);
        // An object that was not drawn gives a default rectangle instead of a null access, so the
        // comparison reports the mismatch.
        return c ? c->bounds : Rect{};
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto* column = Panel("Column", {0, 0}, {200, 400});  // screen 260..460 x 440..840
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    // Height control stays off, so the panels keep their height of 30. Width expansion is on by
    // default, which stretches them to 200 - 20 = 180.
    group->childControlWidth = true;
    for (const char* n : {"A", "B", "C"}) Panel(n, {0, 0}, {50, 30}, column->transform());
    // The top edge is 840 - 20 = 820 and the panel is 30 high, so y is 790. B follows at 790 - 5 -
    // 30 = 755.
    EXPECT_EQ(BoxOf("A"), (Rect{270, 790, 180, 30})) << "below the top padding, stretched across";
    EXPECT_EQ(BoxOf("B"), (Rect{270, 755, 180, 30}));
    EXPECT_EQ(BoxOf("C"), (Rect{270, 720, 180, 30}));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 30 * 3 + 5 * 2);

    column->transform()->Find("B")->gameObject()->SetActive(false);
    auto* skipped = Panel("Skipped", {0, 0}, {50, 30}, column->transform());
    skipped->AddComponent<LayoutElement>()->ignoreLayout = true;
    EXPECT_EQ(BoxOf("C"), (Rect{270, 755, 180, 30})) << "inactive and ignored children take no place";
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesSpaceByFlexibleSize) {
    auto* row = Panel("Row", {0, 0}, {300, 50});  // x 210..510
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    // With forced expansion off, Fixed has no flexible weight, and the spare 300 - 100 = 200 goes
    // to Grow.
    group->childForceExpandWidth = false;
    auto* fixed = Panel("Fixed", {0, 0}, {0, 0}, row->transform());
    fixed->AddComponent<LayoutElement>()->preferredWidthValue = 100;
    auto* grow = Panel("Grow", {0, 0}, {0, 0}, row->transform());
    grow->AddComponent<LayoutElement>()->flexibleWidthValue = 1;
    EXPECT_EQ(BoxOf("Fixed"), (Rect{210, 615, 100, 50}));
    EXPECT_EQ(BoxOf("Grow"), (Rect{310, 615, 200, 50})) << "takes the rest";
}

TEST_F(LayoutGroupTest, GridFillsRowsAndFitterSizesToContent) {
    auto* grid = Panel("Grid", {0, 0}, {330, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    grid->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) Panel("Cell" + std::to_string(i), {0, 0}, {1, 1}, grid->transform());
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(grid->rectTransform()->sizeDelta.y, 3 * 50 + 2 * 10) << "three rows of three";
    Rect first = BoxOf("Cell0"), fourth = BoxOf("Cell3");
    EXPECT_EQ(first.width, 100);
    EXPECT_FLOAT_EQ(fourth.x, first.x);
    // Cell3 opens the second row, one cell height plus one gap (50 + 10) lower. Comparing with
    // Cell0 keeps the check independent of where the resized grid ends up.
    EXPECT_FLOAT_EQ(fourth.y, first.y - 60);
    EXPECT_FLOAT_EQ(BoxOf("Cell2").x, first.x + 220);
}

TEST_F(LayoutGroupTest, FitterGrowsATextToItsPreferredSize) {
    auto* label = MakeUi("Label", canvas->transform(), {0, 0}, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->text = "A fairly long label";
    text->fontSize = 20;
    auto* fit = label->AddComponent<ContentSizeFitter>();
    // The box starts only 10 wide. Its width is fitted before the height is measured, so the text
    // ends up on one line instead of wrapping.
    fit->horizontalFit = fit->verticalFit = FitMode::PreferredSize;
    Engine::RunFrames(1);
    EXPECT_NEAR(label->rectTransform()->sizeDelta.x, text->preferredWidth(), 0.01f);
    EXPECT_GT(label->rectTransform()->sizeDelta.x, 100.f);
    EXPECT_EQ(Frame().FindAll("Label").size(), 1u) << "one line";
}

}  // namespace
}  // namespace engine::testing
