#pragma once
// A scroll list for long lists: only the rows in view exist. A data source says how many rows
// there are, how long each is, and fills a cell view for a row; the list asks it for the rows
// that come into view and recycles the ones that leave (a recycled cell view is reused for the
// next row that asks for a cell of the same template). Sits on an object with a ScrollRect whose
// content holds the cells.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingList;

// One row's object. Game cell views derive from it.
class CellView : public Component {
public:
    std::string cellIdentifier;  // cells of one identifier recycle into each other (empty: the template's name)
    int dataIndex = -1;
    int cellIndex = -1;
    bool active = false;
    // Asks the view to show its row again (the list calls it through RefreshActiveCellViews).
    virtual void RefreshCellView() {}
};

class RecyclingListSource {
public:
    virtual ~RecyclingListSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    virtual CellView* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

enum class ScrollDirection { Vertical, Horizontal };

class RecyclingList final : public Component, public LayoutController {
    ENGINE_COMPONENT(RecyclingList)

    Ref<RecyclingListSource> dataSource;  // the component that feeds it
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0.f;
    float paddingStart = 0.f, paddingEnd = 0.f;  // before the first and after the last row
    Event<CellView*> cellViewVisibilityChanged;  // a cell came into view or left it (see `active`)

    // A cell for a row: a recycled one of the same template, or a new clone under the content.
    CellView* GetCellView(const CellView& cellTemplate);
    // Asks the source again for everything and places the view at `scrollPositionFactor`
    // (0 start .. 1 end of the list).
    void ReloadData(float scrollPositionFactor = 0.f);
    // Scrolls so that row `dataIndex` starts at `scrollerOffset` (0 top/left of the view .. 1
    // bottom/right), with `cellOffset` of the row's own length (0 its start .. 1 its end) there.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.f, float cellOffset = 0.f);
    void RefreshActiveCellViews();

    int NumberOfCells() const { return static_cast<int>(sizes.size()); }
    // First and last rows in view (-1 when the list is empty).
    int StartDataIndex() const { return firstShown; }
    int EndDataIndex() const { return lastShown; }
    std::vector<CellView*> ActiveCellViews() const;
    int pooledCellCount() const { return static_cast<int>(pool.size()); }

    // Distance scrolled from the start, in units; and the most it can scroll.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;
    float NormalizedScrollPosition() const;  // 0 start .. 1 end
    // Where row `dataIndex` starts, measured from the start of the list.
    float GetScrollPositionForDataIndex(int dataIndex) const;

    ScrollRect* scrollRect() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void SetLayoutVertical() override { Refresh(false); }  // before drawing, after the scroll moved
    void Reflect(Reflector& r) override;

private:
    float ViewLength() const;
    void LayContent();
    void Refresh(bool force);
    void Recycle(size_t activeIndex);
    void Place(CellView& cell, int dataIndex);

    std::vector<float> sizes, starts;
    std::vector<Ref<CellView>> activeCells;  // sorted by data index
    std::vector<Ref<CellView>> pool;
    int firstShown = -1, lastShown = -1;
    float lastPosition = -1.f;
};

}  // namespace engine
