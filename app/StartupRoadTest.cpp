// The road a player walks from the first launch, headless, with the game's own content and
// registration and scripted taps on what is drawn and on the lanes: the first launch goes from
// the home screen straight into the tutorial song, which is played to its win dialogue and back
// to the home screen; on to the mode select and back to the home screen; then the free-play list, a song's
// options (hard, a practice range), its play and result, and back to the list where it was left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/json/JsonArchive.h"
#include "engine/render/Screen.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/ui/InputField.h"
#include "foundation/DataTransaction.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "menus/ListSongController.h"
#include "menus/MenusTestSupport.h"
#include "menus/SceneLoading.h"
#include "menus/SelectMode.h"
#include "menus/SongOptionPopup.h"
#include "menus/SongUI.h"
#include "online/OnlineComponents.h"
#include "play/BoxBase.h"
#include "play/GamePlayTestSupport.h"
#include "play/LevelController.h"
#include "play/SceneController.h"

namespace starcue {
namespace {

// The country look-up answers at once, without the network.
class FixedCountry final : public ICountryLookup {
public:
    void GetCurrentGeoCountry(std::function<void(bool, std::string)> callback) override {
        ++asked;
        callback(true, "VN");
    }
    int asked = 0;
};

class StartupRoadTest : public testing::FoundationTest, public testing::ScriptedTaps {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        // The packaged content, and seven more songs on Neon Ride's chart and stage, so that the
        // list is longer than the screen.
        namespace fs = std::filesystem;
        const fs::path resources = folder / "res";
        fs::copy(fs::path(source) / "resources", resources, fs::copy_options::recursive);
        nlohmann::ordered_json catalogue;
        ASSERT_TRUE(engine::ParseJson(engine::File::ReadText(resources / "SongData.json").value_or(""), catalogue));
        const nlohmann::ordered_json model = catalogue["listSong"][1];
        ASSERT_EQ(model["id"], "neon-ride");
        for (int i = 1; i <= 7; ++i) {
            const std::string id = "encore-" + std::to_string(i);
            nlohmann::ordered_json song = model;
            song["id"] = id;
            song["fileId"] = "neon-ride";
            song["songName"] = "Encore " + std::to_string(i);
            catalogue["listSong"].push_back(song);
            fs::copy_file(resources / "maps" / "neon-ride.json", resources / "maps" / (id + ".json"));
        }
        ASSERT_TRUE(engine::File::WriteText(resources / "SongData.json", engine::DumpJson(catalogue)));
        engine::Resources::SetRoot(resources);
        engine::Screen::ReportSize(1080, 1920);
        // As the game starts: every kind and scene, then the online managers.
        RegisterEngineKinds();
        RegisterGameScenes(/*quitAtSongEnd=*/false);
        StartOnlineServices();
        ServicePort<ICountryLookup>::Provide([this] { return &country; });
        adverts = &engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
        adverts->SetShowSeconds(0.5);
        script = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(script);
        engine::Input::SetTouchSupported(true);
        PrefsStore::isFirstHomeVisit = true;
        PrefsStore::isTutorialDialogPending = false;
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        engine::Input::SetTouchSupported(false);
        ServicePort<ICountryLookup>::Clear();
        PrefsStore::isFirstHomeVisit = true;
        PrefsStore::isTutorialDialogPending = false;
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
    // Frames of 1/60 s until `done`, at most `seconds` of game time.
    static bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine::Engine::RunFrames(1, testing::kFrame);
        }
        return done();
    }
    // Frames until `scene` is the active one and its objects have started.
    static bool InScene(const std::string& scene, double seconds = 10) {
        if (!RunUntil([&] { return Active() == scene; }, seconds)) return false;
        engine::Engine::RunFrames(2, testing::kFrame);
        return true;
    }

    // Plays the running song as a player would: a finger goes down on a note's lane when the note
    // reaches the hit line and stays there while a long note is held; a lane pressed in the last
    // frame is lifted first, so each tap begins a new touch. Until the game scene is left.
    // `watch` runs after each frame.
    void PlayOnTheLanes(double seconds, const std::function<void()>& watch = {}) {
        std::map<int, bool> wasDown;
        for (int i = 0; i < static_cast<int>(seconds * 60) && Active() == SceneController::SCENE_GAME(); ++i) {
            if (watch) watch();
            std::map<int, bool> down;
            GameController* play = GameController::THIS();
            if (play && play->isPlaying()) {
                for (BoxBase* note : testing::NotesInUse()) {
                    if (note->isOpponent || !note->isMustTouch || note->ignoreTouch) continue;
                    const int lane = note->lane % 4;
                    const bool holding = note->isTouched && note->IsLongNote() && !note->isTouchEnded;
                    const bool due = !note->isTouched && !note->isTriggerMissed &&
                                     note->boxPosition.y <= play->GetPerfectAreaPosition(note->isNoteDownToUp).y;
                    if (holding || (due && !wasDown[lane])) down[lane] = true;
                }
            }
            engine::ScriptedInputSource::Frame frame;
            for (const auto& [lane, pressed] : down) frame.Finger(10 + lane, testing::GameLanePoint(lane));
            script->Queue(frame);
            engine::Engine::RunFrames(1, testing::kFrame);
            wasDown = down;
        }
        script->Queue(engine::ScriptedInputSource::Frame{});  // every finger lifted
        engine::Engine::RunFrames(1, testing::kFrame);
    }
    // Frames until the loading overlay is gone: what is under it takes no taps before.
    static void OnceShown() {
        EXPECT_TRUE(RunUntil([] { return !SceneLoading::Instance()->isShown(); }, 5)) << "the loading overlay stays up";
    }
    // Frames until a full-screen advert that comes (loads take a few frames) has closed by itself:
    // the player cannot tap under it. True when one was shown.
    bool AfterAdvert() {
        const bool shown = RunUntil([this] { return adverts->placeholder().fullScreen; }, 0.5);
        EXPECT_TRUE(RunUntil([this] { return !adverts->placeholder().fullScreen; }, 5)) << "the advert stays up";
        return shown;
    }
    static ListSongController* List() {
        engine::GameObject* panel = engine::GameObject::Find("FreePlay");
        return panel ? panel->GetComponentInChildren<ListSongController>() : nullptr;
    }
    // Types into a field: a tap focuses it, then the keyboard's text.
    void TypeInto(const std::string& field, const std::string& text) {
        Tap(field);
        script->Queue(engine::ScriptedInputSource::Frame{}.Type(text));
        engine::Engine::RunFrames(1);
    }

    FixedCountry country;
    engine::LocalAdvertService* adverts = nullptr;
};

TEST_F(StartupRoadTest, FromTheFirstLaunchThroughTheTutorialAndTheMenusToAPlayAndBackToTheListWhereItWasLeft) {
    // First launch: the home screen counts it and stores the country the look-up gave; its tap
    // opens the game scene on the game state's first song, the tutorial.
    engine::SceneManager::LoadScene(SceneController::SCENE_HOME());
    ASSERT_TRUE(RunUntil([] { return Drawn("TapText"); }, 5));
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(Store().GetInt("number_time_play_game", 0), 1);
    EXPECT_EQ(Store().GetString("country_code", ""), "VN");
    EXPECT_FALSE(SceneLoading::Instance()->isShown());
    Tap("TapText");
    ASSERT_TRUE(InScene(SceneController::SCENE_GAME()));
    LevelController* level = LevelController::ins();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, "tutorial");
    EXPECT_FALSE(level->isBotPlay);

    // The first-launch tutorial cannot be paused; played on the lanes, it ends
    // with its win dialogue over the stage and then goes back to the home screen.
    engine::Engine::RunFrames(2, testing::kFrame);
    EXPECT_FALSE(Drawn("PauseButton"));
    std::vector<std::string> dialogue;
    PlayOnTheLanes(120, [&] {
        const GameController* play = GameController::THIS();
        if (!dialogue.empty() || !play || play->gameState != GameState::PRE_GAME_OVER || !Drawn("TutorialMessage")) return;
        std::string message;
        for (const std::string& line : TextsOf("TutorialMessage")) message += (message.empty() ? "" : " ") + line;
        dialogue = {TextsOf("TutorialTitle").at(0), message};
    });
    ASSERT_TRUE(InScene(SceneController::SCENE_HOME()));
    EXPECT_EQ(dialogue, (std::vector<std::string>{"WELL DONE!", "You finished the tutorial. Many more songs are waiting for you!"}));
    EXPECT_GT(Store().GetInt("high_score_FreePlay_tutorial", 0), 0);
    EXPECT_FALSE(PrefsStore::isTutorialDialogPending) << "shown once";

    // The same process counts no second launch; the tap goes to the mode select, whose back
    // button leads to the home screen again.
    ASSERT_TRUE(RunUntil([] { return Drawn("TapText"); }, 5));
    EXPECT_TRUE(RunUntil([] { return !SceneLoading::Instance()->isShown(); }, 30)) << "the home screen's loading ends";
    EXPECT_EQ(Store().GetInt("number_time_play_game", 0), 1);
    Tap("TapText");
    ASSERT_TRUE(InScene(SceneController::SCENE_MODE_SELECT()));
    OnceShown();
    Tap("Back");
    ASSERT_TRUE(InScene(SceneController::SCENE_HOME()));
    ASSERT_TRUE(RunUntil([] { return Drawn("TapText"); }, 5));
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(Store().GetInt("number_time_play_game", 0), 1);
    Tap("TapText");
    ASSERT_TRUE(InScene(SceneController::SCENE_MODE_SELECT()));
    OnceShown();

    Tap("FreePlayButton");
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Store().GetString("ModeSelect4subScene", ""), "FreePlay");
    EXPECT_EQ(level->gameMode, GameMode::FreePlay);
    ListSongController* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listSongs.size(), 12u);

    // The player scrolls down the list, then opens the options of a song still in view.
    const engine::Rect songs = DrawnBox(*list->scroller->ActiveCellViews().at(1)->transform()->Find("Background")->gameObject());
    ASSERT_GT(songs.width, 0.f);
    const engine::Vector2 from = songs.center();
    for (int step = 0; step <= 6; ++step) {
        script->Queue(engine::ScriptedInputSource::Frame{}.Finger(1, from + engine::Vector2{0, 60.f * static_cast<float>(step)}));
    }
    script->Queue(engine::ScriptedInputSource::Frame{});
    engine::Engine::RunFor(1.5);  // the drag, and the glide after it
    const float leftAt = list->scroller->ScrollPosition();
    ASSERT_GT(leftAt, 0.f);
    SongUI* row = nullptr;
    for (engine::CellView* cell : list->scroller->ActiveCellViews()) {
        auto* song = dynamic_cast<SongUI*>(cell);
        if (song && song->songID == "encore-4") row = song;
    }
    ASSERT_NE(row, nullptr) << "encore-4 is in view";
    Tap(*row->songOption);
    SongOptionPopup* popup = SongOptionPopup::ins();
    ASSERT_TRUE(popup->container->activeSelf());

    // Hard, a practice range from second 5 to 15: the options want one advert, which plays; the
    // change of difficulty offers one more, and the way into the play none at the first launch.
    const int advertsBefore = adverts->loadCount();
    Tap("Next");  // the popup's difficulty arrow
    EXPECT_TRUE(AfterAdvert()) << "the advert of the difficulty change";
    EXPECT_EQ(popup->selectMode->currentDifficultMode, GameDifficulty::hard);
    TypeInto("StartTime", "5");
    TypeInto("EndTime", "15");
    EXPECT_EQ(popup->startTime->text(), "5");
    EXPECT_EQ(popup->endTime->text(), "15");
    ASSERT_TRUE(popup->buttonPlayByAds->activeSelf());
    Tap("PlayWithAd");
    EXPECT_TRUE(AfterAdvert()) << "the advert for the options";
    ASSERT_TRUE(InScene(SceneController::SCENE_GAME()));
    EXPECT_EQ(adverts->loadCount() - advertsBefore, 2);
    EXPECT_EQ(level->GetCurrentSong()->id, "encore-4");
    EXPECT_EQ(level->gameDifficultMode, GameDifficulty::hard);
    EXPECT_EQ(level->startTimeCustom, 5);
    EXPECT_EQ(level->endTimeCustom, 15);
    EXPECT_TRUE(level->isCustomSong);
    EXPECT_EQ(Store().GetInt("SongOption-FreePlay-encore-4", 0), 1);

    // The range is played on the lanes to its result: won, and no next song for a play with
    // options of its own.
    PlayOnTheLanes(60);
    const DataTransaction& result = *DataTransaction::Instance();
    ASSERT_EQ(Active(), SceneController::SCENE_GAME_RESULT());
    OnceShown();
    EXPECT_TRUE(result.IsWin());
    EXPECT_EQ(result.missCount, 0);
    EXPECT_GT(result.perfectCount + result.goodCount, 0);
    EXPECT_FALSE(Drawn("Next"));

    // Home from a free-play result is the song list, open where the player left it.
    Tap("Home");
    ASSERT_TRUE(InScene(SceneController::SCENE_LEVEL_SELECT()));
    OnceShown();
    list = List();
    ASSERT_NE(list, nullptr) << "the free-play panel reopens";
    EXPECT_FLOAT_EQ(list->scroller->ScrollPosition(), leftAt) << "at the place it was left";
    EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
}

}  // namespace
}  // namespace starcue
