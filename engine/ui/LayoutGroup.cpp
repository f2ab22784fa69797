/*
 * Lays out interface rectangles by measuring content and then placing it, widths before heights.
 * Groups and fitters register with LayoutSystem while enabled, and its Run drives them before
 * canvases are drawn or when a rebuild is forced. In the measuring steps a group stores its
 * minimum, preferred and flexible totals, which its parent group or a fitter on the same object
 * then reads through LayoutUtility. In the placing steps a group hands its own size out to its
 * children, and a fitter resizes its own rectangle. Placing relies on totals measured earlier in
 * the same run, so the order of the steps matters.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Counts the transform itself, so a root has depth 1 and its direct child depth 2.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

// A disabled layout element does not take its object out of layout, even with ignoreLayout set.
bool Ignored(const RectTransform* rt) {
    for (auto* e : rt->gameObject()->GetComponents<LayoutElement>()) {
        if (e->enabled() && e->ignoreLayout) return true;
    }
    return false;
}

// The winning value among the object's layout sources: highest priority first, then largest.
float SourceValue(const RectTransform* rect, float (*pick)(const LayoutElementSource&), float fallback) {
    if (!rect) return fallback;
    float best = fallback;
    int bestPriority = -1000000;
    for (auto& c : rect->gameObject()->components()) {
        auto* src = dynamic_cast<LayoutElementSource*>(c.get());
        if (!src || !c->IsAlive() || !c->enabled()) continue;
        float v = pick(*src);
        // A negative value means the source has no opinion, so it does not block one of lower
        // priority. If priority 1 gives -1 and priority 0 gives 80, the result is 80; if two
        // sources at priority 1 give 40 and 60, it is 60.
        if (v < 0) continue;
        int p = src->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
}  // namespace

void RectOffset::Reflect(Reflector& r) {
    r.Field("left", left);
    r.Field("right", right);
    r.Field("top", top);
    r.Field("bottom", bottom);
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return SourceValue(rect, axis == 0 ? +[](const LayoutElementSource& s) { return s.minWidth(); }
                                       : +[](const LayoutElementSource& s) { return s.minHeight(); },
                       0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = SourceValue(rect, axis == 0 ? +[](const LayoutElementSource& s) { return s.preferredWidth(); }
                                             : +[](const LayoutElementSource& s) { return s.preferredHeight(); },
                             0.f);
    // A minimum of 120 with a preferred size of 100 gives 120. Callers that interpolate from
    // minimum to preferred can therefore count on the range not running backwards.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return SourceValue(rect, axis == 0 ? +[](const LayoutElementSource& s) { return s.flexibleWidth(); }
                                       : +[](const LayoutElementSource& s) { return s.flexibleHeight(); },
                       0.f);
}

// Runs synchronously, so sizes can be read straight after the call. A null rect removes the filter
// in Run, and controllers everywhere in the world are laid out.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { LayoutSystem::Get().Run(rect); }

void LayoutElement::Reflect(Reflector& r) {
    r.Field("ignoreLayout", ignoreLayout);
    r.Field("minWidth", minWidthValue);
    r.Field("minHeight", minHeightValue);
    r.Field("preferredWidth", preferredWidthValue);
    r.Field("preferredHeight", preferredHeightValue);
    r.Field("flexibleWidth", flexibleWidthValue);
    r.Field("flexibleHeight", flexibleHeightValue);
    r.Field("layoutPriority", priority);
}

// --- groups ------------------------------------------------------------------------------------

void LayoutGroup::OnEnable() { LayoutSystem::Get().Add(this); }
void LayoutGroup::OnDisable() { LayoutSystem::Get().Remove(this); }

void LayoutGroup::Reflect(Reflector& r) {
    r.Field("padding", padding);
    r.Field("childAlignment", childAlignment);
}

// Measuring and placing both take their children from here, in sibling order, so the totals and
// the positions cover the same set as long as the hierarchy does not change in between.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    Transform* t = transform();
    for (int i = 0, n = t->childCount(); i < n; ++i) {
        auto* rt = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (rt && rt->gameObject()->activeInHierarchy() && !Ignored(rt)) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Reads the anchor as a cell of a 3 by 3 table stored row by row, so the enum's order matters.
    // Value 5 gives 5 % 3 = 2, or 1.0 across (right), and 5 / 3 = 1, or 0.5 down (middle).
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Gives the distance from the group's left or top edge to where its content starts. With size 200,
// padding 10 on both sides, 100 required and centre alignment, the surplus is 80 and the start is
// 10 + 40 = 50. When content is too large the surplus is negative, so centred content spills over
// both ends.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = Axis(rectTransform()->size(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool setSize) {
    // Children hang from the group's top-left corner.
    Vector2 anchor = child->anchorMin;
    // Both anchors are collapsed to the same edge on this axis, which makes sizeDelta the child's
    // actual size there. The other axis is left for its own pass.
    if (axis == 0) anchor.x = 0;
    else anchor.y = 1;
    Vector2 anchorMax = child->anchorMax;
    if (axis == 0) anchorMax.x = 0;
    else anchorMax.y = 1;
    child->anchorMin = anchor;
    child->anchorMax = anchorMax;
    Vector2 sd = child->sizeDelta;
    // Without setSize the size argument is ignored and the child's own sizeDelta is used to work
    // out its position.
    if (setSize) (axis == 0 ? sd.x : sd.y) = size;
    child->sizeDelta = sd;
    float s = axis == 0 ? sd.x : sd.y;
    Vector2 p = child->anchoredPosition;
    // Converts the near edge to the pivot position. The y axis points up, so distances from the
    // top turn negative: pos 20, height 30 and pivot 0.5 give -20 - 15 = -35.
    if (axis == 0) p.x = pos + s * child->pivot.x;
    else p.y = -pos - s * (1.f - child->pivot.y);
    child->anchoredPosition = p;
}

void HorizontalOrVerticalLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.Field("spacing", spacing);
    r.Field("childForceExpandWidth", childForceExpandWidth);
    r.Field("childForceExpandHeight", childForceExpandHeight);
    r.Field("childControlWidth", childControlWidth);
    r.Field("childControlHeight", childControlHeight);
    r.Field("reverseArrangement", reverseArrangement);
}

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};
ChildSizes SizesOf(RectTransform* child, int axis, bool control, bool expand) {
    ChildSizes s;
    if (!control) {
        // A child whose size is not controlled counts at its current size for both minimum and
        // preferred, so a lack of room does not shrink its share.
        s.min = s.preferred = Axis(child->sizeDelta, axis);
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Expansion gives even a fixed-size child a share of the spare room. Its cell grows, and the
    // child is then aligned inside that cell.
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True when the axis runs across the stacking direction, which is the width of a vertical
    // group or the height of a horizontal one. Sizes are then combined by taking the largest
    // rather than the sum.
    bool alongOther = isVertical ^ (axis == 1);
    auto children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        ChildSizes s = SizesOf(children[i], axis, control, expand);
        if (alongOther) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPref = std::max(s.preferred + pad, totalPref);
            totalFlex = std::max(s.flexible, totalFlex);
        } else {
            totalMin += s.min + spacing;
            totalPref += s.preferred + spacing;
            totalFlex += s.flexible;
        }
    }
    if (!alongOther && !children.empty()) {
        // The loop adds a gap after the last child too, so one is taken back. Three children of 30
        // with spacing 5 and padding 20 give 20 + 105 - 5 = 120. An empty group has no gap to
        // remove and keeps just its padding.
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = std::max(totalMin, totalPref);
    SetTotals(axis, totalMin, totalPref, totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Axis(rectTransform()->size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    auto children = LayoutChildren();
    // Reversing changes positions but not the totals, since those do not depend on order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    if (alongOther) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            ChildSizes s = SizesOf(child, axis, control, expand);
            // A flexible child fills the inner size, while others stop at their preferred size.
            // With inner 180, a child preferring 50 gets 50, or 180 if it is flexible. The minimum
            // wins even when it is larger than the inner size.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required, true);
            } else {
                // The child keeps its size and is shifted within its cell: a cell of 180 holding a
                // child of 50 at centre alignment moves it by 65.
                float offsetInCell = (required - Axis(child->sizeDelta, axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, 0, false);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPref = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlex = axis == 0 ? flexibleWidth() : flexibleHeight();
    float flexibleMultiplier = 0, minMaxLerp = 0;
    // With no flexible child to absorb the spare room, the whole run of children is moved by the
    // alignment instead.
    if (totalFlex == 0 && size > totalPref) {
        float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        // The preferred total already contains the padding and StartOffset adds it again, so it is
        // taken out first.
        pos = StartOffset(axis, totalPref - pad);
    }
    // Between minimum and preferred, children grow in step. With totals 100 and 200 and a size of
    // 150 the factor is 0.5, so a child of 40 to 80 gets 60. Below the total minimum the factor
    // stays 0 and the children overflow. The test also avoids dividing by zero when the totals are
    // equal.
    if (totalMin != totalPref) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPref - totalMin));
    // Room beyond the preferred total is split by flexible weight: 300 available, 100 preferred
    // and a total weight of 1 give 200 per unit of weight.
    if (size > totalPref && totalFlex > 0) flexibleMultiplier = (size - totalPref) / totalFlex;
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(child, axis, control, expand);
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, true);
        } else {
            float offsetInCell = (childSize - Axis(child->sizeDelta, axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, 0, false);
        }
        pos += childSize + spacing;
    }
}

void GridLayoutGroup::Columns(int count, int& columns, int& rows) const {
    float width = rectTransform()->size().x - static_cast<float>(padding.horizontal());
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            rows = (count + columns - 1) / columns;
            break;
        case GridConstraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = (count + rows - 1) / rows;
            break;
        case GridConstraint::Flexible:
            // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing.
            // Width 330 with cells of 100 and gaps of 10 gives 340 / 110, which is 3 columns. The
            // small constant keeps an exact fit from losing a column to rounding.
            columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
            // Rounds up so a partly filled last row counts: 7 cells in 3 columns need (7 + 2) / 3
            // = 3 rows.
            rows = (count + columns - 1) / columns;
            break;
    }
    // With a fixed row count and no children the division gives 0 columns, which is raised to 1
    // here.
    columns = std::max(columns, 1);
    rows = std::max(rows, count > 0 ? 1 : 0);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int n = static_cast<int>(LayoutChildren().size());
    // The final width is not known yet at this step, so Columns cannot be used. A flexible grid
    // asks for a roughly square shape instead: 7 children give ceil(2.65) = 3 columns.
    int cols = constraint == GridConstraint::FixedColumnCount ? std::max(1, constraintCount)
               : constraint == GridConstraint::FixedRowCount  ? (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount)
                                                              : std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    float pad = static_cast<float>(padding.horizontal());
    float pref = pad + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    // A flexible grid can wrap down to a single column, so that is its minimum; a fixed shape
    // cannot shrink below its preferred width.
    float min = constraint == GridConstraint::Flexible ? pad + cellSize.x : pref;
    // The flexible value of -1 is skipped by SourceValue, so the grid itself asks for no share of
    // spare room.
    SetTotals(0, min, pref, -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(LayoutChildren().size()), cols = 1, rows = 0;
    // Widths have been set by now, so the row count follows the real width rather than the square
    // guess.
    Columns(n, cols, rows);
    float h = static_cast<float>(padding.vertical()) + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    SetTotals(1, h, h, -1);
}

void GridLayoutGroup::Place(int axis) {
    auto children = LayoutChildren();
    int cols = 1, rows = 0;
    Columns(static_cast<int>(children.size()), cols, rows);
    // A row that is not full is aligned by the cells it has: two children in a three-column grid
    // are centred as two.
    int usedCols = std::min(cols, static_cast<int>(children.size()));
    float required = axis == 0 ? usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x
                               : rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float start = StartOffset(axis, required);
    for (size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 columns, child 4 goes to column 1 of row 1, counting from 0.
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        float pos = start + (axis == 0 ? c * (cellSize.x + spacing.x) : r * (cellSize.y + spacing.y));
        SetChildAlongAxis(children[i], axis, pos, axis == 0 ? cellSize.x : cellSize.y, true);
    }
}

void GridLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.Field("cellSize", cellSize);
    r.Field("spacing", spacing);
    r.Field("constraint", constraint);
    r.Field("constraintCount", constraintCount);
}

// --- fitter ------------------------------------------------------------------------------------

void ContentSizeFitter::OnEnable() { LayoutSystem::Get().Add(this); }
void ContentSizeFitter::OnDisable() { LayoutSystem::Get().Remove(this); }

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = gameObject()->rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    // Reads the sources on the fitter's own object, such as a text or a group whose totals were
    // stored in the measuring step.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

void ContentSizeFitter::Reflect(Reflector& r) {
    r.Field("horizontalFit", horizontalFit);
    r.Field("verticalFit", verticalFit);
}

// --- system ------------------------------------------------------------------------------------

LayoutSystem::LayoutSystem() {
    RenderSystem::willRenderCanvases().AddListener([this] { Run(); });
}

LayoutSystem& LayoutSystem::Get() { return Engine::System<LayoutSystem>(); }

void LayoutSystem::Add(Component* c) {
    // Adding a controller that is already registered changes nothing, so it runs once per pass.
    if (std::none_of(controllers.begin(), controllers.end(), [c](const Ref<Component>& r) { return r.get() == c; })) controllers.emplace_back(c);
}

void LayoutSystem::Remove(Component* c) {
    // Entries whose component is gone are dropped along the way.
    std::erase_if(controllers, [c](const Ref<Component>& r) { return !r || r.get() == c; });
}

void LayoutSystem::Run(const Transform* root) {
    // Clearing dead references first is what allows the loop below to use ref.get() without a null
    // check.
    std::erase_if(controllers, [](const Ref<Component>& r) { return !r; });
    struct Entry {
        int depth;
        LayoutController* controller;
    };
    // The steps work from this separate list, so a change to controllers during layout does not
    // disturb the loops.
    std::vector<Entry> list;
    for (auto& ref : controllers) {
        Component* c = ref.get();
        if (!c->isActiveAndEnabled() || !c->gameObject()->rectTransform()) continue;
        if (root && !c->transform()->IsChildOf(root)) continue;
        if (auto* lc = dynamic_cast<LayoutController*>(c)) list.push_back({Depth(c->transform()), lc});
    }
    if (list.empty()) return;
    auto deepFirst = list, shallowFirst = list;
    // Children are measured before the parents that add up their sizes. The sort is stable, so
    // controllers at the same depth, including two on one object, keep the order in which they
    // were added.
    std::stable_sort(deepFirst.begin(), deepFirst.end(), [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    std::stable_sort(shallowFirst.begin(), shallowFirst.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // Widths first (a wrapped text's height depends on its width), then heights.
    for (auto& e : deepFirst) e.controller->CalculateLayoutInputHorizontal();
    // Parents go first because a nested group can share out its width only after its parent has
    // set it.
    for (auto& e : shallowFirst) e.controller->SetLayoutHorizontal();
    for (auto& e : deepFirst) e.controller->CalculateLayoutInputVertical();
    for (auto& e : shallowFirst) e.controller->SetLayoutVertical();
}

}  // namespace engine
