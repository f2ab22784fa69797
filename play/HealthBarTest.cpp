// The shared health bar: what each change does to the health, the one death notice per fall
// to zero, the maximum of a play, and the icons by balance.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "play/HealthBar.h"
#include "play/PlayPorts.h"
#include "songs/MapData.h"
#include "stage/Character.h"

namespace starcue {
namespace {

// Gives the tests ready-made bars whose death notices are counted, so a test can check the number
// of notices as well as the health.
class HealthBarTest : public testing::FoundationTest {
protected:
    // Writes currentHealth directly, so a bar starts at exactly the given value. The listener
    // comes last and counts what the test does afterwards.
    HealthBar* Bar(float health, float maximum = 30.f) {
        auto* bar = engine::GameObject::Create("HealthBar")->AddComponent<HealthBar>();
        bar->MAX_HEALTH = maximum;
        bar->currentHealth = health;
        bar->onDie.AddListener([this] { ++deaths; });
        return bar;
    }
    // Shared by the bars of one test. GoogleTest builds a new fixture for each test, so the count
    // starts at 0.
    int deaths = 0;
};

// In the table 12 - 5 = 7 would pass the floor of 10, so 10 is left; 12 - (-3) rises to 15; and 29
// + 3 is cut to 30.
TEST_F(HealthBarTest, ChangesKeepHealthInsideItsBoundsAndTheFloor) {
    struct Case {
        const char* name;
        float health;
        float amount;
        int floor;
        float after;
    };
    const Case cases[] = {
        {"a hit of 5 stops at the floor of 10", 12.f, 5.f, 10, 10.f},
        {"below the floor already: it stays", 8.f, 5.f, 10, 8.f},
        {"a negative amount heals", 12.f, -3.f, 10, 15.f},
        {"healing stops at the maximum", 29.f, -3.f, 0, 30.f},
        {"a miss with no floor", 3.5f, 1.f, 0, 2.5f},
    };
    for (const Case& c : cases) {
        // A new bar for each case, so no result carries over to the next.
        HealthBar* bar = Bar(c.health);
        bar->Decrease(c.amount, c.floor);
        EXPECT_FLOAT_EQ(bar->currentHealth, c.after) << c.name;
    }
    // The other two ways to change the health keep the same bounds: 29 + 3 ends at 30, and a set
    // value of -4 ends at 0.
    HealthBar* bar = Bar(29.f);
    bar->Increase(3);
    EXPECT_FLOAT_EQ(bar->currentHealth, 30.f);
    bar->SetPlayerHealth(-4.f);
    EXPECT_FLOAT_EQ(bar->currentHealth, 0.f);
}

// The sequence is 2 to 0 (one notice), two more hits at 0 (none), back to 15, then 15 to 0 (the
// second notice).
TEST_F(HealthBarTest, TheDeathNoticeComesOncePerFallToZero) {
    HealthBar* bar = Bar(2.f);
    bar->Decrease(5.f);
    EXPECT_FLOAT_EQ(bar->currentHealth, 0.f) << "below zero is zero";
    EXPECT_EQ(deaths, 1);
    bar->Decrease(1.f);
    // Repeats the hit with an explicit floor of 0, so that calls with and without a floor are both
    // covered at zero health.
    bar->Decrease(1.f, 0);
    EXPECT_EQ(deaths, 1) << "further losses at zero are no new death";
    bar->SetPlayerHealth(15.f);  // a revival
    bar->Decrease(15.f, 0);
    EXPECT_EQ(deaths, 2) << "a new fall to zero after a revival";
}

// Reset chooses the maximum and sets the health to half of it, so the four cases start at 15, 30,
// 20 and 25.
TEST_F(HealthBarTest, APlayStartsAtHalfOfItsMaximum) {
    struct Boost final : IActiveBoosts {
        float GetSpeedRate() override { return 1.f; }
        float GetHealthRate() override { return 2.f; }
        bool IsGhostTapBoost() override { return false; }
        bool TakeLuckyStarBoost() override { return false; }
        void Reset() override {}
    } boost;
    struct Case {
        const char* name;
        float controllerMaximum;
        int stageMaximum;
        bool boosted;
        float maximum;
    };
    // A 0 stands for a maximum that is not set. With both set, the controller's 50 wins over the
    // stage's 40; with neither, 30 is used, and the health rate of 2 makes it 60.
    const Case cases[] = {
        {"the default maximum", 0.f, 0, false, 30.f},
        {"with the health boost", 0.f, 0, true, 60.f},
        {"the stage's own maximum", 0.f, 40, false, 40.f},
        {"the difficulty's maximum first", 50.f, 40, false, 50.f},
    };
    for (const Case& c : cases) {
        if (c.boosted) ServicePort<IActiveBoosts>::Provide([&] { return &boost; });
        auto* scene = engine::GameObject::Create("scene");
        auto* play = scene->AddComponent<GameController>();
        play->maxHealth = c.controllerMaximum;
        scene->AddComponent<GameStatic>()->gameController = play;
        auto* map = engine::GameObject::Create("stage")->AddComponent<MapData>();
        map->maxHealth = c.stageMaximum;
        // Starts at 0 health, so a half-full bar can only come from Reset.
        HealthBar* bar = Bar(0.f);
        bar->Reset(map);
        EXPECT_FLOAT_EQ(bar->MAX_HEALTH, c.maximum) << c.name;
        EXPECT_FLOAT_EQ(bar->currentHealth, c.maximum / 2.f) << c.name;
        // Withdraws the provider before the next case, which expects no boost. The provider also
        // returns the address of a local object, so it must not outlast this test.
        ServicePort<IActiveBoosts>::Clear();
    }
}

// With a maximum of 40 the limits are 10 and 30. The limits themselves already show the outer
// state; 11 and 29 show that the plain icons begin right beside them.
TEST_F(HealthBarTest, TheIconsShowWhoIsWinningFromAQuarterOfTheBarOn) {
    auto* scene = engine::GameObject::Create("scene");
    auto* play = scene->AddComponent<GameController>();
    scene->AddComponent<GameStatic>()->gameController = play;
    auto* map = engine::GameObject::Create("stage")->AddComponent<MapData>();
    play->mapData = map;
    // Each call makes a new sprite, so comparing pointers is enough to tell the icons apart.
    auto picture = [] { return engine::Sprite::FromTexture(engine::Texture::Create(2, 2, engine::Color::white())); };
    auto singer = [&](const char* name) {
        auto* c = engine::GameObject::Create(name, map->transform())->AddComponent<Character>();
        c->icon = picture();
        c->iconDie = picture();
        c->iconFull = picture();
        return c;
    };
    Character* mine = singer("Boyfriend");
    Character* theirs = singer("Opponent");
    map->myPlayer = mine;
    map->opPlayer = theirs;
    HealthBar* bar = Bar(15.f, 40.f);
    bar->myIcon = engine::GameObject::Create("my")->AddComponent<engine::Image>();
    bar->opIcon = engine::GameObject::Create("op")->AddComponent<engine::Image>();
    struct Case {
        float health;
        // Pointers to members name the expected picture, so one row can describe both singers.
        std::shared_ptr<engine::Sprite> Character::*mineShows;
        std::shared_ptr<engine::Sprite> Character::*theirsShow;
    };
    const Case cases[] = {
        {10.f, &Character::iconDie, &Character::iconFull},  // exactly a quarter
        {11.f, &Character::icon, &Character::icon},
        {29.f, &Character::icon, &Character::icon},
        {30.f, &Character::iconFull, &Character::iconDie},  // exactly three quarters
    };
    // One bar runs through the cases from low to high, so the icons must also change back from an
    // earlier state.
    for (const Case& c : cases) {
        bar->SetPlayerHealth(c.health);
        EXPECT_EQ(bar->myIcon->sprite, mine->*c.mineShows) << c.health;
        EXPECT_EQ(bar->opIcon->sprite, theirs->*c.theirsShow) << c.health;
    }
}

}  // namespace
}  // namespace starcue
