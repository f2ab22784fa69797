// The week map beside the week select: nodes and their marks, straight and bent lines from the
// week graph, only the current week's lines shown, the scroll position, a tap selecting a week,
// and the clear and unlock animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "menus/LinePathUI.h"
#include "menus/MenusTestSupport.h"
#include "menus/ModeSelectController.h"
#include "menus/WeekProgressionUI.h"
#include "menus/WeekSelect.h"

namespace starcue {
namespace {

using testing::MakeSong;

// Each test must write its catalogue with Weeks before it calls OpenMap, because the nodes and
// lines are built while the story panel opens. The helpers below read the map through its nodes,
// so a test names a week by its number and not by its place in weekItems.
class WeekMapTest : public testing::MenusTest {
protected:
    // Weeks 0 to count-1 ("w1".."wN"), one song each, and the week graph given.
    void Weeks(int count, std::vector<WeekRelationship> graph = {}) {
        // MakeSong is given numbers from 1 while the map counts weeks from 0, so "w1" is week 0
        // and "w3" is week 2. The expectations below use the number from 0 and the graphs use the
        // ids.
        std::vector<Song> songs;
        for (int i = 1; i <= count; ++i) songs.push_back(MakeSong("s" + std::to_string(i), i, "w" + std::to_string(i)));
        SongData data = testing::MakeCatalogue(songs);
        data.weeksRelationships = std::move(graph);
        WriteCatalogue("SongData", data);
    }
    // The weeks a line leads to and the weeks a clear can unlock are separate lists. A graph that
    // is only drawn can leave `unlocks` empty; the unlock animation test fills both.
    static WeekRelationship Edge(const std::string& from, std::vector<std::string> to, std::vector<std::string> unlocks = {}) {
        WeekRelationship relation;
        relation.weekId = from;
        relation.nextWeeksId = std::move(to);
        relation.nextWeeksIdCanUnlock = std::move(unlocks);
        return relation;
    }
    WeekProgressionUI* OpenMap() {
        OpenModeSelect();
        Find<ModeSelectController>()->OnClickStoryMode();
        engine::Engine::RunFrames(4);  // the nodes, then the lines a frame later
        return WeekProgressionUI::ins();
    }
    // Returns null when no node has that week. The callers use the result unchecked, so a test may
    // ask just for weeks it has put in the catalogue.
    static WeekProgressionItem* Node(WeekProgressionUI* map, int week) {
        for (const auto& item : map->weekItems) {
            if (item->week == week) return item.get();
        }
        return nullptr;
    }
    // The point count tells whether a line was drawn: 0 for an unused slot, 2 for a straight line,
    // 4 for a bent one.
    static int Points(WeekProgressionUI* map, int week, int slot) {
        return Node(map, week)->linePaths[static_cast<size_t>(slot)]->pointCount();
    }
    // Looks at slot 0 alone. The line's object can be active with no points in it, so this tells
    // whether the lines are switched on, not whether one was drawn.
    static bool LinesShown(WeekProgressionUI* map, int week) { return Node(map, week)->linePaths[0]->gameObject()->activeSelf(); }
};

// No graph is given here, and the weeks are still expected to form a chain. Week 1 has two points
// in its line although that line is hidden: drawing and showing are checked as separate things.
TEST_F(WeekMapTest, AChainDrawsStraightLinesAndOnlyTheCurrentWeeksLinesShow) {
    Weeks(3);
    WeekProgressionUI* map = OpenMap();
    ASSERT_EQ(map->weekItems.size(), 3u);
    EXPECT_EQ(Points(map, 0, 0), 2);
    EXPECT_EQ(Points(map, 1, 0), 2);
    EXPECT_EQ(Points(map, 2, 0), 0) << "the last week draws none";
    EXPECT_EQ(Points(map, 0, 1), 0);
    EXPECT_TRUE(LinesShown(map, 0));
    EXPECT_FALSE(LinesShown(map, 1));
    EXPECT_TRUE(Node(map, 0)->border->activeSelf());
    EXPECT_FLOAT_EQ(Node(map, 0)->container->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(Node(map, 1)->container->localScale().x, 1.f);
    EXPECT_EQ(Node(map, 0)->linePaths[0]->color(), WeekProgressionItem::kLockedLine) << "week 1 is locked";
}

// "w2" is week 1 and its first next week, "w4", is week 3. That is two weeks ahead, so slot 0 is
// skipped and the two targets take slots 1 and 2, both bent.
TEST_F(WeekMapTest, AFirstNextWeekFurtherAheadBendsEveryLineAndLeavesTheStraightSlotEmpty) {
    Weeks(5, {Edge("w1", {"w2"}), Edge("w2", {"w4", "w5"}), Edge("w3", {}), Edge("w4", {}), Edge("w5", {})});
    WeekProgressionUI* map = OpenMap();
    EXPECT_EQ(Points(map, 1, 0), 0);
    EXPECT_EQ(Points(map, 1, 1), 4) << "centre, own bend, next bend, next centre";
    EXPECT_EQ(Points(map, 1, 2), 4);
    EXPECT_EQ(Points(map, 2, 0), 0) << "week 2 leads nowhere";
}

TEST_F(WeekMapTest, ALineToAWeekWithoutANodeIsLeftOutAndTheRestIsDrawn) {
    Weeks(2, {Edge("w1", {"w2", "nowhere"}), Edge("w2", {})});
    engine::LogCapture log;
    WeekProgressionUI* map = OpenMap();
    int lines = 0;
    // Counts the filled slots instead of naming one, so the test does not depend on which slot the
    // remaining line takes.
    for (int slot = 0; slot < 3; ++slot) lines += Points(map, 0, slot) > 0 ? 1 : 0;
    EXPECT_EQ(lines, 1) << "the line to week 1 only";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nowhere"));
}

TEST_F(WeekMapTest, TheMapScrollsToTheCurrentWeeksShareOfTheLastWeek) {
    struct Case {
        int week, maxWeek;
        float position;
    };
    // 3 of 6 gives 0.5, and 8 of 6 is capped at 1. With 0 of 0 there is nothing to divide by, so
    // the position is 1.
    for (const Case c : {Case{3, 6, 0.5f}, Case{8, 6, 1.f}, Case{0, 6, 0.f}, Case{0, 0, 1.f}}) {
        EXPECT_FLOAT_EQ(WeekProgressionUI::ScrollPositionOf(c.week, c.maxWeek), c.position) << c.week << " of " << c.maxWeek;
    }
    // Seven weeks make week 6 the last one, so week 3 lies at 3 / 6 = 0.5.
    Weeks(7);
    WeekProgressionUI* map = OpenMap();
    map->ScrollToWeek(3, 0.f);
    engine::Engine::RunFrames(2);
    EXPECT_NEAR(map->scrollRect->horizontalNormalizedPosition(), 0.5f, 0.01f);
    EXPECT_TRUE(Node(map, 3)->border->activeSelf());
    EXPECT_FALSE(Node(map, 0)->border->activeSelf());
}

TEST_F(WeekMapTest, TheMarksFollowTheStoredFlagsEachOnItsOwn) {
    Weeks(3);
    // The flag belongs to "w2", which is week 1, and is stored before the map opens so that the
    // node is built with it. The lock and the clear mark are then both opaque: neither hides the
    // other.
    PrefsStore::SetWeekComplete(GameMode::StoryMode, "w2", 1);  // cleared but locked, as the developer panel can leave it
    WeekProgressionUI* map = OpenMap();
    EXPECT_FLOAT_EQ(Node(map, 0)->lockIcon->color.a, 0.f);
    EXPECT_FLOAT_EQ(Node(map, 0)->clearIcon->color.a, 0.f);
    EXPECT_FLOAT_EQ(Node(map, 1)->lockIcon->color.a, 1.f);
    EXPECT_FLOAT_EQ(Node(map, 1)->clearIcon->color.a, 1.f);
}

TEST_F(WeekMapTest, TappingANodeShowsItsWeekInTheWeekSelect) {
    Weeks(3);
    WeekProgressionUI* map = OpenMap();
    // No frame is run after the press, so the week, its title and the frame round the node must
    // all have changed within the call.
    Node(map, 2)->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(LevelController::ins()->currentWeek, 2);
    EXPECT_EQ(WeekSelect::ins()->currentWeek->text, "SINGER W3");
    EXPECT_TRUE(Node(map, 2)->border->activeSelf()) << "the map follows the week shown";
}

TEST_F(WeekMapTest, ClearingAWeekFadesItsLockOutItsClearInAndOpensTheNextWeeksLine) {
    Weeks(4, {Edge("w1", {"w2"}, {"w2"}), Edge("w2", {"w3"}, {"w3"}), Edge("w3", {"w4"}, {"w4"}), Edge("w4", {})});
    WeekProgressionUI* map = OpenMap();
    // Setting currentWeek directly bypasses WeekSelect, which would otherwise scroll the map, so
    // the test scrolls it by hand. PlayAnimUnlockNextWeek takes no week number, hence the order:
    // week first, then the animation.
    LevelController::ins()->currentWeek = 2;
    map->ScrollToWeek(2, 0.f);
    map->PlayAnimUnlockNextWeek();
    engine::Engine::RunFor(1.0);
    EXPECT_FLOAT_EQ(Node(map, 2)->lockIcon->color.a, 0.f);
    EXPECT_FLOAT_EQ(Node(map, 2)->clearIcon->color.a, 1.f);
    EXPECT_FLOAT_EQ(Node(map, 3)->lockIcon->color.a, 0.f);
    // The enlargement has moved on from week 2 to week 3, the week just unlocked.
    EXPECT_FLOAT_EQ(Node(map, 3)->container->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(Node(map, 2)->container->localScale().x, 1.f);
    EXPECT_EQ(Node(map, 2)->linePaths[0]->color(), WeekProgressionItem::kUnlockedLine);

    map->PlayAnimClearWeek(1);
    // Checked part way, at 0.2 s, while the icon is large, and again at 0.6 s, when it must be
    // back to 1. This scale is the icon's own, apart from the container scale that marks the
    // current week.
    engine::Engine::RunFor(0.2);
    EXPECT_GT(Node(map, 1)->weekIcon->transform()->localScale().x, 1.2f) << "the icon pops";
    engine::Engine::RunFor(0.4);
    EXPECT_FLOAT_EQ(Node(map, 1)->weekIcon->transform()->localScale().x, 1.f);
}

}  // namespace
}  // namespace starcue
