// The player's cosmetic choices in a played song: the built-in singers, note themes and effects
// chosen and kept across a restart, applied by the level loading, and the stage's own where the
// feature is off or the stage keeps its singers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/PackagedPlayTest.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "foundation/DataTransaction.h"
#include "foundation/GameConfig.h"
#include "foundation/FoundationTestSupport.h"
#include "menus/MenusTestSupport.h"
#include "play/GameController.h"
#include "play/LevelController.h"
#include "play/SceneController.h"
#include "play/HealthBar.h"
#include "play/TapAreaController.h"
#include "play/TouchEffect.h"
#include "songs/MapData.h"
#include "songs/TextScoreBonusEffect.h"
#include "stage/Character.h"
#include "stage/CharacterSlot.h"
#include "stage/NoteThemeData.h"

namespace starcue {
namespace {

// Plays the packaged tutorial with cosmetic choices written straight to the store, in place of
// clicks in the dressing screen. A test calls Choose before LoadPlay, because the choices are
// applied while the level loads.
class CosmeticsInPlayTest : public testing::PackagedPlayTest {
protected:
    void TearDown() override {
        // The switches are static and outlive a test, so they are put back to 1 here; otherwise
        // the zeros set by one test could reach the next.
        GameConfig::CUSTOM_TOUCH_EFFECT_ENABLE = GameConfig::CUSTOM_HEALTH_BAR_ENABLE = GameConfig::CUSTOM_COMBO_TEXT_ENABLE = 1;
        PackagedPlayTest::TearDown();
    }

    // What the dressing screen stores, then a new run of the game reading it from its file.
    void Choose() {
        // The player's singer is stored under the bare key; the other kinds put their own prefix
        // before the same ending.
        Store().SetString("InUseCharacter", "bf-neon");
        Store().SetString("OP-InUseCharacter", "op-ember");
        Store().SetString("NOTE-InUseCharacter", "note-neon");
        Store().SetString("toucheffect-InUseCharacter", "spark-gold");
        Store().SetString("healthbar-InUseCharacter", "bar-royal");
        Store().SetString("combotext-InUseCharacter", "combo-fire");
        // Saved before the restart, so that the choices are in the file when the new store reads
        // it.
        Store().Save();
        RestartStore();
    }

    // The bot's play of the tutorial, stopped once its level is loaded.
    GameController* LoadPlay() {
        // The song, the mode and the bot flag travel through the game state, so they are set
        // before the scene is loaded.
        state->StartGame(GameMode::FreePlay, "tutorial", false);
        state->isBotPlay = true;
        engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
        // The controller is looked up anew in each frame, as it may not exist yet when the scene
        // starts. After 600 frames a failure is recorded and null is returned; that alone does not
        // stop the test, so callers assert on the result before using it.
        for (int frame = 0; frame < 600; ++frame) {
            GameController* play = GameController::THIS();
            if (play && play->isLevelLoaded) return play;
            engine::Engine::RunFrames(1, kFrame);
        }
        ADD_FAILURE() << "the level never loaded";
        return nullptr;
    }

    // Offline, each chosen kind's newer collection cannot be fetched; that is logged and the
    // packaged one serves.
    static std::string ErrorsBesideOfflineDownloads(const engine::LogCapture& log) {
        // Joins the messages instead of counting them, so that a failed comparison with "" prints
        // what was logged. Downloads are recognised by their wording: if that message changes,
        // they will show up here as errors.
        std::string lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error && entry.message.find("Couldn't load pack") == std::string::npos) lines += entry.message + "\n";
        }
        return lines;
    }

    static std::string SingerName(CharacterBase* singer) { return singer ? singer->gameObject()->name : "none"; }
    // Gives "none" for a null singer, for one that is not a Character and for a Character without
    // a resource. A dynamic_cast of null yields null, so the first case needs no test of its own.
    static std::string ChoiceOf(CharacterBase* singer) {
        auto* character = dynamic_cast<Character*>(singer);
        return character && character->characterResource ? character->characterResource->Id() : "none";
    }
};

TEST_F(CosmeticsInPlayTest, APlayWearsTheChoicesKeptAcrossARestartAndPlaysThroughWithThem) {
    Choose();
    // Capture starts before the level loads, so that errors logged during loading count in the
    // check at the end.
    engine::LogCapture log;
    GameController* play = LoadPlay();
    ASSERT_NE(play, nullptr);
    MapData& stage = *play->mapData;

    EXPECT_EQ(ChoiceOf(stage.myPlayer.get()), "bf-neon") << "the chosen singer stands in the stage's place";
    EXPECT_EQ(ChoiceOf(stage.opPlayer.get()), "op-ember");
    EXPECT_TRUE(stage.myPlayer->gameObject()->activeSelf());
    EXPECT_FALSE(Store().HasKey("OP-InUseCharacter")) << "a chosen opponent serves one play";
    EXPECT_EQ(Store().GetString("InUseCharacter"), "bf-neon") << "the player's singer stays chosen";

    // The note templates are compared by address, so the play must use the theme's very own
    // objects and not look-alikes. That relies on a second load of the same path giving the same
    // object.
    auto theme = engine::Resources::Load<engine::GameObject>("notes/note-neon");
    ASSERT_TRUE(theme);
    const NoteThemeData* chosen = theme->GetComponent<NoteThemeData>();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(play->boxSquareTemplate.get(), chosen->shortNote.get());
    EXPECT_EQ(play->boxSquareLongTemplate.get(), chosen->longNote.get());
    const auto* lanes = play->tTapArea->GetComponent<TapAreaController>();
    ASSERT_NE(lanes, nullptr);
    ASSERT_EQ(lanes->sNotesLayer1.size(), 4u);
    const engine::SpriteRenderer* lane = lanes->sNotesLayer1[0].get();
    const engine::SpriteRenderer* themeLane = chosen->tapArea->GetComponent<TapAreaController>()->sNotesLayer1[0].get();
    // Unlike the note templates, the lane is compared by its sprite and not by its address. The
    // first lane stands for all four.
    EXPECT_EQ(lane->sprite, themeLane->sprite) << "the lanes show the theme's receptors";
    EXPECT_EQ(play->listTouchEffect.size(), 4u);

    // rfind from position 0 can match only at the start, so this tests for a prefix and the name
    // may carry an ending such as " (Clone)".
    EXPECT_EQ(play->healthBar->gameObject()->name.rfind("bar-royal", 0), 0u) << play->healthBar->gameObject()->name;
    ASSERT_TRUE(stage.textScoreBonusEffect);
    EXPECT_EQ(stage.textScoreBonusEffect->id, "combo-fire");

    // Played to its end: the chosen effects show on the hits and the bar follows the health.
    std::set<std::string> effectsShown, textsShown;
    // Effects are gathered in each frame because one may be gone again by the end, and the sets
    // keep one entry per id. The loop ends when another scene takes over or after 5400 frames; the
    // scene check below tells a finished song from a run that hit the limit.
    for (int frame = 0; frame < 60 * 90 && engine::SceneManager::ActiveSceneName() == SceneController::SCENE_GAME(); ++frame) {
        for (TouchEffect* effect : engine::FindObjectsOfType<TouchEffect>()) effectsShown.insert(effect->id);
        for (TextScoreBonusEffect* text : engine::FindObjectsOfType<TextScoreBonusEffect>()) textsShown.insert(text->id);
        engine::Engine::RunFrames(1, kFrame);
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_GAME_RESULT());
    EXPECT_EQ(DataTransaction::Instance()->gameResult, PlayOutcome::WIN);
    EXPECT_TRUE(effectsShown.count("spark-gold"));
    EXPECT_FALSE(effectsShown.count("default")) << "no default splash beside the chosen one";
    EXPECT_TRUE(textsShown.count("combo-fire"));
    EXPECT_EQ(ErrorsBesideOfflineDownloads(log), "") << "no error while playing";
}

TEST_F(CosmeticsInPlayTest, TheStagesOwnStaysWhereTheFeatureIsOffOrTheStageKeepsItsSingers) {
    Choose();
    // The choices stay stored, so it is the switches and the stage's own flag that have to keep
    // them out of the play.
    GameConfig::CUSTOM_TOUCH_EFFECT_ENABLE = GameConfig::CUSTOM_HEALTH_BAR_ENABLE = GameConfig::CUSTOM_COMBO_TEXT_ENABLE = 0;
    auto stageTemplate = engine::Resources::Load<engine::GameObject>("maps/tutorial");
    ASSERT_TRUE(stageTemplate);
    // Changes the loaded template itself, so it must come before LoadPlay and relies on the play
    // getting its stage from this same object.
    stageTemplate->GetComponent<MapData>()->isAllowChangeCharacter = false;
    // Read before the play starts, as the name that the singer in the play is held against.
    const std::string ownPlayer = SingerName(stageTemplate->GetComponent<MapData>()->myPlayer.get());

    GameController* play = LoadPlay();
    ASSERT_NE(play, nullptr);
    MapData& stage = *play->mapData;
    EXPECT_EQ(SingerName(stage.myPlayer.get()), ownPlayer);
    EXPECT_TRUE(stage.myPlayer->gameObject()->activeSelf()) << "the stage's own singer shows";
    EXPECT_EQ(ChoiceOf(stage.myPlayer.get()), "none");
    EXPECT_EQ(ChoiceOf(stage.opPlayer.get()), "none");
    EXPECT_TRUE(Store().HasKey("OP-InUseCharacter")) << "an unused opponent choice stays for a stage that allows it";
    EXPECT_NE(play->healthBar->gameObject()->name.rfind("bar-royal", 0), 0u);
    // A stage may have no tap effect, so null is tested first; none at all passes as well as a
    // different one.
    EXPECT_FALSE(stage.tapEffect && stage.tapEffect->name == "spark-gold");
    ASSERT_TRUE(stage.textScoreBonusEffect);
    EXPECT_NE(stage.textScoreBonusEffect->id, "combo-fire");
}

TEST_F(CosmeticsInPlayTest, TheChosenHealthBarMovesWithTheHudWhenTheScreenTurns) {
    // The screen size is global, so it is kept here and reported back at the end of the test.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // Set before the level loads, so that the play starts in the tall layout and the later change
    // is a real turn.
    engine::Screen::ReportSize(1080, 1920);
    Choose();
    GameController* play = LoadPlay();
    ASSERT_NE(play, nullptr);
    // A loaded level is not yet a playing one, so up to 600 more frames are allowed for the song
    // to start.
    for (int frame = 0; frame < 60 * 10 && !play->isPlaying(); ++frame) engine::Engine::RunFrames(1, kFrame);
    ASSERT_TRUE(play->isPlaying());
    ASSERT_EQ(play->healthBar->gameObject()->name.rfind("bar-royal", 0), 0u);
    // Where the player sees the bar's fill: the bottom on a tall screen, the top on a wide one.
    auto fillHeight = [play] {
        // Gives the centre of the fill as a share of the screen's height, with 0 at the bottom: a
        // centre at 1440 of 1920 gives 0.75. The height is read on each call, so the same lambda
        // also serves after the turn.
        const engine::Rect box = testing::ScriptedTaps::DrawnBox(*play->healthBar->myHealthImage->gameObject());
        EXPECT_GT(box.width, 0.f) << "the chosen bar is drawn";
        return box.center().y / static_cast<float>(engine::Screen::height());
    };
    EXPECT_LT(fillHeight(), 0.5f);
    engine::Screen::ReportSize(1920, 1080);
    // Gives the layout two frames to follow the new size before the bar is measured again.
    engine::Engine::RunFrames(2, kFrame);
    EXPECT_GT(fillHeight(), 0.5f) << "the chosen bar went to the top with the wide layout";
    engine::Screen::ReportSize(width, height);
}

}  // namespace
}  // namespace starcue
