#pragma once
// The mods screen: a horizontal list with one entry per mod (the mod's first week stands for
// it) that expands into the mod's other weeks, a search box over the songs, and a scroll
// position that follows the selected week. It works on copies of the game's week records.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "songs/WeekInfo.h"

namespace engine {
class InputField;
class ScrollRect;
class Transform;
}  // namespace engine

namespace starcue {

class WeekProgressionItem;

class ModListUI final : public engine::Component {
    ENGINE_COMPONENT(ModListUI)

public:
    // The screen that started last; none without one.
    static ModListUI* ins();

    // One entry per mod, from the game state's weeks in order.
    void BuildModEntries();
    void AddModEntry(const WeekInfo& week);
    // One view per entry (views are reused, never destroyed); then the state and the lines.
    void UpdateListModUI();
    void UpdateState();
    void ScrollToWeek(int week, float duration);
    void DrawWeekLines();
    void OnWeekClicked(int week);
    void OnSearchValueChanged(const std::string& text);

    // Where the list scrolls for the entry at `index` of `entries`: the first three stay at the
    // start, the last three at the end.
    static float ScrollPositionOf(int index, int entries);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<WeekProgressionItem> weekItemTemplate;
    engine::Ref<engine::Transform> weekContainer;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::InputField> searchInputField;
    std::vector<engine::Ref<WeekProgressionItem>> weekItems;
    std::vector<WeekInfo> entries;
    int currentWeek = 0;
    std::string lastSearchKey;

private:
    void RefreshWeekItem(WeekProgressionItem& item) const;
    WeekProgressionItem* ItemOfWeekId(const std::string& weekId) const;
    bool ShowsWeekId(const std::string& weekId) const;
};

}  // namespace starcue
