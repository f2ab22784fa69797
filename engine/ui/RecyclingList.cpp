/*
 * Shows a long list with cell views for just the rows near the view. ReloadData measures the rows
 * into `starts` and `sizes`, LayContent sizes the content to match, and Refresh turns the scroll
 * position into a row range, pools cells that left it and asks the source for missing ones. The
 * position is read back from the content's anchoredPosition, so a drag in the ScrollRect and a
 * call to SetScrollPosition reach Refresh the same way. Row data changes show up after the next
 * ReloadData.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace engine {

ScrollRect* RecyclingList::scrollRect() const { return GetComponent<ScrollRect>(); }

// The scroll direction is handed to the ScrollRect here and nowhere else in this class, so it has
// to be set before Awake runs.
void RecyclingList::Awake() {
    ScrollRect* s = scrollRect();
    if (!s) {
        Log::Error("recycling list " + gameObject()->name + " has no scroll rect: nothing is shown");
        return;
    }
    bool vertical = scrollDirection == ScrollDirection::Vertical;
    s->vertical = vertical;
    s->horizontal = !vertical;
}

float RecyclingList::ViewLength() const {
    ScrollRect* s = scrollRect();
    if (!s) return 0;
    Rect v = s->viewBounds();
    return scrollDirection == ScrollDirection::Vertical ? v.height : v.width;
}

float RecyclingList::ScrollSize() const {
    // The last row is followed by paddingEnd but no spacing. Rows of 100 with one of 300, 10000 in
    // all, give 1000100 + 100 = 1000200; a 500 view leaves 999700 to scroll.
    float content = starts.empty() ? 0.f : starts.back() + sizes.back() + paddingEnd;
    return std::max(0.f, content - ViewLength());
}

float RecyclingList::ScrollPosition() const {
    ScrollRect* s = scrollRect();
    if (!s || !s->content) return 0;
    Vector2 p = s->content->anchoredPosition;
    // Moving the content up (+y) or left (-x) advances the list, hence the sign change for
    // horizontal lists.
    return scrollDirection == ScrollDirection::Vertical ? p.y : -p.x;
}

void RecyclingList::SetScrollPosition(float position) {
    ScrollRect* s = scrollRect();
    if (!s || !s->content) return;
    position = Mathf::Clamp(position, 0.f, ScrollSize());
    Vector2 p = s->content->anchoredPosition;
    if (scrollDirection == ScrollDirection::Vertical) p.y = position;
    else p.x = -position;
    s->content->anchoredPosition = p;
    // Leftover velocity would otherwise carry the content away from the new position in the next
    // ScrollRect::LateUpdate.
    s->StopMovement();
    Refresh(false);
}

float RecyclingList::NormalizedScrollPosition() const {
    float size = ScrollSize();
    // Content that fits the view has nothing to scroll and reports 0, which also avoids dividing
    // by zero.
    return size > 0 ? Mathf::Clamp01(ScrollPosition() / size) : 0.f;
}

float RecyclingList::GetScrollPositionForDataIndex(int dataIndex) const {
    if (starts.empty()) return 0;
    // Out-of-range indices take the nearest row. The result includes paddingStart and may exceed
    // ScrollSize for the last rows.
    return starts[static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1))];
}

CellView* RecyclingList::GetCellView(const CellView& cellTemplate) {
    std::string id = cellTemplate.cellIdentifier.empty() ? cellTemplate.gameObject()->name : cellTemplate.cellIdentifier;
    for (size_t i = 0; i < pool.size(); ++i) {
        CellView* c = pool[i].get();
        if (c && c->cellIdentifier == id) {
            // Taken out of the pool at once so the same cell cannot be handed out for two rows. It
            // joins activeCells when the source returns it to Refresh.
            pool.erase(pool.begin() + static_cast<long>(i));
            c->gameObject()->SetActive(true);
            return c;
        }
    }
    ScrollRect* s = scrollRect();
    Transform* parent = s && s->content ? s->content.get() : transform();
    CellView* made = Instantiate(cellTemplate, parent, false);
    if (!made) return nullptr;
    // The pool search compares this field, so the clone must carry the resolved id, which is the
    // object's name when the template has no identifier.
    made->cellIdentifier = id;
    made->gameObject()->SetActive(true);
    return made;
}

// Runs before the position is set in ReloadData: anchoredPosition equals the distance scrolled
// once anchors and pivot sit at the start edge.
void RecyclingList::LayContent() {
    ScrollRect* s = scrollRect();
    if (!s || !s->content) return;
    RectTransform* c = s->content.get();
    float length = starts.empty() ? paddingStart + paddingEnd : starts.back() + sizes.back() + paddingEnd;
    // Content hangs from the top (or starts at the left) and spans the view across.
    if (scrollDirection == ScrollDirection::Vertical) {
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, length};
    } else {
        c->anchorMin = {0, 0};
        c->anchorMax = {0, 1};
        c->pivot = {0, 0.5f};
        c->sizeDelta = {length, 0};
    }
}

// `dataIndex` must be a valid row, as it indexes `starts` and `sizes` unchecked. Local y points
// up, so a vertical row starting at 5000 is placed at y = -5000.
void RecyclingList::Place(CellView& cell, int dataIndex) {
    RectTransform* rt = cell.gameObject()->rectTransform();
    if (!rt) return;
    float start = starts[static_cast<size_t>(dataIndex)], size = sizes[static_cast<size_t>(dataIndex)];
    if (scrollDirection == ScrollDirection::Vertical) {
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, -start};
        rt->sizeDelta = {0, size};
    } else {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 0.5f};
        rt->anchoredPosition = {start, 0};
        rt->sizeDelta = {size, 0};
    }
}

void RecyclingList::Recycle(size_t i) {
    // The pointer is fetched before the erase drops the entry. An entry whose cell is gone is
    // dropped without being pooled.
    CellView* c = activeCells[i].get();
    activeCells.erase(activeCells.begin() + static_cast<long>(i));
    if (!c) return;
    c->active = false;
    c->dataIndex = -1;
    // Listeners see `active` false and dataIndex -1 while the object itself is still switched on;
    // it is deactivated and pooled afterwards.
    cellViewVisibilityChanged.Invoke(c);
    c->gameObject()->SetActive(false);
    pool.emplace_back(c);
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    while (!activeCells.empty()) Recycle(activeCells.size() - 1);
    sizes.clear();
    starts.clear();
    RecyclingListSource* src = dataSource.get();
    int n = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
    float at = paddingStart;
    for (int i = 0; i < n; ++i) {
        // Negative sizes count as 0. With spacing of zero or more this keeps `starts` ascending,
        // as the binary search in Refresh needs.
        float size = std::max(0.f, src->GetCellViewSize(*this, i));
        starts.push_back(at);
        sizes.push_back(size);
        // With paddingStart 10, spacing 5 and rows of 100, the starts are 10, 115, 220.
        at += size + spacing;
    }
    LayContent();
    SetScrollPosition(Mathf::Clamp01(scrollPositionFactor) * ScrollSize());
    // The call above skips its refresh when the position equals lastPosition, for example on a
    // reload at the top. Every cell was recycled at the start, so this forced pass is needed to
    // fill the view.
    Refresh(true);
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    // An empty list would give std::clamp an upper bound of -1, below its lower bound.
    if (sizes.empty()) return;
    int i = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    // For the last test row with both offsets 1: 1000100 + 100 - 500 = 999700, the end of the
    // list. SetScrollPosition clamps the result, so rows near the end may not reach the requested
    // spot.
    float position = starts[static_cast<size_t>(i)] + sizes[static_cast<size_t>(i)] * cellOffset - ViewLength() * scrollerOffset;
    SetScrollPosition(position);
}

void RecyclingList::Refresh(bool force) {
    float position = ScrollPosition();
    // Called several times a frame, this costs one comparison when nothing has moved.
    if (!force && position == lastPosition) return;
    lastPosition = position;
    RecyclingListSource* src = dataSource.get();
    int n = NumberOfCells();
    if (n == 0 || !src) {
        while (!activeCells.empty()) Recycle(activeCells.size() - 1);
        firstShown = lastShown = -1;
        return;
    }
    // Rows overlapping [position, position + view).
    float end = position + ViewLength();
    // Finds the last row starting at or before the position, or -1 ahead of the first row. With
    // rows of 100 and a 500 view, position 250 gives row 2, and the range then grows to row 7,
    // which starts at 700, before the end at 750.
    auto first = std::upper_bound(starts.begin(), starts.end(), position) - starts.begin() - 1;
    int from = std::max(0, static_cast<int>(first));
    while (from < n - 1 && starts[static_cast<size_t>(from)] + sizes[static_cast<size_t>(from)] <= position) ++from;
    int to = from;
    while (to + 1 < n && starts[static_cast<size_t>(to + 1)] < end) ++to;
    firstShown = from;
    lastShown = to;
    // Recycle what left the range, then ask for what came into it.
    for (size_t i = activeCells.size(); i-- > 0;) {
        CellView* c = activeCells[i].get();
        // Walking backwards keeps the remaining indices valid, since an erase shifts just the
        // entries already visited.
        if (!c || c->dataIndex < from || c->dataIndex > to) Recycle(i);
    }
    std::vector<Ref<CellView>> next;
    size_t k = 0;
    for (int d = from; d <= to; ++d) {
        while (k < activeCells.size() && activeCells[k] && activeCells[k]->dataIndex < d) ++k;
        // Both sequences ascend by row, so `k` never has to search back. Going from rows 0..4 to
        // 2..6 keeps cells 2, 3 and 4 and asks the source for 5 and 6.
        if (k < activeCells.size() && activeCells[k] && activeCells[k]->dataIndex == d) {
            next.push_back(activeCells[k]);
            continue;
        }
        CellView* cell = src->GetCellView(*this, d, d - from);
        // The row stays blank, and the next Refresh that runs in full asks for it again if it is
        // still in range.
        if (!cell) continue;
        // A source that hands back a view already showing another row: take it over.
        for (size_t i = 0; i < activeCells.size(); ++i) {
            if (activeCells[i].get() == cell) {
                activeCells.erase(activeCells.begin() + static_cast<long>(i));
                // The erase shifted later entries down by one; `k` follows to stay on the same
                // cell.
                if (i < k) --k;
                break;
            }
        }
        cell->dataIndex = d;
        cell->cellIndex = d - from;
        cell->active = true;
        Place(*cell, d);
        next.emplace_back(cell);
        // Sent after index, `active` and placement are set, so listeners see a finished cell.
        // ActiveCellViews still returns the old list until the loop ends.
        cellViewVisibilityChanged.Invoke(cell);
    }
    activeCells = std::move(next);
}

std::vector<CellView*> RecyclingList::ActiveCellViews() const {
    std::vector<CellView*> out;
    for (auto& c : activeCells) {
        if (c) out.push_back(c.get());
    }
    return out;
}

void RecyclingList::RefreshActiveCellViews() {
    // Loops over a copy, so a cell that scrolls the list from its RefreshCellView does not disturb
    // the iteration.
    for (CellView* c : ActiveCellViews()) c->RefreshCellView();
}

// Registration brings the SetLayoutVertical call, which picks up content moved after this list's
// own LateUpdate.
void RecyclingList::OnEnable() { LayoutSystem::Get().Add(this); }
void RecyclingList::OnDisable() { LayoutSystem::Get().Remove(this); }
void RecyclingList::LateUpdate() { Refresh(false); }

void RecyclingList::Reflect(Reflector& r) {
    r.Field("dataSource", dataSource);
    r.Field("scrollDirection", scrollDirection);
    r.Field("spacing", spacing);
    r.Field("paddingStart", paddingStart);
    r.Field("paddingEnd", paddingEnd);
}

}  // namespace engine
