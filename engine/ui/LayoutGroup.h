#pragma once
// Automatic interface layout, run before every canvas is drawn (and on demand). Layout groups
// place and size their children in a row, a column or a grid from the children's minimum,
// preferred and flexible sizes; a content size fitter sizes its own rectangle to its preferred
// size (a text, or a layout group's content); a layout element overrides a child's sizes or
// takes it out of layout. Sizes are worked out children first, then placed parents first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayoutElementSource.h"
#include "engine/render/RichText.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void Reflect(Reflector& r);
};

// Something the layout pass drives: asked for its sizes children first, then set parents first.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);  // at least the minimum
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
    static float GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }
};

class LayoutRebuilder {
public:
    // Runs the layout of the tree under `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void MarkLayoutForRebuild(RectTransform*) {}  // layout runs before every frame is drawn
};

class LayoutElement final : public Component, public LayoutElementSource {
    ENGINE_COMPONENT(LayoutElement)

    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
    void Reflect(Reflector& r) override;
};

class LayoutGroup : public Component, public LayoutElementSource, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return totals[0][0]; }
    float preferredWidth() const override { return totals[0][1]; }
    float flexibleWidth() const override { return totals[0][2]; }
    float minHeight() const override { return totals[1][0]; }
    float preferredHeight() const override { return totals[1][1]; }
    float flexibleHeight() const override { return totals[1][2]; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* rectTransform() const { return gameObject()->rectTransform(); }
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool setSize);
    void SetTotals(int axis, float min, float preferred, float flexible) { totals[axis][0] = min, totals[axis][1] = preferred, totals[axis][2] = flexible; }

private:
    float totals[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = false, childControlHeight = false;
    bool reverseArrangement = false;

    void Reflect(Reflector& r) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Place(0); }
    void SetLayoutVertical() override { Place(1); }
    void Reflect(Reflector& r) override;

private:
    void Columns(int count, int& columns, int& rows) const;
    void Place(int axis);
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public LayoutController {
    ENGINE_COMPONENT(ContentSizeFitter)

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    void Fit(int axis);
};

// Per-world: the live layout controllers, and other components that refresh before drawing.
class LayoutSystem final : public FrameSystem {
public:
    LayoutSystem();
    static LayoutSystem& Get();
    void Add(Component* controller);
    void Remove(Component* controller);
    // Runs every controller (under `root` only, when given).
    void Run(const Transform* root = nullptr);

private:
    std::vector<Ref<Component>> controllers;
};

}  // namespace engine
