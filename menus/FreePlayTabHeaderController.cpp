/*
 * Builds the tab bar when the component starts and turns tab clicks into song-list loads.
 * BuildTabs copies the templates through AddTab, which ties each copy to one of the On...Tab
 * handlers, and GetModWeeks supplies the weeks behind the mod tabs. A click marks its tab active
 * and asks listSongController for the matching list. A template or reference that is not set
 * leaves out its part of the bar or the load. The practice bar changes just the OffersWeek filter.
 */
#include "menus/FreePlayTabHeaderController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/CommonUtils.h"
#include "foundation/PrefsStore.h"
#include "foundation/UIObjectUtils.h"
#include "menus/ListSongController.h"
#include "play/LevelController.h"

namespace starcue {

// --- tabs ---------------------------------------------------------------------------------------------

void FreePlayTabHeader::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    // The height is refitted even when no sprite is given, so a tab that keeps its template's
    // picture is sized as well.
    if (!icon) return;
    if (sprite) icon->sprite = sprite;
    UIObjectUtils::FitImageHeight(icon.get());
}

void FreePlayTabHeader::Reflect(engine::Reflector& r) {
    TabHeader::Reflect(r);
    r.Field("icon", icon);
    r.Field("week", week);
    r.Field("modId", modId);
}

// Copies the template under this bar and wires its button to the given handler. It returns null
// when no copy could be made, which callers have to expect.
FreePlayTabHeader* FreePlayTabHeaderController::AddTab(const FreePlayTabHeader& tabTemplate, const std::string& label,
                                                       void (FreePlayTabHeaderController::*onClick)(FreePlayTabHeader*)) {
    auto* tab = engine::Instantiate(tabTemplate, transform(), false);
    if (!tab) return nullptr;
    tab->gameObject()->name = tabTemplate.gameObject()->name;
    tab->transform()->SetLocalScale({1, 1, 1});
    tab->gameObject()->SetActive(true);
    tab->controller = this;
    if (tab->text) tab->text->text = label;  // tab names are shown as they are, not translated
    if (auto* button = tab->gameObject()->GetComponent<engine::Button>()) {
        // The listener outlives this call, so it holds references to the bar and the tab and tests
        // both: a click that arrives after either is gone does nothing.
        engine::Ref<FreePlayTabHeaderController> self(this);
        engine::Ref<FreePlayTabHeader> clicked(tab);
        button->onClick.AddListener([self, clicked, onClick] {
            if (self && clicked) (self.get()->*onClick)(clicked.get());
        });
    }
    return tab;
}

void FreePlayTabHeaderController::BuildTabs() {
    std::vector<engine::Ref<TabHeader>> built;
    // Collects a tab in display order, leaves out failed copies and hands the pointer back so that
    // the caller can go on setting it up.
    auto add = [&](FreePlayTabHeader* tab) {
        if (tab) built.emplace_back(tab);
        return tab;
    };
    const LevelController* level = LevelController::ins();
    if (tabAllTemplate) {
        if (FreePlayTabHeader* all = add(AddTab(*tabAllTemplate, "ALL", &FreePlayTabHeaderController::OnAllTab))) all->SetIcon(nullptr);
    }
    // The level, its song data and a non-empty list of new songs are all needed here; without them
    // the bar goes straight from ALL to Favorite.
    if (tabNewTemplate && level && level->songData && !level->songData->listNewSongsID.empty()) {
        add(AddTab(*tabNewTemplate, "NEW", &FreePlayTabHeaderController::OnNewTab));
    }
    if (tabFavoriteTemplate) add(AddTab(*tabFavoriteTemplate, "Favorite", &FreePlayTabHeaderController::OnFavoriteTab));
    if (tabHeaderTemplate) {
        for (const WeekInfo& week : GetModWeeks()) {
            FreePlayTabHeader* tab = add(AddTab(*tabHeaderTemplate, week.weekName, &FreePlayTabHeaderController::OnModTab));
            if (!tab) continue;
            // The object name carries the mod, for example "Mod:abc" for the mod id "abc", so
            // copies of the one template can be told apart.
            tab->gameObject()->name = "Mod:" + week.modId;
            tab->SetIcon(week.iconOP);
            tab->week = week.week;
            // OnModTab loads the list by this id, so it has to be set before the tab can be
            // clicked.
            tab->modId = week.modId;
        }
    }
    // The search box is an existing object that is moved into the bar. This comes after the tabs
    // are added, so that as last sibling it stands behind them all.
    if (gSearchBox) {
        CommonUtils::SetParentResetScale(gSearchBox->transform(), transform());
        gSearchBox->transform()->SetAsLastSibling();
    }
    // The finished list replaces the old one before the tabs are reset, and then the first one is
    // switched on. This marks the tab without calling its click handler.
    tabs = std::move(built);
    DisableAllTab();
    if (!tabs.empty() && tabs.front()) tabs.front()->setActive(true);
}

std::vector<WeekInfo> FreePlayTabHeaderController::GetModWeeks() const {
    std::vector<WeekInfo> weeks;
    const LevelController* level = LevelController::ins();
    if (!level) return weeks;
    for (const WeekInfo& info : level->weeksInfo) {
        // The filter runs before the duplicate check, so a mod is represented by its first offered
        // week. If week 1 of a mod is refused and week 2 is offered, the tab takes its label, icon
        // and number from week 2.
        if (!OffersWeek(info)) continue;
        const bool known = std::any_of(weeks.begin(), weeks.end(), [&](const WeekInfo& w) { return w.modId == info.modId; });
        if (known) continue;
        // The flags are changed on a copy; the entries of weeksInfo keep their own expand and
        // main-week state.
        WeekInfo copy = info;
        copy.canExpand = false;
        copy.isExpand = false;
        copy.isMainWeek = true;
        weeks.push_back(std::move(copy));
    }
    return weeks;
}

// The question is put for story mode, not for the practice mode the bar belongs to: progress in
// the story opens a mod here.
bool PracticeFreePlayTabHeaderController::OffersWeek(const WeekInfo& week) const {
    return PrefsStore::IsWeekUnlocked(GameMode::StoryMode, week.weekId);
}

// The handlers use the tab without a null check, because the click listener has already tested it.
void FreePlayTabHeaderController::OnAllTab(FreePlayTabHeader* tab) {
    tab->setActive(true);
    if (listSongController) listSongController->loadListSong(ListSongController::ALL_SONGS, true);
}

void FreePlayTabHeaderController::OnNewTab(FreePlayTabHeader* tab) {
    tab->setActive(true);
    if (listSongController) listSongController->loadListSong(ListSongController::NEWS_SONGS, true);
}

void FreePlayTabHeaderController::OnFavoriteTab(FreePlayTabHeader* tab) {
    tab->setActive(true);
    if (listSongController) listSongController->loadListSong(ListSongController::FAVOURITE_SONGS, true);
}

void FreePlayTabHeaderController::OnModTab(FreePlayTabHeader* tab) {
    tab->setActive(true);
    if (listSongController) listSongController->LoadListSongMod(tab->modId);
}

void FreePlayTabHeaderController::Reflect(engine::Reflector& r) {
    TabController::Reflect(r);
    r.Field("tabAllTemplate", tabAllTemplate);
    r.Field("tabNewTemplate", tabNewTemplate);
    r.Field("tabFavoriteTemplate", tabFavoriteTemplate);
    r.Field("tabHeaderTemplate", tabHeaderTemplate);
    r.Field("gSearchBox", gSearchBox);
    r.Field("listSongController", listSongController);
}

}  // namespace starcue
