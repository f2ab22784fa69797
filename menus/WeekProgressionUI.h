#pragma once
// The horizontal map of the story weeks, beside the week select and on the week-cleared panel:
// one node per week (its opponent's icon and name, a lock mark and a cleared mark) and lines from
// each node to the weeks that follow it in the week graph, coloured when the next week is
// unlocked and grey when it is locked. The current week's node is enlarged and framed, and only
// its lines show. Tapping a node selects its week in the week select. After a clear, the result
// screen scrolls the map to the week and plays the clear and unlock animations.
//
// A week graph may name a week that has no node: that line is simply not drawn.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace starcue {

class LinePathUI;
struct WeekInfo;

class WeekProgressionItem final : public engine::Component {
    ENGINE_COMPONENT(WeekProgressionItem)

public:
    static constexpr engine::Color kUnlockedLine{0.f, 200.f / 255.f, 1.f, 1.f};
    static constexpr engine::Color kLockedLine{0.5f, 0.5f, 0.5f, 1.f};

    void SetInfo(int week, const std::string& weekId, const std::shared_ptr<engine::Sprite>& sprite, const std::string& name,
                 bool isUnlocked, bool isComplete);
    void SetScale(float scale);
    void SetWeekSelected(bool selected);
    void DisableAllLine();
    // A line to `next` in line slot `slot`: straight for slot 0, bent through the bend points of
    // that slot otherwise. Nothing when this node has no such slot.
    void DrawLine(const WeekProgressionItem& next, int slot);
    void ShowLines(bool shown);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Image> weekIcon;
    engine::Ref<engine::Text> weekName;
    engine::Ref<engine::Image> lockIcon, clearIcon;  // shown and hidden by their alpha
    int week = 0;
    std::string weekId;
    engine::Ref<engine::GameObject> border;
    std::vector<engine::Ref<engine::GameObject>> points;  // [0] the centre, [k] the bend of slot k
    std::vector<engine::Ref<LinePathUI>> linePaths;       // [0] straight, [k] bent
    bool isSelected = false;
};

class WeekProgressionUI final : public engine::Component {
    ENGINE_COMPONENT(WeekProgressionUI)

public:
    static WeekProgressionUI* ins();

    void LoadWeekProgression();
    void OnClickWeek(int week);
    void UpdateState();
    void UpdateState(int week, float duration);
    void ScrollToWeek(int week, float duration) { UpdateState(week, duration); }
    void ScrollToCurrent(float duration);
    void DrawAllLines();
    void PlayAnimClearWeek(int week);
    void PlayAnimUnlockNextWeek();
    // The scroll position of a week: min(week / last week, 1); 1 when there is one week.
    static float ScrollPositionOf(int week, int maxWeek);

    void Start() override;
    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<WeekProgressionItem> weekItemTemplate;
    engine::Ref<engine::Transform> weekContainer;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<WeekProgressionItem>> weekItems;
    bool isLoaded = false;

private:
    void AddWeekItem(const WeekInfo& weekInfo);
    WeekProgressionItem* ItemOfWeek(int week) const;
    WeekProgressionItem* ItemOfWeekId(const std::string& weekId) const;
    // 1 when the first next week of `item` is more than one week ahead (its lines are all bent).
    int SkipOf(const WeekProgressionItem& item, const std::vector<std::string>& nextWeeksId) const;
    void Scroll(int week, float duration);
};

}  // namespace starcue
