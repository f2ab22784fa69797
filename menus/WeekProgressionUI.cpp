/*
 * Builds a horizontal map of the story weeks, one node for each WeekInfo, joined by lines that
 * follow the level's week relationships. Start loads the nodes once, applies their state, and
 * draws the lines after a short delay. UpdateState rereads unlock and completion from PrefsStore,
 * marks the selected week and scrolls to it. The animations change the existing nodes and lines
 * without rebuilding them, so line slots must be numbered the same way in DrawAllLines and in the
 * unlock animation.
 */
#include "menus/WeekProgressionUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/DelayedAction.h"
#include "foundation/PrefsStore.h"
#include "foundation/SingletonSlot.h"
#include "foundation/UIObjectUtils.h"
#include "menus/LinePathUI.h"
#include "menus/WeekSelect.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"
#include "songs/WeekInfo.h"

namespace starcue {

namespace {

// Icons are hidden by alpha, not by deactivating them, so the unlock animation can fade them from
// their present state.
void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    if (image) image->color.a = alpha;
}

// Without a level, progress is read as that of story mode.
GameMode CurrentMode() {
    const LevelController* level = LevelController::ins();
    return level ? level->gameMode : GameMode::StoryMode;
}

// A missing anchor counts as the origin, so a line is still drawn, from the node's own position.
engine::Vector3 LocalPositionOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform()->localPosition() : engine::Vector3{};
}

}  // namespace

// --- a node ---------------------------------------------------------------------------------------

void WeekProgressionItem::SetInfo(int weekNumber, const std::string& id, const std::shared_ptr<engine::Sprite>& sprite,
                                  const std::string& name, bool isUnlocked, bool isComplete) {
    week = weekNumber;
    weekId = id;
    if (weekIcon) {
        weekIcon->sprite = sprite;
        UIObjectUtils::FitImageHeight(weekIcon.get());
    }
    if (weekName) weekName->text = name;
    // Lock and clear mark are independent; a node that is open but not completed shows neither.
    SetAlpha(lockIcon, isUnlocked ? 0.f : 1.f);
    SetAlpha(clearIcon, isComplete ? 1.f : 0.f);
}

void WeekProgressionItem::SetScale(float scale) {
    if (container) container->SetLocalScale({scale, scale, scale});
}

void WeekProgressionItem::SetWeekSelected(bool selected) {
    isSelected = selected;
    if (border) border->SetActive(selected);
}

void WeekProgressionItem::DisableAllLine() {
    for (const auto& line : linePaths) {
        if (line) line->DeleteAllLines();
    }
}

// Switches the line objects and keeps their points, so lines drawn once can be hidden and shown as
// the selection moves.
void WeekProgressionItem::ShowLines(bool shown) {
    for (const auto& line : linePaths) {
        if (line) line->gameObject()->SetActive(shown);
    }
}

// Joins this node to the next with the line of the given slot. Slot 0 is a straight line between
// the two first anchors; a higher slot bends through the anchor of the same index on both nodes.
void WeekProgressionItem::DrawLine(const WeekProgressionItem& next, int slot) {
    const size_t s = static_cast<size_t>(slot);
    // Slot 0 needs just the first anchor on each side; a higher slot also needs its bend anchor on
    // both nodes. A node lacking one is logged and left without that line.
    if (slot < 0 || s >= linePaths.size() || !linePaths[s] || points.empty() || next.points.empty() ||
        (slot > 0 && (s >= points.size() || s >= next.points.size()))) {
        engine::Log::Warning("week map: node " + weekId + " has no line slot " + std::to_string(slot));
        return;
    }
    // Next's anchors carried into this node's parent space.
    const engine::Vector3 offset = next.transform()->localPosition() - transform()->localPosition();
    LinePathUI& line = *linePaths[s];
    // Points are added to what the line holds, so drawing again must start from an empty one.
    line.DeleteAllLines();
    const engine::Vector3 from = LocalPositionOf(points[0]);
    // With this node at x 100 and the next at x 400 the offset is 300, so an anchor at -20 on the
    // next node lands at 280 here.
    const engine::Vector3 to = LocalPositionOf(next.points[0]) + offset;
    line.AddPoint(from.x, from.y, from.z);
    // The bends go between the ends in travel order: this node's first, then the next node's.
    if (slot > 0) {
        const engine::Vector3 bend = LocalPositionOf(points[s]);
        const engine::Vector3 nextBend = LocalPositionOf(next.points[s]) + offset;
        line.AddPoint(bend.x, bend.y, bend.z);
        line.AddPoint(nextBend.x, nextBend.y, nextBend.z);
    }
    line.AddPoint(to.x, to.y, to.z);
    line.DrawLines();
    // The colour reflects the unlock state at the time of drawing; a week opened later is
    // recoloured by PlayAnimUnlockNextWeek.
    const engine::Color c = PrefsStore::IsWeekUnlocked(CurrentMode(), next.weekId) ? kUnlockedLine : kLockedLine;
    line.SetColor(c.r, c.g, c.b, c.a);
}

void WeekProgressionItem::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("container", container);
    r.Field("weekIcon", weekIcon);
    r.Field("weekName", weekName);
    r.Field("lockIcon", lockIcon);
    r.Field("clearIcon", clearIcon);
    r.Field("week", week);
    r.Field("weekId", weekId);
    r.Field("border", border);
    r.Field("points", points);
    r.Field("linePaths", linePaths);
}

// --- the map ------------------------------------------------------------------------------------------

WeekProgressionUI* WeekProgressionUI::ins() { return singleton_detail::InstanceOf<WeekProgressionUI>().get(); }

void WeekProgressionUI::Start() {
    singleton_detail::InstanceOf<WeekProgressionUI>().Reset(this);
    LoadWeekProgression();
}

// If no nodes are loaded yet, this merely sets the scroll position; LoadWeekProgression applies
// the state again once they exist.
void WeekProgressionUI::OnEnable() { UpdateState(); }

void WeekProgressionUI::LoadWeekProgression() {
    if (isLoaded) return;
    // Set before the work, so a second call cannot add a second set of nodes.
    isLoaded = true;
    if (const LevelController* level = LevelController::ins()) {
        for (const WeekInfo& info : level->weeksInfo) AddWeekItem(info);
    }
    UpdateState();
    // The layout places the nodes first; the lines are measured afterwards.
    engine::Ref<WeekProgressionUI> self(this);
    StartCoroutine(DelayedAction::WaitAndInvoke(engine::Time::deltaTime(), [self] {
        // The map may be destroyed during the delay, hence the tested reference.
        if (self) self->DrawAllLines();
    }));
}

void WeekProgressionUI::AddWeekItem(const WeekInfo& weekInfo) {
    if (!weekItemTemplate || !weekContainer) return;
    WeekProgressionItem* item = engine::Instantiate(*weekItemTemplate, weekContainer.get(), false);
    if (!item) return;
    item->gameObject()->name = "Week " + weekInfo.weekId;
    // Makes the copy visible even when the template itself is kept inactive.
    item->gameObject()->SetActive(true);
    // Locked and not completed are starting values; the UpdateState call after loading replaces
    // them with the stored state.
    item->SetInfo(weekInfo.week, weekInfo.weekId, weekInfo.iconOP, weekInfo.weekName, false, false);
    if (auto* button = item->gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<WeekProgressionUI> self(this);
        const int week = weekInfo.week;
        // The week number is copied into the listener, which therefore does not depend on the
        // WeekInfo.
        button->onClick.AddListener([self, week] {
            if (self) self->OnClickWeek(week);
        });
    }
    weekItems.emplace_back(item);
}

// Passes the choice to WeekSelect and does not change the map itself; without a WeekSelect just
// the sound is played.
void WeekProgressionUI::OnClickWeek(int week) {
    AudioManager2::Instance()->PlaySFX("clickText", "");
    if (WeekSelect* select = WeekSelect::ins()) select->SelectWeek(week);
}

void WeekProgressionUI::UpdateState() {
    const LevelController* level = LevelController::ins();
    // A duration of 0 makes the scroll jump instead of gliding.
    UpdateState(level ? level->currentWeek : 0, 0.f);
}

void WeekProgressionUI::UpdateState(int week, float duration) {
    const GameMode mode = CurrentMode();
    for (const auto& item : weekItems) {
        if (!item) continue;
        // Icon and name are read back from the node because SetInfo writes them all together; here
        // only the lock and clear marks are meant to change.
        const std::shared_ptr<engine::Sprite> sprite = item->weekIcon ? item->weekIcon->sprite : nullptr;
        const std::string name = item->weekName ? item->weekName->text : std::string();
        item->SetInfo(item->week, item->weekId, sprite, name, PrefsStore::IsWeekUnlocked(mode, item->weekId),
                      PrefsStore::IsWeekComplete(mode, item->weekId));
        const bool selected = item->week == week;
        item->SetScale(selected ? 1.1f : 1.f);
        item->SetWeekSelected(selected);
        // Lines are visible for the selected week alone.
        item->ShowLines(selected);
    }
    Scroll(week, duration);
}

void WeekProgressionUI::ScrollToCurrent(float duration) {
    const LevelController* level = LevelController::ins();
    Scroll(level ? level->currentWeek : 0, duration);
}

// Maps a week to 0 (left end) up to 1: week 3 of 6 gives 0.5, and week 8 of 6 is held at 1. A
// highest week of 0 returns 1, which avoids dividing by zero.
float WeekProgressionUI::ScrollPositionOf(int week, int maxWeek) {
    if (maxWeek == 0) return 1.f;
    return std::min(static_cast<float>(week) / static_cast<float>(maxWeek), 1.f);
}

void WeekProgressionUI::Scroll(int week, float duration) {
    if (!scrollRect) return;
    const LevelController* level = LevelController::ins();
    const float position = ScrollPositionOf(week, level ? level->GetMaxWeek() : 0);
    // Set directly without a duration, otherwise animated with the scroll rect as the tween's
    // target.
    if (duration <= 0.f) scrollRect->SetHorizontalNormalizedPosition(position);
    else engine::TweenHorizontalNormalizedPosition(scrollRect.get(), position, duration).SetTarget(scrollRect.get());
}

// The first match wins, and null means no such node, which callers must check.
WeekProgressionItem* WeekProgressionUI::ItemOfWeek(int week) const {
    for (const auto& item : weekItems) {
        if (item && item->week == week) return item.get();
    }
    return nullptr;
}

WeekProgressionItem* WeekProgressionUI::ItemOfWeekId(const std::string& weekId) const {
    for (const auto& item : weekItems) {
        if (item && item->weekId == weekId) return item.get();
    }
    return nullptr;
}

// Shifts the line slots by one when the first following week is not the direct neighbour. From
// week 2 to week 4 the gap is 2, so its line takes the bent slot 1; to week 3 the gap is 1 and
// slot 0 serves. An unknown week gives no shift.
int WeekProgressionUI::SkipOf(const WeekProgressionItem& item, const std::vector<std::string>& nextWeeksId) const {
    if (nextWeeksId.empty()) return 0;
    const WeekProgressionItem* first = ItemOfWeekId(nextWeeksId.front());
    return first && first->week - item.week > 1 ? 1 : 0;
}

void WeekProgressionUI::DrawAllLines() {
    const LevelController* level = LevelController::ins();
    if (!level) return;
    // The last node starts no line. Writing i + 1 on the left also keeps an empty list from
    // wrapping the unsigned size.
    for (size_t i = 0; i + 1 < weekItems.size(); ++i) {
        const WeekProgressionItem* node = weekItems[i].get();
        if (!node) continue;
        const auto relation = std::find_if(level->listWeekRelationships.begin(), level->listWeekRelationships.end(),
                                           [&](const WeekRelationship& r) { return r.weekId == node->weekId; });
        if (relation == level->listWeekRelationships.end() || relation->nextWeeksId.empty()) continue;
        const int skip = SkipOf(*node, relation->nextWeeksId);
        for (size_t j = 0; j < relation->nextWeeksId.size(); ++j) {
            const WeekProgressionItem* next = ItemOfWeekId(relation->nextWeeksId[j]);
            // A following week without a node is skipped but keeps its index, so the slots of the
            // others do not move.
            if (!next) {
                engine::Log::Warning("week map: no node for week " + relation->nextWeeksId[j] + ", the week after " + node->weekId);
                continue;
            }
            weekItems[i]->DrawLine(*next, static_cast<int>(j) + skip);
        }
    }
}

// Swells the icon to 1.5 and back in 0.4 seconds. It scales the icon and not the container, whose
// scale marks the selection.
void WeekProgressionUI::PlayAnimClearWeek(int week) {
    WeekProgressionItem* item = ItemOfWeek(week);
    if (!item || !item->weekIcon) return;
    engine::Transform* icon = item->weekIcon->transform();
    engine::Sequence::Create()
        .Append(engine::TweenScale(icon, 1.5f, 0.2f))
        .Append(engine::TweenScale(icon, 1.f, 0.2f))
        .SetTarget(item->weekIcon.get());
}

void WeekProgressionUI::PlayAnimUnlockNextWeek() {
    const LevelController* level = LevelController::ins();
    if (!level) return;
    const int currentWeek = level->currentWeek;
    engine::Ref<WeekProgressionItem> current(ItemOfWeek(currentWeek));
    engine::Sequence sequence = engine::Sequence::Create();
    // The fades are appended and so run one after another: lock and clear mark of this week plus
    // two opened weeks take 4 x 0.2 = 0.8 seconds.
    if (current) {
        if (current->lockIcon) sequence.Append(engine::TweenAlpha(current->lockIcon.get(), 0.f, 0.2f));
        if (current->clearIcon) sequence.Append(engine::TweenAlpha(current->clearIcon.get(), 1.f, 0.2f));
    }
    const std::vector<int> nextWeeks = level->GetNextWeeksCanUnlock(currentWeek);
    std::vector<engine::Ref<WeekProgressionItem>> opened;
    for (const auto& item : weekItems) {
        if (!item || std::find(nextWeeks.begin(), nextWeeks.end(), item->week) == nextWeeks.end()) continue;
        // Kept for the completion step, which enlarges these nodes once the fades are over.
        opened.push_back(item);
        if (item->lockIcon) sequence.Append(engine::TweenAlpha(item->lockIcon.get(), 0.f, 0.2f));
    }
    engine::Ref<WeekProgressionUI> self(this);
    // Runs later, so the map and nodes are held as references and tested, and the level is looked
    // up anew.
    sequence.OnComplete([self, current, opened] {
        if (!self) return;
        // The emphasis moves from the cleared week to the opened ones, with the same 1 and 1.1
        // that UpdateState uses.
        if (current) current->SetScale(1.f);
        for (const auto& item : opened) {
            if (item) item->SetScale(1.1f);
        }
        const LevelController* state = LevelController::ins();
        if (!current || !state) return;
        const auto relation = std::find_if(state->listWeekRelationships.begin(), state->listWeekRelationships.end(),
                                           [&](const WeekRelationship& r) { return r.weekId == current->weekId; });
        if (relation == state->listWeekRelationships.end()) return;
        const int skip = self->SkipOf(*current, relation->nextWeeksId);
        for (const std::string& id : relation->nextWeeksIdCanUnlock) {
            // The slot comes from the position in nextWeeksId, as in DrawAllLines, not from the
            // unlock list. If "b" is second of two and the shift is 1, its slot is 1 + 1 = 2.
            const auto at = std::find(relation->nextWeeksId.begin(), relation->nextWeeksId.end(), id);
            if (at == relation->nextWeeksId.end()) continue;
            const size_t slot = static_cast<size_t>(at - relation->nextWeeksId.begin()) + static_cast<size_t>(skip);
            // The node may have fewer lines than following weeks, so the slot is checked before it
            // is recoloured.
            if (slot < current->linePaths.size() && current->linePaths[slot]) {
                const engine::Color c = WeekProgressionItem::kUnlockedLine;
                current->linePaths[slot]->SetColor(c.r, c.g, c.b, c.a);
            }
        }
    });
    sequence.SetTarget(this);
}

void WeekProgressionUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("weekItemTemplate", weekItemTemplate);
    r.Field("weekContainer", weekContainer);
    r.Field("scrollRect", scrollRect);
    r.Field("weekItems", weekItems);
    r.Method("OnClickWeek", &WeekProgressionUI::OnClickWeek, this);
}

}  // namespace starcue
