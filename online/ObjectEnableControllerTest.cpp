/*
 * Checks, through the active state of the object a switch sits on, how remote values, stored
 * copies, accepted values, conditions and GameConfig fields decide whether a mode button shows. A
 * test adds a switch, fills in its remaining fields and runs one frame so that it decides from
 * what is known locally. Where remote values matter, Wake comes first and Pass then delivers a
 * JSON text and runs the frames in which RemoteConfig applies it.
 */
#include "online/ObjectEnableController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayOptions.h"
#include "online/GroupObjectEnableController.h"
#include "foundation/BaseObjectEnableCondition.h"
#include "online/OnlineTestSupport.h"

namespace starcue {
namespace {

class ObjectEnableControllerTest : public testing::OnlineTest {
protected:
    // One test points PlayOptions at a local of its body, which is gone by now, so the pointer is
    // cleared before the base fixture tears down.
    void TearDown() override {
        PlayOptions::SetCurrent(nullptr);
        OnlineTest::TearDown();
    }

    // The name is set only after AddComponent has returned, so the switch's decision counts from
    // the next frame on. Tests set any further fields before running it.
    template <class Switch>
    Switch* Add(FeatureId name) {
        auto* s = engine::GameObject::Create("mode button")->AddComponent<Switch>();
        s->name = name;
        return s;
    }
    // The remote values arrive and the pass that applies them runs.
    void Pass(const std::string& remote) {
        RemoteValuesArrive(remote);
        // RemoteConfig applies the values in its Update; the second frame lets a switch react that
        // updates before it.
        engine::Engine::RunFrames(2);
    }
    static bool Shown(engine::Component* s) { return s->gameObject()->activeSelf(); }
};

TEST_F(ObjectEnableControllerTest, ASwitchFollowsEachPassAndComesBackAfterHiding) {
    NoNetwork();
    Wake();
    auto* button = Add<ObjectEnableController>(FeatureId::NOTE_UP_MODE);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(Shown(button)) << "DEFAULT 1 with no stored or remote value";
    Pass(R"({"ONOTEUP": 0})");
    EXPECT_FALSE(Shown(button));

    // The next start: the stored 0 at first, then a fresh 2.
    Restart();
    // The earlier Pass left its JSON file behind. Without deleting it, this start would find the
    // old remote values instead of only the stored copy.
    NoNetwork();
    Wake();
    auto* again = Add<ObjectEnableController>(FeatureId::NOTE_UP_MODE);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(Shown(again));
    Pass(R"({"ONOTEUP": 2})");
    EXPECT_TRUE(Shown(again)) << "a hidden switch keeps listening";
}

TEST_F(ObjectEnableControllerTest, AGroupSwitchShowsForItsValuesOnly) {
    struct Case {
        const char* remote;
        bool shown;
    };
    // With 1 and 3 accepted, 2 hides the object and 3 shows it. In the last case the key's own 2
    // would hide it, but MULTI_CONFIG replaces it with 1.
    for (const Case& c : {Case{R"({})", true}, {R"({"OTWOCR": 2})", false}, {R"({"OTWOCR": 3})", true},
                          {R"({"MULTI_CONFIG": {"OTWOCR": 1}, "OTWOCR": 2})", true}}) {
        SCOPED_TRACE(c.remote);
        Restart();
        // Restart keeps the store, so the copies of the previous case would otherwise decide the
        // first frame of this one.
        Store().DeleteAll();
        NoNetwork();
        Wake();
        auto* group = Add<GroupObjectEnableController>(FeatureId::TWO_CROONER_MODE);
        group->objectEnableConfigValues = {1, 3};
        engine::Engine::RunFrames(1);
        Pass(c.remote);
        EXPECT_EQ(Shown(group), c.shown);
    }
}

TEST_F(ObjectEnableControllerTest, ConditionsOnTheGameModeCanVeto) {
    PlayOptions state;
    PlayOptions::SetCurrent(&state);
    struct Case {
        std::vector<GameMode> modes;
        bool notInMode;
        GameMode current;
        bool shown;
    };
    // An empty list matches no mode: it hides the button when the mode has to be in the list and
    // shows it when the mode must not be.
    const Case cases[] = {
        {{GameMode::FreePlay, GameMode::StoryMode}, false, GameMode::StoryMode, true},
        {{GameMode::FreePlay, GameMode::StoryMode}, false, GameMode::Challenge, false},
        {{GameMode::FreePlay}, true, GameMode::FreePlay, false},
        {{}, false, GameMode::FreePlay, false},
        {{}, true, GameMode::FreePlay, true},
    };
    for (const Case& c : cases) {
        state.gameMode = c.current;
        auto* button = Add<ObjectEnableController>(FeatureId::CHALLENGE_MODE);
        auto* condition = button->gameObject()->AddComponent<ObjectEnableByGameModeCondition>();
        condition->gameModes = c.modes;
        condition->notInMode = c.notInMode;
        button->othersObjectEnableCondition = {engine::Ref<BaseObjectEnableCondition>(condition)};
        engine::Engine::RunFrames(1);
        EXPECT_EQ(Shown(button), c.shown) << static_cast<int>(c.current) << (c.notInMode ? " not in" : " in");
    }
    auto* plain = Add<ObjectEnableController>(FeatureId::CHALLENGE_MODE);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(Shown(plain)) << "no condition: the switch alone decides";
}

// Both switches have the same feature name, so their different results come from
// defaultVariableName alone.
TEST_F(ObjectEnableControllerTest, TheDefaultCanComeFromAGameConfigField) {
    GameConfig::PRACTICE_MODE_ENABLE = 0;
    auto* named = Add<ObjectEnableController>(FeatureId::PRACTICE_MODE_ENABLE);
    named->defaultVariableName = "PRACTICE_MODE_ENABLE";
    auto* unknown = Add<ObjectEnableController>(FeatureId::PRACTICE_MODE_ENABLE);
    unknown->defaultVariableName = "NO_SUCH_FIELD";
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(Shown(named));
    EXPECT_TRUE(Shown(unknown)) << "an unknown name keeps DEFAULT";
}

}  // namespace
}  // namespace starcue
