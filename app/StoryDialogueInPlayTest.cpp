// A story song's dialogue in a played song: a stage whose start sequence holds the packaged
// dialogue box shows the song's story before the music and the song starts once it is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PackagedPlayTest.h"
#include "engine/core/Objects.h"
#include "engine/storage/Resources.h"
#include "play/GameController.h"
#include "play/SceneController.h"
#include "songs/MapData.h"
#include "stage/Dialog.h"

namespace starcue {
namespace {

using StoryDialogueInPlayTest = testing::PackagedPlayTest;

TEST_F(StoryDialogueInPlayTest, TheSongsStoryIsReadBeforeTheMusicStarts) {
    auto stageTemplate = engine::Resources::Load<engine::GameObject>("maps/neon-ride");
    auto boxTemplate = engine::Resources::Load<engine::GameObject>("dialogue/DialogueBox");
    ASSERT_TRUE(stageTemplate && boxTemplate);
    engine::GameObject* boxOnStage = engine::Instantiate(*boxTemplate, stageTemplate->transform());
    stageTemplate->GetComponent<MapData>()->listStartAnimation = {engine::Ref<engine::GameObject>(boxOnStage)};

    state->StartGame(GameMode::StoryMode, "neon-ride", false);
    state->isBotPlay = true;
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
    // The start sequence destroys its objects once it has ended.
    engine::Ref<Dialog> box;
    ASSERT_TRUE(RunUntil([&box] {
        for (Dialog* shown : engine::FindObjectsOfType<Dialog>()) {
            if (shown->gameObject()->activeInHierarchy()) box = shown;
        }
        return static_cast<bool>(box);
    })) << "the story box shows";
    engine::Ref<GameController> play(GameController::THIS());
    ASSERT_TRUE(play);

    std::vector<std::string> speakers;
    for (int tap = 0; tap < 12 && box && box->gameObject()->activeSelf(); ++tap) {
        EXPECT_FALSE(play->isPlaying()) << "the music waits for the story";
        if (box->lineIndex >= static_cast<int>(speakers.size())) speakers.push_back(box->currentPortrait);
        box->OnSkip();
        engine::Engine::RunFrames(1, kFrame);
    }
    EXPECT_EQ(speakers, (std::vector<std::string>{"dad", "bf", "dad"})) << "the song's own story, in order";
    EXPECT_FALSE(box && box->gameObject()->activeSelf());
    EXPECT_TRUE(RunUntil([play] { return play && play->isPlaying(); })) << "the song starts after its story";
}

}  // namespace
}  // namespace starcue
