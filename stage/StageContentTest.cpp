// The demo singers and stage of resources/: sheets, controllers and singers work together.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/AnimationAssets.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Objects.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/Resources.h"
#include "songs/MapData.h"
#include "engine/core/ComponentRegistry.h"
#include "stage/StageComponents.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

class StageContentTest : public testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        engine::Resources::SetRoot(std::filesystem::path(source ? source : ".") / "resources");
        engine::RegisterAnimationComponents();
        engine::RegisterAnimationAssets();
        engine::RegisterRenderAssets();
        RegisterStageAssets();
        engine::RegisterAudioAssets();
        engine::Prefab::RegisterAssetKind();
        engine::RegisterRenderComponents();
        RegisterStageComponents();
        engine::ComponentRegistry::Register<MapData>();
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        StageTest::TearDown();
    }

    static std::string Shown(Character* singer) {
        singer->animator->Step(0.f);
        auto sprite = singer->mainRenderer->sprite;
        return sprite ? sprite->name : "none";
    }
};

TEST_F(StageContentTest, TheDemoSingerShowsTheFrameOfEachRequest) {
    engine::Ref<engine::AnimatorController> controller = engine::Resources::Load<engine::AnimatorController>("chars/bf");
    ASSERT_TRUE(controller);
    Character* singer = MakeSinger(controller.get());
    EXPECT_EQ(Shown(singer), "idle0");

    const char* words[4] = {"left", "down", "up", "right"};
    for (int d = 0; d < 4; ++d) {
        singer->Sing(d);
        EXPECT_EQ(Shown(singer), words[d]);
        singer->MissNote(d);
        EXPECT_EQ(Shown(singer), std::string("miss ") + words[d]);
    }
    singer->SingLongStart(2);
    EXPECT_EQ(Shown(singer), "up");
    singer->Tick(100);
    EXPECT_EQ(Shown(singer), "idle0");

    singer->PlayAnimationByName("hey");
    EXPECT_EQ(Shown(singer), "hey0");
    engine::Engine::RunFrames(100, 0.01);  // the named animation ends and returns to the idle
    EXPECT_FALSE(singer->isPlayingSpecial);
    EXPECT_EQ(singer->animator->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(StageContentTest, TheDemoStageHoldsTwoSingersAndADancerThatMoveToTheBeat) {
    engine::Ref<engine::GameObject> stageTemplate = engine::Resources::Load<engine::GameObject>("maps/tutorial");
    ASSERT_TRUE(stageTemplate);
    engine::GameObject* stage = engine::Instantiate(*stageTemplate);
    auto* map = stage->GetComponent<MapData>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->myPlayer && map->opPlayer && map->girlFriendPlayer);
    EXPECT_TRUE(map->myPlayer->isBoyfriendTemplate);
    EXPECT_EQ(map->listTick.size(), 3u);
    EXPECT_TRUE(map->musicInst && map->musicVoice);

    auto* gf = engine::As<Character>(map->girlFriendPlayer.object());
    ASSERT_TRUE(gf && gf->danceIdle);
    EXPECT_GT(map->myPlayer->GetSortingOrder(), gf->GetSortingOrder());  // the dancer stands behind
    EXPECT_EQ(map->myPlayer->GetFootPosition(), map->myPlayer->transform()->position());

    std::vector<std::string> dance;
    for (int beat = 0; beat < 3; ++beat) {
        gf->Tick(100);
        dance.push_back(Shown(gf));
    }
    EXPECT_EQ(dance, (std::vector<std::string>{"danceRight0", "danceLeft0", "danceRight0"}));

    map->opPlayer->Sing(3);
    map->myPlayer->Sing(0);
    EXPECT_EQ(Shown(engine::As<Character>(map->opPlayer.object())), "right");
    EXPECT_EQ(Shown(engine::As<Character>(map->myPlayer.object())), "left");
}

}  // namespace
}  // namespace starcue
