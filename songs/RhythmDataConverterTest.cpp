// Custom-music play on the headless engine: a synthesised click track is analysed, the player
// picks a character, and the local advert service stands in for the real adverts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Prefab.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/Services.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "engine/render/Text.h"
#include "foundation/LoadingOverlay.h"
#include "menus/AlphaLoading.h"
#include "menus/MenusComponents.h"
#include "menus/ToastManager.h"
#include "online/AdsManager.h"
#include "play/LevelController.h"
#include "songs/AudioTestSupport.h"
#include "songs/RhythmDataConverter.h"
#include "songs/SongsComponents.h"
#include "stage/CharacterSelect.h"
#include "stage/StageComponents.h"

namespace starcue {
namespace {

constexpr int kRate = 44100;
// The last gap is 0.75 s instead of 0.5 s, so an analysis that merely reported a steady beat would
// miss the final click.
const double kClicks[] = {0.5, 1.0, 1.5, 2.25};

// Near silence with a short decaying 2 kHz burst, like a drum hit, at each click time.
std::shared_ptr<engine::AudioClip> ClickClip() {
    engine::AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = kRate;
    // Three seconds leave room for the last burst: it starts at sample 99225 (2.25 * 44100) and
    // runs for 2756 samples, well inside the 132300 allocated, so the unchecked indexing below
    // stays in range.
    pcm.samples.assign(static_cast<size_t>(3 * kRate), 0.f);
    for (double t : kClicks) {
        const auto start = static_cast<size_t>(t * kRate);
        for (int i = 0; i < kRate / 16; ++i) {
            // The decay brings each burst down to about 1% of its starting level by its last
            // sample (exp(-2755 / 600)), so its end does not form a second sharp edge that could
            // count as an onset.
            pcm.samples[start + static_cast<size_t>(i)] =
                0.8f * std::sin(2.f * 3.14159265f * 2000.f * static_cast<float>(i) / kRate) * std::exp(-i / 600.f);
        }
    }
    return std::shared_ptr<engine::AudioClip>(engine::AudioClip::FromPcm("clicks", std::move(pcm)));
}

// Sets up the custom music screen with its analyser and selection, a game state and a local advert
// service whose timing and failures the cases control. SetUp and TearDown are also called by hand
// in cases that loop over a table, so both must leave the fixture ready for another round.
class RhythmDataConverterTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        std::filesystem::remove_all(folder / "data");  // analytics events of an earlier case
        engine::RegisterAudioAssets();
        RegisterMenusServices();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        // A fatal failure in SetUp makes the test framework skip the test body, so no case runs
        // against the half-built fixture.
        ASSERT_NE(source, nullptr);
        engine::Resources::SetRoot(std::filesystem::path(source) / "resources");  // the song catalogue
        // The service is handed over to the engine; `ads` is only a pointer to it, and each SetUp
        // replaces it.
        ads = &engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
        // ChooseAndWatch relies on this length: its first half second lets the rewarded advert run
        // out.
        ads->SetShowSeconds(0.5);
        ServicePort<IAdvertService>::Provide([] { return AdsManager::ins(); });
        engine::SceneManager::Register("Game", [] { engine::GameObject::Create("play field"); });
        engine::GameObject::Create("game state")->AddComponent<LevelController>();
        auto* screen = engine::GameObject::Create("custom music");
        converter = screen->AddComponent<RhythmDataConverter>();
        converter->analyzer = screen->AddComponent<RhythmAnalyzer>();
        select = engine::GameObject::Create("character select")->AddComponent<CharacterSelect>();
        converter->characterSelect = select;
    }
    void TearDown() override {
        // Undoes the provider and the resource root set in SetUp, so that neither carries over
        // into other tests.
        ServicePort<IAdvertService>::Clear();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    // Analyses the click track up to the open character selection.
    void ToSelection() {
        clip = ClickClip();
        converter->AnalyzeClip(clip);
        engine::Engine::RunFrames(5);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(select->isOpen());
    }
    // Chooses, watches the rewarded advert and waits out the start of the game.
    void ChooseAndWatch() {
        select->Choose();
        engine::Engine::RunFor(0.5);
        // Covers the one-second wait in StartGameRoutine and the frames the scene load takes after
        // it.
        engine::Engine::RunFor(2.0);
    }
    bool DesignEventSent(const std::string& id) const {
        auto& analytics = dynamic_cast<engine::LocalAnalytics&>(engine::Services::analytics());
        // The id is searched for with its quotes, so a longer id that merely contains it does not
        // match. A file that cannot be read counts as empty text, which means not sent.
        return engine::File::ReadText(analytics.eventsFile()).value_or("").find("\"" + id + "\"") != std::string::npos;
    }

    engine::LocalAdvertService* ads = nullptr;
    RhythmDataConverter* converter = nullptr;
    CharacterSelect* select = nullptr;
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(RhythmDataConverterTest, AnalysedClipBecomesTheCustomMusicAndTheSelectionOpens) {
    ToSelection();
    ASSERT_TRUE(converter->rhythmData.isDone());
    const auto& onsets = converter->rhythmData.result().onsets;
    // The counts must agree before the loop, which uses one index for both the onsets and the
    // expected clicks.
    ASSERT_EQ(onsets.size(), std::size(kClicks));
    for (size_t i = 0; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i], kClicks[i], 0.05) << "click " << i;
    EXPECT_EQ(LevelController::ins()->customAudioClip, clip);
    EXPECT_EQ(ILoadingOverlay::Current(), nullptr) << "the overlay ended with the analysis";
    EXPECT_TRUE(DesignEventSent("DataConvert:end-load-data"));
}

TEST_F(RhythmDataConverterTest, AClipThatCannotBeAnalysedKeepsTheEarlierMusic) {
    auto earlier = ClickClip();
    LevelController::ins()->customAudioClip = earlier;
    auto unloaded = ClickClip();
    // The pointer is still valid but the samples are gone, so the clip passes the null check in
    // AnalyzeClip and fails only in the analysis, which is the path under test.
    unloaded->UnloadAudioData();
    engine::LogCapture log;
    converter->AnalyzeClip(unloaded);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(LevelController::ins()->customAudioClip, earlier);
    EXPECT_FALSE(select->isOpen());
    EXPECT_EQ(ILoadingOverlay::Current(), nullptr) << "the overlay ended with the failure";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rhythm analysis failed"));
}

TEST_F(RhythmDataConverterTest, EarnedRewardStartsFreePlayWithTheStoredSong) {
    struct Case {
        const char* stored;  // nullptr: nothing stored yet
        bool random;
    };
    // The first three rows are the stored values that mean "no song chosen" and must draw one; the
    // last must be kept as it is.
    const Case cases[] = {{nullptr, true}, {"default-map", true}, {"", true}, {"tutorial", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Each row needs a fresh converter and scene, because a converter requests the game scene
        // only once. The first TearDown ends the framework's own SetUp, and the framework's final
        // TearDown ends the last SetUp made here.
        TearDown();
        SetUp();
        if (c.stored) Store().SetString("MAP-InUseCharacter", c.stored);
        // Starting from another mode proves that the start of the game is what sets free play.
        LevelController::ins()->gameMode = GameMode::StoryMode;
        ToSelection();
        ChooseAndWatch();

        LevelController* level = LevelController::ins();
        EXPECT_EQ(level->gameMode, GameMode::FreePlay);
        EXPECT_FALSE(level->IsTryWeek());
        const std::string stored = Store().GetString("MAP-InUseCharacter");
        ASSERT_NE(level->GetCurrentSong(), nullptr);
        EXPECT_EQ(level->GetCurrentSong()->id, stored);
        // The drawn song cannot be predicted, so the check is that the stored id has become one
        // the catalogue knows, which also shows that an empty or default value was replaced.
        if (c.random) EXPECT_NE(level->GetSong(stored), nullptr) << stored;
        else EXPECT_EQ(stored, "tutorial");
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
        EXPECT_EQ(level->customAudioClip, clip) << "the custom music outlives the screen";
        EXPECT_TRUE(DesignEventSent("DataConvert:start-game"));
    }
}

TEST_F(RhythmDataConverterTest, NoAdvertShowsTheToastAndStartsNothing) {
    ToSelection();
    ads->FailNextLoads(3);  // no rewarded advert nor either fallback
    ChooseAndWatch();
    EXPECT_EQ(ToastManager::Instance()->lastToast(), "No ads or network is not available, please try again later");
    // The toast alone would not prove that the game stayed closed, so the scene and the start
    // event are checked as well.
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_FALSE(DesignEventSent("DataConvert:start-game"));
}

TEST_F(RhythmDataConverterTest, FrequentPlayersSeeTheInterstitialBeforeTheGameScene) {
    // Exactly the limit, the lowest count for which the interstitial is requested.
    PrefsStore::SetPlayCount(GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS);
    // Long enough that neither advert ends by itself within the test; each one goes away only
    // through Close.
    ads->SetShowSeconds(30);
    ToSelection();
    ChooseAndWatch();  // the rewarded advert needs its 30 seconds: closed by hand
    ads->Close();
    // Closing the rewarded advert starts the routine, whose one-second wait must pass before the
    // interstitial is requested.
    engine::Engine::RunFor(1.5);
    EXPECT_TRUE(ads->placeholder().fullScreen) << "the interstitial is on screen";
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Game");
    ads->Close();
    // The close callback only requests the scene; the load needs a few frames to finish.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
}

TEST_F(RhythmDataConverterTest, NewPlayersOrAMissingInterstitialGoStraightToTheGame) {
    struct Case {
        int playCount;
        bool interstitialFails;
    };
    // One play below the limit must request no interstitial at all; at the limit one is requested,
    // fails, and the game must start all the same.
    const Case cases[] = {{GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS - 1, false},
                          {GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playCount);
        TearDown();
        SetUp();
        PrefsStore::SetPlayCount(c.playCount);
        ToSelection();
        select->Choose();
        engine::Engine::RunFor(0.6);  // the rewarded advert
        // Counted after the rewarded advert, so that its own loads are left out of the difference.
        // The failure below is also armed only now, or it would hit the rewarded advert instead.
        const int loadsBefore = ads->loadCount();
        if (c.interstitialFails) ads->FailNextLoads(1);
        // The advert takes 0.5 s and the routine waits 1 s, about 1.5 s in all; 0.6 + 1.2 = 1.8 s
        // gets past both.
        engine::Engine::RunFor(1.2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
        EXPECT_EQ(ads->loadCount() - loadsBefore, c.interstitialFails ? 1 : 0);
    }
}

// The screen names its selection screen by the interface it needs; a file and a clone must still
// find the component behind it, and a component that is no selection screen is refused.
TEST_F(RhythmDataConverterTest, AFileNamesTheSelectionScreenItOpens) {
    // The prefab text names its components by type, so these types must be registered before it is
    // parsed.
    RegisterSongsComponents();
    RegisterStageComponents();
    const char* screen = R"({"root": {"name": "custom music", "id": 1, "components": [
        {"type": "RhythmDataConverter", "id": 2, "fields": {"characterSelect": {"ref": 4}}}],
        "children": [{"name": "select", "id": 3, "components": [{"type": "CharacterSelect", "id": 4}]}]}})";
    auto loaded = engine::Prefab::FromJson(screen, "custom music");
    ASSERT_TRUE(loaded);
    engine::GameObject* clone = engine::Instantiate(*loaded);
    auto* chosen = clone->GetComponent<RhythmDataConverter>()->characterSelect.get();
    auto* screenInClone = clone->transform()->Find("select")->gameObject()->GetComponent<CharacterSelect>();
    // The cast makes both sides pointers to the interface. The expected component is looked up
    // under the clone, so a reference still pointing into the loaded original would fail.
    EXPECT_EQ(chosen, static_cast<ICharacterSelect*>(screenInClone));

    engine::LogCapture log;
    // Id 3 exists but is the analyser, so the reference is found and then refused for its type;
    // the rest of the prefab still loads, with the field left empty.
    const char* wrong = R"({"root": {"name": "custom music", "id": 1, "components": [
        {"type": "RhythmDataConverter", "id": 2, "fields": {"characterSelect": {"ref": 3}}},
        {"type": "RhythmAnalyzer", "id": 3}]}})";
    auto refused = engine::Prefab::FromJson(wrong, "custom music");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->GetComponent<RhythmDataConverter>()->characterSelect);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has the wrong type"));
}

TEST_F(RhythmDataConverterTest, GameSceneLoadShowsItsProgress) {
    ToSelection();
    select->Choose();
    engine::Engine::RunFor(0.6);
    engine::Engine::RunFor(1.0);
    // The load was asked for this frame; the overlay shows its progress until the switch.
    engine::Engine::RunFrames(1);
    const std::string text = AlphaLoading::Instance()->loadingText->text;
    ASSERT_FALSE(text.empty());
    // The number depends on how far the load has got, so only the percent sign is fixed.
    EXPECT_EQ(text.back(), '%');
}

TEST_F(RhythmDataConverterTest, FailedLoadsGiveNoClipAndLogWhy) {
    const std::filesystem::path wav = folder / "song.wav";
    ASSERT_TRUE(engine::File::WriteBytes(wav, testing::WavBytes(0.5f)));
    struct Case {
        std::string address;
        bool loads;
    };
    // One address loads and the others fail for different reasons: a file that does not exist, two
    // schemes the loader refuses, and a host that does not answer.
    const Case cases[] = {
        {"file://" + wav.string(), true},
        {"file://" + (folder / "missing.mp3").string(), false},
        {"ftp://127.0.0.1/song.mp3", false},
        {"javascript:alert(1)", false},
        {"http://127.0.0.1:1/song.mp3", false},  // nothing listens there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        engine::LogCapture log;
        // Kept apart from the pointer because a null clip is a valid answer: it tells a callback
        // that reported failure from one that never ran.
        bool called = false;
        std::shared_ptr<engine::AudioClip> got;
        converter->StartCoroutine(converter->LoadAudioClip(c.address, [&](std::shared_ptr<engine::AudioClip> loaded) {
            called = true;
            got = std::move(loaded);
        }));
        // Gives up after 5000 rounds of at least 1 ms each, so a load that never reports fails the
        // test after some seconds instead of hanging it.
        for (int i = 0; i < 5000 && !called; ++i) {
            engine::Engine::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // file decoding and curl run in real time
        }
        ASSERT_TRUE(called);
        EXPECT_EQ(got != nullptr, c.loads);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "File load error.\n"), !c.loads);
    }
}

}  // namespace
}  // namespace starcue
