// The tap calibration with the built-in song "tutorial" on the headless audio device: the time
// line it builds, how taps are matched to notes, what is saved, the song's end and replay, and
// what it does without the song.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Text.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "menus/LatencyTestSupport.h"
#include "menus/MusicNoteUI.h"
#include "menus/SettingMusicDelayController.h"
#include "menus/ToastManager.h"
#include "play/LevelController.h"
#include "content/ContentComponents.h"
#include "songs/LevelData.h"
#include "songs/MusicPlayer.h"
#include "songs/SongsComponents.h"
#include "stage/StageComponents.h"

namespace starcue {
namespace {

// Seconds of engine time per simulated frame, so RunFrames(30, kFrame) advances half a second.
constexpr double kFrame = 1.0 / 60.0;

// Wires the controller by hand from bare objects, so each test knows what every reference points
// at. The screen belongs to the scene, while the note and dot templates belong to the fixture and
// have to stay alive as long as the controller may clone from them.
class SettingMusicDelayControllerTest : public testing::LatencyTest {
protected:
    // The base class goes first, then the component and asset kinds are registered, and the
    // resource root is set last, before anything is loaded. STARCUE_SOURCE_DIR must name the
    // source tree; without it the assertion leaves SetUp with no root set.
    void SetUp() override {
        LatencyTest::SetUp();
        engine::RegisterAnimationComponents();
        engine::RegisterAnimationAssets();
        engine::RegisterRenderAssets();
        RegisterStageAssets();
        engine::RegisterAudioAssets();
        engine::Prefab::RegisterAssetKind();
        engine::RegisterRenderComponents();
        RegisterStageComponents();
        RegisterSongsComponents();
        RegisterContentComponents();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        builtIn = std::filesystem::path(source) / "resources";
        engine::Resources::SetRoot(builtIn);
    }
    // Undoes SetUp in reverse: loaded resources are dropped while their root is still known, then
    // the root is cleared, which also covers the test that points it at folders of its own, and
    // the base class comes last.
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        LatencyTest::TearDown();
    }

    // The screen, inactive; `withPlayer` false leaves out the music player and the chart.
    SettingMusicDelayController* Build(bool withPlayer = true) {
        // The game state of the first scene, with the song list of the resources in use.
        if (!LevelController::ins()) engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
        screen = engine::GameObject::Create("TapCalibration");
        // Kept inactive while the references below are filled in, because Start and OnEnable use
        // them. A test opens the screen with SetActive(true) once it has prepared everything else.
        screen->SetActive(false);
        auto* c = screen->AddComponent<SettingMusicDelayController>();
        auto child = [this](const char* name, engine::TransformKind kind = engine::TransformKind::Plain) {
            return engine::GameObject::Create(name, screen->transform(), kind);
        };
        auto text = [&](const char* name) { return child(name)->AddComponent<engine::Text>(); };
        // Without a player the music time stays 0, which lets a test work out tap offsets from the
        // note times alone.
        if (withPlayer) {
            c->levelData = child("chart")->AddComponent<LevelData>();
            c->musicPlayer = child("player")->AddComponent<MusicPlayer>();
        }
        noteTemplate = engine::GameObject::CreateTemplate("note");
        // The label is a child of the template, so each cloned note gets its own copy. The tap
        // test depends on this when it reads different texts from notes 0, 2 and 3.
        auto* label = engine::GameObject::Create("label", noteTemplate->transform())->AddComponent<engine::Text>();
        noteTemplate->AddComponent<MusicNoteUI>()->offsetTimeText = label;
        c->musicNoteUITemplate = noteTemplate->GetComponent<MusicNoteUI>();
        dotTemplate = engine::GameObject::CreateTemplate("dot");
        c->dotObjectTemplate = dotTemplate.get();
        engine::GameObject* viewport = child("viewport", engine::TransformKind::Rect);
        // Half of this width is 300, the same distance by which the layout test expects a note at
        // time 0 to be shifted to the right.
        viewport->rectTransform()->sizeDelta = {600.f, 400.f};
        c->listNoteViewPortRect = viewport->rectTransform();
        engine::GameObject* content = engine::GameObject::Create("content", viewport->transform());
        c->listNoteContainer = content->transform();
        c->timeLineRect = engine::GameObject::Create("time line", content->transform(), engine::TransformKind::Rect)->rectTransform();
        c->listNoteScrollRect = viewport->AddComponent<engine::ScrollRect>();
        c->defaultNotePosition = child("note start")->transform();
        // Deliberately different from kNoteStartHeight (500), so a test can tell a freshly built
        // note, at 500, from one that a replay has put back, at 480.
        c->defaultNotePosition->SetLocalPosition({0.f, 480.f, 0.f});
        c->offsetTimeSlider = child("slider")->AddComponent<engine::Slider>();
        c->offsetText = text("offset");
        c->currentOffsetTimeSliderText = text("slider value");
        c->minOffsetTimeSliderText = text("slider min");
        c->maxOffsetTimeSliderText = text("slider max");
        // The list holds pointers to the controller's fields, so each pass fills one of them. The
        // buttons start inactive, so one found active later was switched on by the controller.
        for (auto* button : {&c->btnStart, &c->btnSave, &c->btnTouch, &c->btnReplay}) {
            engine::GameObject* b = child("button");
            b->SetActive(false);
            *button = b;
        }
        return c;
    }

    // Opens the screen and runs frames until the song has loaded or failed (decoding runs on an
    // engine thread).
    void OpenAndLoad(SettingMusicDelayController* c) {
        screen->SetActive(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // A toast counts as the sign of failure, so the toast count must be 0 on entry or the loop
        // ends at once. The deadline is in real time and merely ends the wait; callers have to
        // check isSongLoaded themselves.
        while (!c->isSongLoaded && ToastManager::Instance()->toastCount() == 0 && std::chrono::steady_clock::now() < deadline) {
            engine::Engine::RunFrames(1, kFrame);
            // Gives the decoding thread real time to work, since simulated frames alone may pass
            // faster than it can finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    engine::GameObject* screen = nullptr;
    // Owned here rather than by the scene; the controller holds plain references to them.
    std::unique_ptr<engine::GameObject> noteTemplate, dotTemplate;
    // Remembered apart from the current root, because the failure test copies files from here
    // after choosing other roots.
    std::filesystem::path builtIn;
};

// Checks the geometry that follows from 150 units per second: a note due at 2 s lies at x = 300 +
// 2 * 150 = 600.
TEST_F(SettingMusicDelayControllerTest, TheTutorialsNotesAreLaidOutOnTheTimeLine) {
    SettingMusicDelayController* c = Build();
    OpenAndLoad(c);
    ASSERT_TRUE(c->isSongLoaded);
    EXPECT_TRUE(c->btnStart->activeSelf());
    EXPECT_EQ(c->minOffsetTimeSliderText->text, "-1000ms");
    EXPECT_EQ(c->maxOffsetTimeSliderText->text, "1000ms");
    // The player can't drag the time line before the song has been played; the playing test sees
    // this turn true once the song ends.
    EXPECT_FALSE(c->listNoteScrollRect->horizontal);
    const float length = c->musicPlayer->GetLength();
    ASSERT_GT(length, 1.f);
    // A song of 10 s would give 300 + 10 * 150 = 1800 units.
    EXPECT_FLOAT_EQ(c->timeLineRect->sizeDelta.x, 300.f + length * 150.f);
    EXPECT_FLOAT_EQ(c->timeLineRect->sizeDelta.y, 10.f);
    // The fall time is start height over speed: 500 / 150 = 3.333 s.
    EXPECT_NEAR(c->timeMoving, 3.333f, 1e-3f);

    const std::vector<BoxBaseData>& chart = c->levelData->boxes;
    ASSERT_FALSE(chart.empty());
    ASSERT_EQ(c->noteUIs.size(), chart.size());
    for (size_t i = 0; i < chart.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        const MusicNoteUI& note = *c->noteUIs[i];
        EXPECT_EQ(note.id, static_cast<int>(i));
        EXPECT_EQ(note.startTime, chart[i].start_time);
        EXPECT_EQ(note.transform()->parent(), c->timeLineRect.get());
        EXPECT_FLOAT_EQ(note.transform()->localPosition().x, 300.f + chart[i].start_time * 150.f);
        EXPECT_FLOAT_EQ(note.transform()->localPosition().y, 500.f);
    }
    // The time line holds the notes and one dot at time 0.
    EXPECT_EQ(c->timeLineRect->childCount(), static_cast<int>(chart.size()) + 1);
}

// Covers two ways to fail, a catalogue that lacks the song and a song whose chart exists but whose
// audio doesn't. Both must end in the same single toast, with no notes and no start button.
TEST_F(SettingMusicDelayControllerTest, WithoutTheTutorialOrItsAudioTheScreenFailsAndBuildsNothing) {
    const std::filesystem::path own = folder / "resources";
    ASSERT_TRUE(engine::File::WriteText(own / "empty" / "SongData.json", R"({"listSong": []})"));
    // The catalogue and the chart, but no stage and no song files.
    std::filesystem::create_directories(own / "no-audio" / "Level");
    std::filesystem::copy_file(builtIn / "SongData.json", own / "no-audio" / "SongData.json");
    std::filesystem::copy_file(builtIn / "Level" / "tutorial.json", own / "no-audio" / "Level" / "tutorial.json");
    for (const char* kind : {"empty", "no-audio"}) {
        SCOPED_TRACE(kind);
        engine::Resources::SetRoot(own / kind);
        SettingMusicDelayController* c = Build();
        OpenAndLoad(c);
        EXPECT_EQ(ToastManager::Instance()->lastToast(), "Failed");
        EXPECT_EQ(ToastManager::Instance()->toastCount(), 1);
        EXPECT_FALSE(c->isSongLoaded);
        EXPECT_TRUE(c->noteUIs.empty());
        EXPECT_FALSE(c->btnStart->activeSelf());
        // Starting without a loaded song must change nothing, even when called directly rather
        // than through the hidden button.
        c->StartChecking();
        EXPECT_EQ(c->state, DelayTestState::PREPARING);
        // All three go at once, before the next round. A surviving LevelController would be reused
        // by Build with the previous root's song list, and a surviving toast would end OpenAndLoad
        // before anything had loaded.
        engine::Object::DestroyImmediate(screen);
        engine::Object::DestroyImmediate(LevelController::ins()->gameObject());
        engine::Object::DestroyImmediate(ToastManager::Instance()->gameObject());
    }
}

// Taps at music time 0 (the screen has no player): notes are matched as the chart lists them.
TEST_F(SettingMusicDelayControllerTest, ATapTakesTheNearestUntouchedNoteWithinOneSecondEarlierOnTies) {
    SettingMusicDelayController* c = Build(false);
    screen->SetActive(true);
    // Two equal times test the tie, 1.0 lies exactly on the 1000 ms limit and 1.5 lies beyond it.
    const float starts[] = {0.5f, 0.5f, 1.0f, 1.5f};
    std::vector<engine::GameObject*> notes;
    for (size_t i = 0; i < std::size(starts); ++i) {
        MusicNoteUI* note = engine::Instantiate(*c->musicNoteUITemplate, c->timeLineRect.get());
        // The notes are made by hand, since a screen without a player loads no chart to build them
        // from.
        note->SetInfo(c, static_cast<int>(i), starts[i], 0.f, 500.f, 0.f);
        c->noteUIs.emplace_back(note);
    }
    // Set directly because StartChecking leaves the state at PREPARING while no song is loaded.
    c->state = DelayTestState::PLAYING;
    struct Tap {
        int touched;  // -1: ignored
        const char* offsetText;
    };
    // The texts show the running mean rounded down, not the last offset. After the third tap it is
    // (-500 - 500 - 1000) / 3 = -666.67, shown as -667ms; the ignored fourth tap leaves it alone.
    const Tap taps[] = {
        {0, "OffsetTime: -500ms"},
        {1, "OffsetTime: -500ms"},
        {2, "OffsetTime: -667ms"},  // exactly one second early still counts
        {-1, "OffsetTime: -667ms"}, // 1.5 s is out of reach
    };
    for (size_t i = 0; i < std::size(taps); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i));
        c->HandleTouchInput();
        int touched = 0;
        for (const auto& note : c->noteUIs) touched += note->isTouched ? 1 : 0;
        // Notes are taken in index order here, so touching note n means n + 1 notes are touched in
        // total. An ignored tap leaves the count at 3.
        EXPECT_EQ(touched, taps[i].touched < 0 ? 3 : taps[i].touched + 1);
        if (taps[i].touched >= 0) {
            EXPECT_TRUE(c->noteUIs[static_cast<size_t>(taps[i].touched)]->isTouched);
        }
        EXPECT_EQ(c->offsetText->text, taps[i].offsetText);
    }
    EXPECT_EQ(c->touchOffsets.size(), 3u);
    // Each note shows its own offset, while the text above shows the mean.
    EXPECT_EQ(c->noteUIs[0]->offsetTimeText->text, "-500ms");
    EXPECT_EQ(c->noteUIs[2]->offsetTimeText->text, "-1000ms");
    EXPECT_EQ(c->noteUIs[3]->offsetTimeText->text, "");

    c->ApplyOffsetTimeToSlider();
    // The slider receives the unrounded mean; rounding down happens in the text and when saving.
    EXPECT_NEAR(c->offsetTimeSlider->value(), -666.667f, 1e-3f);
    EXPECT_EQ(c->offsetTime, c->offsetTimeSlider->value());
    EXPECT_EQ(c->currentOffsetTimeSliderText->text, "-667ms");
}

TEST_F(SettingMusicDelayControllerTest, TheSliderOpensOnTheStoredValueAndSavesWholeMillisecondsRoundedDown) {
    // Stored before the screen opens, and beyond the slider's 1000 ms end on purpose, so the
    // slider has to open at its limit instead of at 1500.
    SettingController::SetTimeNoteDelay(1500.f, "bluetooth");
    SettingController::CurrentAudioOutputDeviceSelected = "bluetooth";
    SettingMusicDelayController* c = Build(false);
    screen->SetActive(true);
    EXPECT_EQ(c->offsetTimeSlider->value(), 1000.f);
    EXPECT_EQ(c->offsetTime, 1000.f);
    EXPECT_EQ(c->currentOffsetTimeSliderText->text, "1000ms");

    // The negative case tells rounding down from cutting off the fraction: -12.3 is stored as -13,
    // not -12. A whole value such as -1000 stays as it is.
    const std::pair<float, float> cases[] = {{12.7f, 12.f}, {-12.3f, -13.f}, {-1000.f, -1000.f}};
    for (const auto& [slider, stored] : cases) {
        c->offsetTimeSlider->SetValue(slider);
        c->SaveOffsetTime();
        EXPECT_EQ(SettingController::GetTimeNoteDelay("bluetooth"), stored) << slider;
        EXPECT_EQ(ToastManager::Instance()->lastToast(), "Successfully");
    }
    EXPECT_EQ(SettingController::GetTimeNoteDelay(""), 0.f) << "the other output is untouched";
}

TEST_F(SettingMusicDelayControllerTest, PlayingScrollsAndDropsTheNotesUntilTheSongsLastSecondThenReplayResets) {
    SettingMusicDelayController* c = Build();
    OpenAndLoad(c);
    ASSERT_TRUE(c->isSongLoaded);
    c->StartChecking();
    EXPECT_EQ(c->state, DelayTestState::PLAYING);
    EXPECT_FALSE(c->btnStart->activeSelf());
    EXPECT_TRUE(c->btnTouch->activeSelf());
    // Notes due within the first fall time have waited at the top and now start where they belong.
    const MusicNoteUI& first = *c->noteUIs[0];
    // The next check holds only for a note already inside its fall time, so the chart's first note
    // must start before 3.333 s.
    ASSERT_LT(first.startTime, c->timeMoving);
    // Height is the time left multiplied by the speed: a note due in 2 s hangs at 300 and reaches
    // the line at 0 when its time comes.
    EXPECT_FLOAT_EQ(first.transform()->localPosition().y, 150.f * (first.startTime - c->PlayerTime()));
    engine::Engine::RunFrames(30, kFrame);
    EXPECT_LT(c->listNoteContainer->localPosition().x, 0.f);

    // The slider's offset puts every falling note where it belongs at this moment.
    c->offsetTimeSlider->SetValue(200.f);
    // Called by hand, so the check doesn't depend on how the slider reports changes. An offset of
    // 200 ms raises every falling note by 0.2 * 150 = 30 units.
    c->OnOffsetTimeSliderChanged();
    const float t = c->PlayerTime();
    int moving = 0;
    for (const auto& note : c->noteUIs) {
        const float y = note->transform()->localPosition().y;
        if (note->IsMoving()) {
            ++moving;
            EXPECT_FLOAT_EQ(y, 150.f * (note->startTime + 0.2f - t)) << note->id;
        } else {
            EXPECT_EQ(y, 500.f) << note->id;
        }
    }
    // Without this the loop could pass with every note still waiting at the top.
    EXPECT_GT(moving, 0);

    // Leaves 0.2 s before the last second begins, about 12 frames, so the limit of 60 is ample and
    // keeps a song that never ends from hanging the test.
    c->musicPlayer->ChangeTime(c->musicPlayer->GetLength() - 1.2f);
    for (int i = 0; i < 60 && c->state == DelayTestState::PLAYING; ++i) engine::Engine::RunFrames(1, kFrame);
    EXPECT_EQ(c->state, DelayTestState::PAUSE);
    EXPECT_TRUE(c->btnSave->activeSelf());
    EXPECT_FALSE(c->btnTouch->activeSelf());
    EXPECT_TRUE(c->listNoteScrollRect->horizontal);

    // Replay goes back to waiting for the start button rather than straight into playing, and
    // clears the mean, the scroll position and the touched notes.
    c->OnReplay();
    EXPECT_EQ(c->state, DelayTestState::PREPARING);
    EXPECT_EQ(c->listNoteContainer->localPosition().x, 0.f);
    EXPECT_TRUE(c->btnStart->activeSelf());
    EXPECT_FALSE(c->btnSave->activeSelf());
    EXPECT_EQ(c->offsetText->text, "OffsetTime: 0ms");
    EXPECT_FALSE(c->musicPlayer->GetAudioSource()->isPlaying());
    EXPECT_EQ(c->PlayerTime(), 0.f);
    EXPECT_FALSE(c->listNoteScrollRect->horizontal);
    for (const auto& note : c->noteUIs) {
        EXPECT_FALSE(note->isTouched);
        // Replayed notes return to the height of the defaultNotePosition object, not to
        // kNoteStartHeight.
        EXPECT_EQ(note->transform()->localPosition().y, 480.f) << note->id;
    }
}

}  // namespace
}  // namespace starcue
