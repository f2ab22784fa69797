/*
 * Drives the mod list through its public calls and button clicks and checks which views it shows.
 * The fixture builds a level controller with six weeks in three mods and one song per week, plus a
 * list object that stays inactive until a test calls Open. The tests then read the list back
 * through Shown, which turns the active views into strings of week id and name.
 */
#include "content/ModListUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "menus/ModListScroll.h"
#include "menus/WeekProgressionUI.h"
#include "play/LevelController.h"
#include "songs/WeekRelationship.h"

namespace starcue {
namespace {

class ModListUITest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
        // Mod "alpha": weeks 1 to 3; mod "beta": weeks 4 and 5; mod "gamma": week 6.
        const char* mods[] = {"alpha", "alpha", "alpha", "beta", "beta", "gamma"};
        level->weeksInfo.clear();
        level->listSong.clear();
        for (int week = 1; week <= 6; ++week) {
            WeekInfo info;
            info.week = week;
            info.weekId = "w" + std::to_string(week);
            info.weekName = "Week " + std::to_string(week);
            info.modId = mods[week - 1];
            info.modName = std::string("Mod ") + mods[week - 1];
            level->weeksInfo.push_back(info);
            // Odd weeks are sung by Lumi and even ones by Rex, so a search by singer cuts across
            // the mods.
            Song song("song" + std::to_string(week), "", "Tune " + std::to_string(week), week % 2 ? "Lumi" : "Rex", true, false, true, true);
            song.week = week;
            song.weekId = info.weekId;
            song.modId = info.modId;
            song.modName = info.modName;
            level->listSong.push_back(song);
        }
        level->currentWeek = 1;

        engine::GameObject* root = engine::GameObject::Create("Mods");
        // Kept inactive so that OnEnable does not fill the list before the template and container
        // below are set.
        root->SetActive(false);
        list = root->AddComponent<ModListUI>();
        engine::GameObject* item = engine::GameObject::Create("week item");
        item->AddComponent<engine::Button>();
        auto* view = item->AddComponent<WeekProgressionItem>();
        view->weekName = engine::GameObject::Create("name", item->transform())->AddComponent<engine::Text>();
        view->container = item->transform();
        // The template itself must not appear; UpdateListModUI activates the copies it shows.
        item->SetActive(false);
        list->weekItemTemplate = view;
        list->weekContainer = engine::GameObject::Create("content", root->transform())->transform();
    }

    void Open() {
        list->gameObject()->SetActive(true);
        // The lines are drawn from a delayed coroutine, which needs frames to run.
        engine::Engine::RunFrames(2);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& item : list->weekItems) {
            // Views left over in the pool are inactive and do not count. An empty name adds no
            // trailing space, so an expanded week reads "w5".
            if (item && item->gameObject()->activeSelf()) shown.push_back(item->weekId + (item->weekName->text.empty() ? "" : " " + item->weekName->text));
        }
        return shown;
    }
    void Click(int week) {
        for (const auto& item : list->weekItems) {
            if (item && item->gameObject()->activeSelf() && item->week == week) item->GetComponent<engine::Button>()->onClick.Invoke();
        }
    }

    LevelController* level = nullptr;
    ModListUI* list = nullptr;
};

TEST_F(ModListUITest, TheSelectedEntryScrollsThroughTheMiddleOfTheListOnly) {
    struct Case {
        int index, entries;
        float position;
    };
    // 3/20 = 0.15 and 16/20 = 0.8 are the first and last positions that follow the index; 2 and 17
    // snap to the ends, and the empty list must not divide by zero.
    for (const Case c : {Case{2, 20, 0.f}, Case{3, 20, 0.15f}, Case{16, 20, 0.8f}, Case{17, 20, 1.f}, Case{0, 0, 1.f}}) {
        EXPECT_FLOAT_EQ(ModListUI::ScrollPositionOf(c.index, c.entries), c.position) << c.index << " of " << c.entries;
    }
}

TEST_F(ModListUITest, OneEntryPerModThatExpandsOnItsFirstClickAndCollapsesOnlyOnceCurrent) {
    Open();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w1 Week 1", "w4 Week 4", "w6 Week 6"})) << "each mod's first week";

    Click(4);  // not the current week: it expands all the same
    // Week 5 comes in right behind its mod's main week, without a name because expansion leaves
    // that blank.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w1 Week 1", "w4 Week 4", "w5", "w6 Week 6"}));
    // The level controller still says week 1, and a list update takes currentWeek from it, so week
    // 4 is not current here.
    Click(4);
    EXPECT_EQ(Shown().size(), 4u) << "the expanded entry is not the current week yet";

    IModListScroll::ScrollTo(4, 0.f);  // as the week select does when it selects week 4
    EXPECT_EQ(list->currentWeek, 4);
    Click(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w1 Week 1", "w4 Week 4", "w6 Week 6"}));
    // Folding back to three entries hides the fourth view instead of destroying it.
    EXPECT_EQ(list->weekItems.size(), 4u) << "views are kept for reuse";
    EXPECT_EQ(level->weeksInfo.size(), 6u) << "the game's weeks are untouched";
}

TEST_F(ModListUITest, SearchListsTheMatchingSongsWeeksInWeekOrderAndEmptyRestoresTheMods) {
    Open();
    list->OnSearchValueChanged("REX");  // the singer of the even weeks, any case
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w2 Rex", "w4 Rex", "w6 Rex"}));
    // Only the mod name "Mod beta" contains this key, which gives weeks 4 and 5 with their singers
    // as names.
    list->OnSearchValueChanged("mod beta");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w4 Rex", "w5 Lumi"}));

    // With no songs left, a repeated search would come up empty, so two views still showing prove
    // the early return.
    level->listSong.clear();
    list->OnSearchValueChanged("mod beta");
    EXPECT_EQ(Shown().size(), 2u) << "the same key again does nothing";
    // The mods are rebuilt from weeksInfo, so the emptied song list does not matter.
    list->OnSearchValueChanged("");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w1 Week 1", "w4 Week 4", "w6 Week 6"}));
}

}  // namespace
}  // namespace starcue
