// The tutorial song with scripted taps: where its lessons pause the play and how the player's
// taps and the lessons' dialogue boxes let it go on, and how the first-launch tutorial ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "foundation/PrefsStore.h"
#include "play/GamePlayTestSupport.h"
#include "play/PlayPorts.h"
#include "play/TutorialController.h"
#include "songs/MapData.h"

namespace starcue {
namespace {

using testing::ChartNote;
using testing::kFrame;

// Dialogue boxes that stay open until the test closes them, recording what they were asked.
class ScriptedDialogs final : public IDialogBoxes {
public:
    bool HasDialog(engine::GameObject* object) override { return object->name.find("Dialog") != std::string::npos; }
    void Load(engine::GameObject* object, const std::string& name, std::function<void()> onEnd) override {
        std::string box = object->name.substr(0, object->name.find(" (Clone)"));
        opened.push_back(box + (name.empty() ? "" : " " + name));
        pending.push_back(std::move(onEnd));
    }
    void CloseAll() {
        auto ends = std::move(pending);
        pending.clear();
        for (auto& end : ends) {
            if (end) end();
        }
    }
    std::vector<std::string> opened;
    std::vector<std::function<void()>> pending;
};

class TutorialControllerTest : public testing::GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        ServicePort<IDialogBoxes>::Provide([this] { return &dialogs; });
        for (const char* name : {"tutorial-hand", "tutorial-warning"}) WritePrefab(name, name);
        WritePrefab("tutorial-wrong-tap", "WrongTapDialog");
        WritePrefab("tutorial-opponent-note", "OpponentDialog");
        WritePrefab("tutorial-long-note", "LongNoteDialog");
        WritePrefab("maps/TutorialWinDialogCanvas", "WinDialog");
        WritePrefab("maps/TutorialLoseDialogCanvas", "LoseDialog");
    }
    void TearDown() override {
        ServicePort<IDialogBoxes>::Clear();
        PrefsStore::isTutorialFirstPlay = false;
        GamePlayTest::TearDown();
    }
    void WritePrefab(const std::string& path, const std::string& rootName) {
        ASSERT_TRUE(engine::File::WriteText(resources / (path + ".json"),
                                            R"({"root":{"name":")" + rootName + R"(","id":1,"transform":{"id":2}}})"));
    }
    // The tutorial song of the story mode (or of free play) with these notes.
    GameController* StartTutorial(const std::vector<ChartNote>& notes, GameMode mode, float seconds = 9.f,
                                  const std::string& stage = "", bool bot = false) {
        WriteSongs({testing::MakeSong(Song::TutorialId, 1, "week1")}, notes, seconds, stage);
        LevelController* level = LevelController::ins() ? LevelController::ins() : Wake();
        level->StartGame(mode, Song::TutorialId, false);
        level->isBotPlay = bot;
        engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
        for (int i = 0; i < 600 && !MusicPlaying(); ++i) engine::Engine::RunFrames(1, kFrame);
        return GameController::THIS();
    }
    static GameState State() { return GameController::THIS() ? GameController::THIS()->gameState : GameState::PREPARING; }
    static int Hints(const std::string& name) {
        int count = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
            if (t->gameObject()->name.rfind(name, 0) == 0) ++count;
        }
        return count;
    }
    void Tap(int lane) {
        Fingers({{7, lane}});
        engine::Engine::RunFrames(1, kFrame);
        Fingers({});
        engine::Engine::RunFrames(1, kFrame);
    }

    ScriptedDialogs dialogs;
};

TEST_F(TutorialControllerTest, EachLessonPausesThePlayUntilTheTapOrTheDialogueEnds) {
    testing::Keep<int> opponentSwitch(GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL);
    // Two notes reach the line together; the opponent sings after the first taps; a long note.
    GameController* play = StartTutorial({{1.f, 0}, {1.f, 1}, {3.f, 2, 0.f, false}, {5.f, 3, 1.f}}, GameMode::StoryMode);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->GetComponent<TutorialController>(), nullptr);
    EXPECT_EQ(GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL, 0) << "the opponent's notes wait for the first tap";

    // The pair: the play stops with one hand, the tap goes on to the next note of the pair.
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PAUSE_TUTORIAL; }));
    EXPECT_EQ(Hints("tutorial-hand"), 1);
    const float stoppedAt = Music();
    engine::Engine::RunFrames(60, kFrame);
    EXPECT_NEAR(Music(), stoppedAt, 1e-3) << "the music stands";
    Tap(0);
    EXPECT_EQ(GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL, 1);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PAUSE_TUTORIAL; }, 0.5f)) << "the second note of the pair";
    EXPECT_EQ(Hints("tutorial-hand"), 1);
    Tap(1);
    EXPECT_EQ(State(), GameState::PLAYING);
    EXPECT_EQ(Hints("tutorial-hand"), 0);
    EXPECT_EQ(play->perfectCount + play->goodCount + play->coolCount + play->badCount, 2);

    // A wrong tap explains itself once.
    Tap(3);
    EXPECT_EQ(State(), GameState::PAUSE_TUTORIAL);
    ASSERT_EQ(dialogs.opened, std::vector<std::string>{"WrongTapDialog"});
    EXPECT_EQ(Hints("tutorial-warning"), 1);
    const int misses = play->missCount;
    Tap(2);  // a tap on the dialogue is no press on a lane
    EXPECT_EQ(play->missCount, misses);
    dialogs.CloseAll();
    EXPECT_EQ(State(), GameState::PLAYING);
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_EQ(Hints("tutorial-warning"), 0);
    Tap(3);
    EXPECT_EQ(State(), GameState::PLAYING) << "the second wrong tap plays on";
    EXPECT_EQ(dialogs.opened.size(), 1u);

    // The opponent's note, then the long note: a lesson each, once.
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PAUSE_TUTORIAL; }));
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[1], "OpponentDialog");
    dialogs.CloseAll();
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PAUSE_TUTORIAL; }));
    ASSERT_EQ(dialogs.opened.size(), 3u);
    EXPECT_EQ(dialogs.opened[2], "LongNoteDialog");
    EXPECT_EQ(Hints("tutorial-hand"), 1);
    dialogs.CloseAll();
    EXPECT_EQ(State(), GameState::PLAYING);
}

TEST_F(TutorialControllerTest, TheFirstLaunchTutorialEndsWithItsDialogueAndGoesHome) {
    struct Case {
        GameMode mode;
        std::vector<ChartNote> notes;
        std::string stage;
        const char* dialog;
    };
    const Case cases[] = {
        // Won: the story tutorial, its notes touched by the bot.
        {GameMode::StoryMode, {{1.f, 0}}, "", "WinDialog maps/tutorialDialogue"},
        // Lost: in free play the tutorial can be lost, on its first miss.
        {GameMode::FreePlay, {{1.f, 0}}, R"("mapDataConfig":{"damageReceivedWhenMissNoteNormal":15})", "LoseDialog maps/tutorialDialogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        dialogs.opened.clear();
        PrefsStore::isTutorialFirstPlay = true;
        GameController* play = StartTutorial(c.notes, c.mode, 3.f, c.stage, c.mode == GameMode::StoryMode);
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !dialogs.pending.empty(); }, 15.f))
            << "state " << static_cast<int>(State()) << " at " << Music() << " in " << engine::SceneManager::ActiveSceneName();
        EXPECT_EQ(dialogs.opened, std::vector<std::string>{c.dialog});
        EXPECT_FALSE(PrefsStore::isTutorialFirstPlay) << "shown once";
        dialogs.CloseAll();
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == SceneController::SCENE_HOME(); }, 5.f))
            << "home, without a game-over panel or a result";
        LevelController::ins()->isBotPlay = false;
    }
}

}  // namespace
}  // namespace starcue
