// The free-play screen's tab bar, built from the catalogue when it starts, and the small option
// selector of the same kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "menus/CustomSelectOptionUI.h"
#include "menus/FreePlayTabHeaderController.h"
#include "menus/ListSongController.h"
#include "menus/MenusTestSupport.h"
#include "menus/ModeSelectController.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Opens the real mode select screen, invokes one of its buttons by method name and reads the
// resulting tab bar. Tests may change the catalogue member until they call OpenBar, which writes
// it out.
class FreePlayTabsTest : public testing::MenusTest {
protected:
    // Weeks 0 to 2; weeks 0 and 1 belong to one mod, week 2 to another.
    void SetUp() override {
        MenusTest::SetUp();
        Song a = MakeSong("a", 1, "w1"), b = MakeSong("b", 2, "w2"), c = MakeSong("c", 3, "w3");
        a.modId = b.modId = "pack";
        // The two songs of one mod have different singers, so a tab's label tells which of them it
        // was taken from.
        a.singer = "First of pack";
        b.singer = "Second of pack";
        c.modId = "other";
        c.singer = "Other";
        catalogue = testing::MakeCatalogue({a, b, c});
    }
    FreePlayTabHeaderController* OpenBar(const char* button, const char* panel, const std::function<void()>& beforeOpening = {}) {
        WriteCatalogue("SongData", catalogue);
        OpenModeSelect();
        // The hook runs once the mode select screen is open but before the panel is, so a test can
        // set unlocks that the bar will see when it is built.
        if (beforeOpening) beforeOpening();
        InvokeMethod(Find<ModeSelectController>(), button);
        engine::Engine::RunFrames(3);
        return engine::GameObject::Find(panel)->GetComponentInChildren<FreePlayTabHeaderController>();
    }
    // The bar's children left to right: each tab's label, and "search" for the search box.
    static std::vector<std::string> Bar(const FreePlayTabHeaderController* bar) {
        std::vector<std::string> items;
        for (int i = 0; i < bar->transform()->childCount(); ++i) {
            engine::GameObject* child = bar->transform()->GetChild(i)->gameObject();
            // Hidden children and destroyed ones still attached to the bar are skipped, so the
            // result is what a player would see.
            if (!child->activeSelf() || !child->IsAlive()) continue;
            auto* tab = child->GetComponent<FreePlayTabHeader>();
            items.push_back(tab ? tab->text->text : "search");
        }
        return items;
    }

    SongData catalogue;
};

TEST_F(FreePlayTabsTest, TheBarHasAllNewFavouriteOneTabPerModAndTheSearchBoxLast) {
    // Listing one new song is what makes the NEW tab appear. Three songs still give just two mod
    // tabs, because a and b share a mod.
    catalogue.listNewSongsID = {"c"};
    FreePlayTabHeaderController* bar = OpenBar("OnClickFreePlay", "FreePlay");
    EXPECT_EQ(Bar(bar), (std::vector<std::string>{"ALL", "NEW", "Favorite", "First of pack", "Other", "search"}));
    ASSERT_FALSE(bar->tabs.empty());
    EXPECT_TRUE(bar->tabs.front()->active) << "ALL is on";
    for (size_t i = 1; i < bar->tabs.size(); ++i) EXPECT_FALSE(bar->tabs[i]->active) << i;
}

TEST_F(FreePlayTabsTest, ACatalogueWithoutNewSongsHasNoNewTab) {
    EXPECT_EQ(Bar(OpenBar("OnClickFreePlay", "FreePlay")), (std::vector<std::string>{"ALL", "Favorite", "First of pack", "Other", "search"}));
}

TEST_F(FreePlayTabsTest, ThePracticeBarOffersOnlyModsWithAWeekUnlockedInTheStory) {
    Keep<int> practice(GameConfig::PRACTICE_MODE_ENABLE, 1);
    // Of the pack only its second week is unlocked; "other" stays locked.
    const auto weeks = [] {
        // w1 is locked explicitly and w2 unlocked, so the pack qualifies through its second song
        // alone. Its tab then takes that song's singer, Second of pack, where the free-play bar
        // shows First of pack.
        PrefsStore::SetWeekUnlocked(GameMode::StoryMode, "w1", 0);
        PrefsStore::SetWeekUnlocked(GameMode::StoryMode, "w2", 1);
    };
    EXPECT_EQ(Bar(OpenBar("OnClickPracticeFreePlay", "PracticeFreePlay", weeks)),
              (std::vector<std::string>{"ALL", "Favorite", "Second of pack", "search"}));
}

TEST_F(FreePlayTabsTest, TabsAreRadioButtonsAndTheActiveOneReloadsWhenTappedAgain) {
    FreePlayTabHeaderController* bar = OpenBar("OnClickFreePlay", "FreePlay");
    auto* list = engine::GameObject::Find("FreePlay")->GetComponentInChildren<ListSongController>();
    // A mod's tab object is named Mod: followed by the mod id, and other holds only song c.
    Press("Mod:other");
    EXPECT_EQ(list->currentTab, ListSongController::MOD_SONGS);
    ASSERT_EQ(list->listSongs.size(), 1u);
    EXPECT_EQ(list->listSongs.front().id, "c");
    // Counting the active tabs proves that ALL, which was on at the start, went off when the mod
    // tab came on.
    int active = 0;
    for (const auto& tab : bar->tabs) active += tab->active ? 1 : 0;
    EXPECT_EQ(active, 1);
    // Emptying the list by hand makes a reload visible: had the second tap been ignored, the size
    // would still be 0.
    list->listSongs.clear();
    Press("Mod:other");
    EXPECT_EQ(list->listSongs.size(), 1u) << "loaded again";
    EXPECT_TRUE(engine::GameObject::Find("Mod:other")->GetComponent<FreePlayTabHeader>()->active) << "still on";
}

TEST(CustomSelectOptionUITest, AnOptionSelectorWrapsOnlyWhenCircularAndHidesTheArrowsAtItsEnds) {
    // This test has no fixture, so it starts the engine itself and has to shut it down at the end.
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    for (bool circular : {false, true}) {
        auto* root = engine::GameObject::Create("Selector");
        // The root stays inactive while options, arrows and the loop flag are filled in, so that
        // the selector comes to life with its setup complete.
        root->SetActive(false);
        auto* selector = root->AddComponent<CustomSelectOptionUI>();
        for (int i = 0; i < 3; ++i) selector->optionObjs.emplace_back(engine::GameObject::Create("Option" + std::to_string(i), root->transform()));
        selector->btnNext = engine::GameObject::Create("Next", root->transform())->AddComponent<engine::Button>();
        selector->btnPrevious = engine::GameObject::Create("Previous", root->transform())->AddComponent<engine::Button>();
        selector->isCircleLoop = circular;
        std::vector<int> moves;
        selector->onNextAction = [&](int index) { moves.push_back(index); };
        root->SetActive(true);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(selector->GetCurrentSelection(), 0);
        EXPECT_EQ(selector->btnPrevious->gameObject()->activeSelf(), circular) << "no way back from the first unless circular";
        // Three presses from option 0 go 1, 2, 0 when circular. Otherwise they go 1, 2 and stop,
        // and the third press reports no move to onNextAction.
        for (int i = 0; i < 3; ++i) selector->btnNext->Press();
        EXPECT_EQ(selector->GetCurrentSelection(), circular ? 0 : 2) << circular;
        EXPECT_EQ(moves, circular ? (std::vector<int>{1, 2, 0}) : (std::vector<int>{1, 2})) << "the last Next is ignored";
        if (!circular) {
            EXPECT_FALSE(selector->btnNext->gameObject()->activeSelf());
        }
        EXPECT_TRUE(selector->optionObjs[static_cast<size_t>(selector->GetCurrentSelection())]->activeSelf());
        // Option 1 was passed on the way in both runs, so finding it hidden shows that leaving an
        // option switches it off.
        EXPECT_FALSE(selector->optionObjs[1]->activeSelf());
    }
    engine::Engine::Shutdown();
}

}  // namespace
}  // namespace starcue
