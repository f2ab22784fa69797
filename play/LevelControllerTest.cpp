#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "play/LevelController.h"

namespace starcue {
namespace {

class LevelControllerTest : public testing::FoundationTest {
protected:
    void TearDown() override {
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }
    static void UseBuiltInResources() {
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        engine::Resources::SetRoot(std::filesystem::path(source) / "resources");
    }
};

TEST_F(LevelControllerTest, EachModeOpensItsGameScene) {
    const std::pair<GameMode, const char*> cases[] = {
        {GameMode::FreePlay, "Game"},
        {GameMode::StoryMode, "Game"},
        {GameMode::PracticeFreePlay, "Game"},
        {GameMode::FreePlayNoteUp, "GameDownToUp"},
        {GameMode::StoryModeNoteUp, "GameDownToUp"},
        {GameMode::TwoCrooner, "GameTwoCrooner"},
        {GameMode::LeaplineFreePlay, "LeaplineGame"},
        {GameMode::FreePlayShottingGame, "ShottingGame"},
        {GameMode::CharacterTest, "GameCharTestSimulator"},
        {GameMode::CharacterTestV2, "GameCharTestSimulatorV2"},
        {GameMode::FreePlayLandscape, "GameLandscape"},
        {GameMode::FreePlayNoteUpLandscape, "GameDownToUpLandscape"},
        {GameMode::Food, "GameFood"},
        {GameMode::EventMode, "GameEventMode"},
    };
    for (const auto& [mode, scene] : cases) EXPECT_EQ(LevelController::GetSceneGameName(mode), scene) << ToString(mode);
}

TEST_F(LevelControllerTest, TheSongListIsTheBuiltInCatalogue) {
    UseBuiltInResources();
    LevelController* state = LevelController::ins();
    ASSERT_NE(state->GetSong("tutorial"), nullptr);
    EXPECT_EQ(state->GetSong("no-such-song"), nullptr);
    const Song* random = state->SetRandomSong();
    ASSERT_NE(random, nullptr);
    EXPECT_NE(state->GetSong(random->id), nullptr);

    state->StartGame(GameMode::FreePlayNoteUp, "tutorial", false);
    EXPECT_EQ(state->GetCurrentSong()->id, "tutorial");
    EXPECT_EQ(PlayOptions::Current(), state);
    EXPECT_EQ(LevelController::GetSceneGameName(), "GameDownToUp");
}

TEST_F(LevelControllerTest, AMissingCatalogueGivesAnEmptyListNotACrash) {
    engine::Resources::SetRoot(folder / "empty");
    EXPECT_TRUE(LevelController::ins()->ListSong().empty());
    EXPECT_EQ(LevelController::ins()->SetRandomSong(), nullptr);
}

}  // namespace
}  // namespace starcue
