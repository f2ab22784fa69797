/*
 * Runs the recycling list against a source of 10000 rows in a 300 x 500 view and checks which rows
 * are shown, how many cells exist and where rows land. The fixture wires view, content, template
 * and source together; each test starts with ReloadData, since nothing is measured before it.
 */
#include "engine/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class RowView : public CellView {
    ENGINE_COMPONENT(RowView)
    Ref<Text> label;
    // Counts calls per cell object, not per row, because a cell can move on to another row.
    int refreshed = 0;
    void RefreshCellView() override { ++refreshed; }
    void Reflect(Reflector& r) override { r.Field("label", label); }
};

// Ten thousand rows of 100 units, the fiftieth one taller.
class Rows : public Component, public RecyclingListSource {
    ENGINE_COMPONENT(Rows)
    int count = 10000;
    // Total requests for a cell, whether it came from the pool or was cloned.
    int asked = 0;
    Ref<RowView> cellTemplate;
    int GetNumberOfCells(RecyclingList&) override { return count; }
    // The taller row pushes every later one down by 200: row 51 starts at 5300 instead of 5100.
    float GetCellViewSize(RecyclingList&, int i) override { return i == 50 ? 300.f : 100.f; }
    CellView* GetCellView(RecyclingList& list, int i, int) override {
        ++asked;
        // The cast holds because pooled cells and clones both stem from the RowView template. Text
        // is set on each request, as a reused cell still carries its previous row's label.
        auto* v = static_cast<RowView*>(list.GetCellView(*cellTemplate));
        v->label->text = "Row " + std::to_string(i);
        return v;
    }
};

class RecyclingListTest : public UiTest {
protected:
    // The ScrollRect is added before the list because the list's Awake looks for it and logs an
    // error when there is none.
    void SetUp() override {
        UiTest::SetUp();
        auto* view = Panel("List", {0, 0}, {300, 500});
        view->AddComponent<RectMask2D>();
        // Zero size is enough here; LayContent sets the anchors and length on reload.
        auto* content = MakeUi("Content", view->transform(), {0, 0}, {0, 0});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = content->rectTransform();
        list = view->AddComponent<RecyclingList>();
        rowTemplate = GameObject::CreateTemplate("Row", TransformKind::Rect);
        auto* labelObject = GameObject::Create("Label", rowTemplate->transform(), TransformKind::Rect);
        labelObject->rectTransform()->anchorMin = {0, 0};
        // Stretched over the whole row, so the label takes whatever size Place gives the cell.
        labelObject->rectTransform()->anchorMax = {1, 1};
        labelObject->rectTransform()->sizeDelta = {0, 0};
        auto* row = rowTemplate->AddComponent<RowView>();
        row->label = labelObject->AddComponent<Text>();
        source = GameObject::Create("Source")->AddComponent<Rows>();
        source->cellTemplate = row;
        list->dataSource = source;
    }

    // Row indices in the order of activeCells, which is ascending.
    std::vector<int> ShownRows() const {
        std::vector<int> out;
        for (auto* c : list->ActiveCellViews()) out.push_back(c->dataIndex);
        return out;
    }

    RecyclingList* list = nullptr;
    Rows* source = nullptr;
    std::unique_ptr<GameObject> rowTemplate;
};

TEST_F(RecyclingListTest, TenThousandRowsKeepOnlyTheVisibleCellsAlive) {
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 10000);
    EXPECT_EQ(list->StartDataIndex(), 0);
    // The 500 view holds rows 0 to 4 exactly; row 5 starts at 500, and a row starting at the
    // view's end is not shown.
    EXPECT_EQ(list->EndDataIndex(), 4);
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3, 4}));

    // Scroll through the list in steps, as a fling would.
    for (int step = 0; step <= 20; ++step) {
        float p = static_cast<float>(step) / 20.f;
        list->SetScrollPosition(p * list->ScrollSize());
        Engine::RunFrames(1);
        auto shown = ShownRows();
        // A view between row edges cuts a row at both ends. At step 1 the position is 49985, which
        // shows rows 497 to 502, six cells.
        ASSERT_LE(shown.size(), 6u) << "at " << p;
        for (int d : shown) {
            EXPECT_GE(d, list->StartDataIndex());
            EXPECT_LE(d, list->EndDataIndex());
        }
    }
    EXPECT_EQ(list->EndDataIndex(), 9999);
    int alive = static_cast<int>(FindObjectsOfType<RowView>(true).size());
    // The bound is twice the six cells one view can need, far below the number of rows visited.
    EXPECT_LE(alive, 12) << "cells are recycled, not made per row";
    // 21 stops with at most 6 new rows each make 126 requests, plus 5 for the first reload.
    EXPECT_LT(source->asked, 200) << "only rows that came into view were asked for";

    // What is drawn is the rows in view, clipped to the list.
    const DrawList& f = Frame();
    std::string drawn;
    for (auto* c : f.FindAll("Label")) drawn += c->text + ";";
    EXPECT_NE(drawn.find("Row 9999"), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("Row 0;"), std::string::npos);
}

TEST_F(RecyclingListTest, JumpToIndexAndReloadKeepRowsInPlace) {
    list->ReloadData();
    list->JumpToDataIndex(5000);
    Engine::RunFrames(1);
    EXPECT_EQ(list->StartDataIndex(), 5000);
    // Row 50 is 300 tall, so row 5000 starts 200 further down than 5000 x 100.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 5000.f * 100.f + 200.f);
    auto* first = list->ActiveCellViews().front();
    EXPECT_EQ(static_cast<RowView*>(first)->label->text, "Row 5000");
    EXPECT_NEAR(first->gameObject()->rectTransform()->anchoredPosition.y, -(5000.f * 100.f + 200.f), 1e-2f);

    list->JumpToDataIndex(9999, 1.f, 1.f);  // the last row's end at the view's bottom
    EXPECT_EQ(list->EndDataIndex(), 9999);
    // The jump computes 1000100 + 100 - 500 = 999700, which equals ScrollSize.
    EXPECT_NEAR(list->NormalizedScrollPosition(), 1.f, 1e-5f);

    list->RefreshActiveCellViews();
    // This is the test's first refresh call, so reused cells also stand at exactly 1.
    for (auto* c : list->ActiveCellViews()) EXPECT_EQ(static_cast<RowView*>(c)->refreshed, 1);

    source->count = 3;
    list->ReloadData();
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2}));
    // Three rows make 300 units, less than the 500 view, so there is nothing to scroll and the old
    // far position is clamped back to 0.
    EXPECT_EQ(list->ScrollSize(), 0.f);
    source->count = 0;
    list->ReloadData();
    // With no rows, Refresh recycles what is left and resets the range to -1.
    EXPECT_EQ(list->StartDataIndex(), -1);
    EXPECT_TRUE(list->ActiveCellViews().empty());
}

TEST_F(RecyclingListTest, DraggingTheListBringsNewRowsIn) {
    list->ReloadData();
    // Dragging up by 400 units moves about four rows of 100 past the top; the check below asks for
    // three to leave some slack.
    Drag(Screen({0, -200}), Screen({0, 200}), 5);
    Engine::RunFrames(1);
    EXPECT_GE(list->StartDataIndex(), 3);
    EXPECT_EQ(ShownRows().front(), list->StartDataIndex());
}

}  // namespace
}  // namespace engine::testing
