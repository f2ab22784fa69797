/*
 * Keeps a list of week records and a parallel pool of views, and redraws the views after the
 * records change. Enabling the screen, expanding or folding a mod, and entering a new search key
 * alter entries and then call UpdateListModUI, which binds weekItems[i] to entries[i]. That call
 * goes on to refresh the selection and the scroll position, and puts off the lines between weeks.
 * The records are copies of the level controller's weeks and songs, so editing them leaves the
 * game data alone; without a level controller the list is empty.
 */
#include "content/ModListUI.h"

#include <algorithm>

#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/CommonUtils.h"
#include "foundation/DelayedAction.h"
#include "foundation/PrefsStore.h"
#include "foundation/SingletonSlot.h"
#include "menus/WeekProgressionUI.h"
#include "menus/WeekSelect.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"
#include "songs/WeekRelationship.h"

namespace starcue {

namespace {

// The record of an entry: the week's ids, names and icon.
WeekInfo EntryOf(int week, const std::string& weekId, const std::string& weekName, const std::string& modId,
                 const std::string& modName, const std::shared_ptr<engine::Sprite>& icon) {
    WeekInfo entry;
    entry.week = week;
    entry.weekId = weekId;
    entry.weekName = weekName;
    entry.modId = modId;
    entry.modName = modName;
    entry.iconOP = icon;
    return entry;
}

// Only the text is lower-cased here, so the key must be lower case already: "rex" finds "Rex", but
// "Rex" finds nothing.
bool Contains(const std::string& text, const std::string& key) { return engine::ToLowerAscii(text).find(key) != std::string::npos; }

}  // namespace

ModListUI* ModListUI::ins() { return singleton_detail::InstanceOf<ModListUI>().get(); }

// The listener holds a Ref and tests it, because the input field may raise the event after this
// screen is gone.
void ModListUI::Start() {
    singleton_detail::InstanceOf<ModListUI>().Reset(this);
    if (searchInputField) {
        const engine::Ref<ModListUI> self(this);
        searchInputField->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnSearchValueChanged(text);
        });
    }
}

void ModListUI::OnEnable() {
    BuildModEntries();
    UpdateListModUI();
}

void ModListUI::OnDestroy() {
    // A screen that started later may hold the slot by now, so it is cleared only while it still
    // points here.
    if (ins() == this) singleton_detail::InstanceOf<ModListUI>().Reset(nullptr);
}

void ModListUI::BuildModEntries() {
    entries.clear();
    if (const LevelController* level = LevelController::ins()) {
        for (const WeekInfo& week : level->weeksInfo) AddModEntry(week);
    }
}

// The first week met for a mod id becomes the mod's entry and later ones are dropped, so the order
// of weeksInfo decides which week stands for the mod. With weeks 1 to 3 in one mod and 4 to 5 in
// another, the entries are weeks 1 and 4.
void ModListUI::AddModEntry(const WeekInfo& week) {
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const WeekInfo& e) { return e.modId == week.modId; });
    if (listed) return;
    WeekInfo entry = EntryOf(week.week, week.weekId, week.weekName, week.modId, week.modName, week.iconOP);
    entry.canExpand = true;
    entry.isExpand = false;
    entry.isMainWeek = true;
    entries.push_back(std::move(entry));
}

void ModListUI::UpdateListModUI() {
    // Entries beyond the pool need new views, and views beyond the entries must be hidden, so the
    // walk covers the longer of the two.
    const size_t count = std::max(weekItems.size(), entries.size());
    for (size_t i = 0; i < count; ++i) {
        // A view is appended before the index moves on, so the index never gets past the pool's
        // end. Without a template or container the remaining entries stay without views.
        if (i == weekItems.size()) {
            if (!weekItemTemplate || !weekContainer) break;
            weekItems.emplace_back(engine::Instantiate(*weekItemTemplate, weekContainer.get(), false));
        }
        WeekProgressionItem* item = weekItems[i].get();
        if (!item) continue;
        if (i >= entries.size()) {
            item->gameObject()->SetActive(false);
            continue;
        }
        const WeekInfo& entry = entries[i];
        item->gameObject()->SetActive(true);
        // Both flags start false; RefreshWeekItem sets the real unlocked and complete states when
        // UpdateState runs below.
        item->SetInfo(entry.week, entry.weekId, entry.iconOP, entry.weekName, false, false);
        if (auto* button = item->gameObject()->GetComponent<engine::Button>()) {
            // A reused view still carries the listener of the week it showed before, and a click
            // would run that one too.
            CommonUtils::ClearButtonListeners(button);
            const engine::Ref<ModListUI> self(this);
            // The number is copied because entry refers into a vector that later updates rebuild.
            const int week = entry.week;
            button->onClick.AddListener([self, week] {
                if (self) self->OnWeekClicked(week);
            });
        }
    }
    UpdateState();
    // The layout places the views first; the lines are measured afterwards.
    const engine::Ref<ModListUI> self(this);
    StartCoroutine(DelayedAction::WaitAndInvoke(engine::Time::deltaTime(), [self] {
        if (self) self->DrawWeekLines();
    }));
}

void ModListUI::UpdateState() {
    const LevelController* level = LevelController::ins();
    ScrollToWeek(level ? level->currentWeek : 0, 0.f);
}

// The selection is stored first because RefreshWeekItem compares against currentWeek. If no entry
// has that week, as with a week inside a folded mod, the views are still refreshed and only the
// scrolling is skipped.
void ModListUI::ScrollToWeek(int week, float duration) {
    currentWeek = week;
    for (const auto& item : weekItems) {
        if (item) RefreshWeekItem(*item);
    }
    const auto at = std::find_if(entries.begin(), entries.end(), [week](const WeekInfo& e) { return e.week == week; });
    if (at == entries.end() || !scrollRect) return;
    const float position = ScrollPositionOf(static_cast<int>(at - entries.begin()), static_cast<int>(entries.size()));
    if (duration <= 0.f) scrollRect->SetHorizontalNormalizedPosition(position);
    else engine::TweenHorizontalNormalizedPosition(scrollRect.get(), position, duration).SetTarget(scrollRect.get());
}

// The index is divided by the count, with both ends snapped: of 20 entries, index 2 gives 0, index
// 3 gives 3/20 = 0.15, index 16 gives 0.8 and index 17 gives 20/20 = 1. The start is tested first,
// so a list of up to three entries stays at 0. An empty list returns before the division.
float ModListUI::ScrollPositionOf(int index, int entries) {
    if (entries <= 0) return 1.f;
    const int x = index < 3 ? 0 : index < entries - 3 ? index : entries;
    return std::min(static_cast<float>(x) / static_cast<float>(entries), 1.f);
}

void ModListUI::RefreshWeekItem(WeekProgressionItem& item) const {
    // The views the list shows, also while the list itself is being enabled (its children are
    // not yet active in the scene when its own OnEnable runs).
    if (!item.gameObject()->activeSelf()) return;
    const LevelController* level = LevelController::ins();
    const GameMode mode = level ? level->gameMode : GameMode::StoryMode;
    // SetInfo takes the whole record at once, so the icon and name are read back from the view and
    // passed in again beside the fresh flags.
    const std::shared_ptr<engine::Sprite> icon = item.weekIcon ? item.weekIcon->sprite : nullptr;
    const std::string name = item.weekName ? item.weekName->text : std::string();
    item.SetInfo(item.week, item.weekId, icon, name, PrefsStore::IsWeekUnlocked(mode, item.weekId), PrefsStore::IsWeekComplete(mode, item.weekId));
    const bool selected = item.week == currentWeek;
    item.SetScale(selected ? 1.1f : 1.f);
    item.SetWeekSelected(selected);
    item.ShowLines(selected);
}

WeekProgressionItem* ModListUI::ItemOfWeekId(const std::string& weekId) const {
    for (const auto& item : weekItems) {
        // Hidden views keep the week id they last showed, so they must not count as a match.
        if (item && item->gameObject()->activeSelf() && item->weekId == weekId) return item.get();
    }
    return nullptr;
}

// Asks the records rather than the views, so it also works while a search is still filling
// entries.
bool ModListUI::ShowsWeekId(const std::string& weekId) const {
    return std::any_of(entries.begin(), entries.end(), [&](const WeekInfo& e) { return e.weekId == weekId; });
}

void ModListUI::DrawWeekLines() {
    const LevelController* level = LevelController::ins();
    for (size_t i = 0; i < weekItems.size(); ++i) {
        WeekProgressionItem* item = weekItems[i].get();
        if (!item) continue;
        item->DisableAllLine();
        // The last entry has no successor in the list, and hidden views lie past the end. Adding
        // to i, instead of subtracting from the unsigned size, keeps an empty list from wrapping
        // around.
        if (!level || i + 1 >= entries.size()) continue;
        const auto relation = std::find_if(level->listWeekRelationships.begin(), level->listWeekRelationships.end(),
                                           [&](const WeekRelationship& r) { return r.weekId == item->weekId; });
        // A week without a relationship, or whose next week has no view, draws no line.
        if (relation == level->listWeekRelationships.end() || relation->nextWeeksId.empty()) continue;
        const WeekProgressionItem* first = ItemOfWeekId(relation->nextWeeksId.front());
        if (!first) continue;
        // Line indices start at 1 when the first next week is not the direct successor. From week
        // 1 to weeks 3 and 4, 3 - 1 = 2 exceeds 1, so the lines use indices 1 and 2; to weeks 2
        // and 3 they use 0 and 1.
        const int skip = first->week - item->week > 1 ? 1 : 0;
        for (size_t j = 0; j < relation->nextWeeksId.size(); ++j) {
            const std::string& next = relation->nextWeeksId[j];
            const WeekProgressionItem* view = ShowsWeekId(next) ? ItemOfWeekId(next) : nullptr;
            if (view) item->DrawLine(*view, static_cast<int>(j) + skip);
        }
    }
}

// A folded mod expands whichever week is current, but an expanded one folds only if its main week
// is already current. In either case, and for entries that cannot expand, the week then goes to
// WeekSelect.
void ModListUI::OnWeekClicked(int week) {
    AudioManager2::Instance()->PlaySFX("clickText", "");
    const auto at = std::find_if(entries.begin(), entries.end(), [week](const WeekInfo& e) { return e.week == week; });
    if (at != entries.end() && at->canExpand) {
        if (!at->isExpand) {
            at->isExpand = true;
            const WeekInfo main = *at;
            std::vector<WeekInfo> others;
            if (const LevelController* level = LevelController::ins()) {
                for (const WeekInfo& info : level->weeksInfo) {
                    if (info.modId != main.modId || info.weekId == main.weekId) continue;
                    WeekInfo entry = EntryOf(info.week, info.weekId, "", info.modId, "", info.iconOP);
                    entry.isExpand = true;
                    entry.isMainWeek = false;
                    entry.canExpand = false;
                    others.push_back(std::move(entry));
                }
            }
            // Insertion can move the vector's storage, so the iterator must not be used after
            // this.
            entries.insert(at + 1, others.begin(), others.end());
            UpdateListModUI();
        } else if (at->week == currentWeek) {
            // The id is copied so that the erase and the loop after it do not compare against a
            // string inside the vector being changed.
            const std::string modId = at->modId;
            std::erase_if(entries, [&](const WeekInfo& e) { return e.modId == modId && !e.isMainWeek; });
            for (WeekInfo& e : entries) {
                if (e.modId == modId) e.isExpand = false;
            }
            UpdateListModUI();
        }
    }
    if (WeekSelect* select = WeekSelect::ins()) select->SelectWeek(week);
}

// Keys are compared in lower case, so a change of case alone does nothing. An empty key brings
// back the mod entries, all folded.
void ModListUI::OnSearchValueChanged(const std::string& text) {
    const std::string key = engine::ToLowerAscii(text);
    if (key == lastSearchKey) return;
    lastSearchKey = key;
    if (key.empty()) {
        BuildModEntries();
    } else {
        entries.clear();
        if (const LevelController* level = LevelController::ins()) {
            for (const Song& song : level->listSong) {
                const bool match = Contains(song.songName, key) || Contains(song.singer, key) || Contains(song.id, key) ||
                                   Contains(song.modName, key) || Contains(song.modId, key);
                // Several matching songs of one week give a single entry; the first match supplies
                // the icon, and its singer takes the place of the week name.
                if (!match || ShowsWeekId(song.weekId)) continue;
                WeekInfo entry = EntryOf(song.week, song.weekId, song.singer, song.modId, song.modName, song.opCharacterIcon);
                entry.canExpand = false;
                entry.isExpand = false;
                entry.isMainWeek = true;
                entries.push_back(std::move(entry));
            }
        }
        std::stable_sort(entries.begin(), entries.end(), [](const WeekInfo& a, const WeekInfo& b) { return a.week < b.week; });
    }
    UpdateListModUI();
}

void ModListUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("weekItemTemplate", weekItemTemplate);
    r.Field("weekContainer", weekContainer);
    r.Field("scrollRect", scrollRect);
    r.Field("searchInputField", searchInputField);
}

}  // namespace starcue
