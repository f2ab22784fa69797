// Stage direction during a play: the chart-event items (zooms, speed, shakes, lyrics, the
// "Flash" tag) with their defaults for empty or unreadable data, and the cameras fitted to a
// wide screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "foundation/PlayerSettings.h"
#include "play/GamePlayTestSupport.h"
#include "songs/MapData.h"
#include "songs/NoteEventItem.h"
#include "songs/TextAnimation.h"

namespace starcue {
namespace {

// Feeds single chart events to a running play through HandleEvent and checks what they change:
// camera size, stage scale, note speed, shake offsets, lyric text and callback counts. Item builds
// an event from up to three data strings, where an empty string stands for data the chart left
// out. Play starts a short song and lets the opening zoom finish, so the measurements begin from a
// resting stage. Many checks start from the state the previous event left, so their order within a
// test matters. The last test drives no event and compares camera sizes across screen resolutions.
Vyn::NoteEventItem Item(NoteEventTriggerType type, std::string data1 = "", std::string data2 = "", std::string data3 = "") {
    Vyn::NoteEventItem item;
    item.triggerType = type;
    item.mappingEventData1 = std::move(data1);
    item.mappingEventData2 = std::move(data2);
    item.mappingEventData3 = std::move(data3);
    return item;
}

class GameControllerStageTest : public testing::GamePlayTest {
protected:
    // The pointer comes straight from StartPlay, so callers check it for null before using it.
    GameController* Play() {
        WriteSong({{6.f, 0}}, 10.f);
        GameController* play = StartPlay();
        // The start zoom of the countdown is over by now.
        engine::Engine::RunFor(1.5, testing::kFrame);
        return play;
    }
    // The smallest and the last value of `read` over `seconds` of frames.
    template <typename Read>
    static std::pair<float, float> Over(float seconds, Read read) {
        // Read once before any frame runs, so a value that only rises reports its starting value
        // as the least.
        float least = read();
        // The count is cut to whole frames. Callers therefore pass a little more than the length
        // of the change, such as a beat plus 0.1 s, so that it has ended by the last read.
        for (int i = 0; i < static_cast<int>(seconds / testing::kFrame); ++i) {
            engine::Engine::RunFrames(1, testing::kFrame);
            least = std::min(least, read());
        }
        return {least, read()};
    }
};

TEST_F(GameControllerStageTest, ZoomAndSpeedItemsTakeTheirDefaultsForEmptyOrUnreadableData) {
    GameController* play = Play();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->mapCamera && play->mapData);
    const float base = play->mapCameraBaseSize;
    const float beat = play->musicController->timePerBeat;
    auto cameraSize = [&] { return play->mapCamera->orthographicSize; };
    auto stageScale = [&] { return play->mapData->transform()->localScale().x; };

    play->HandleEvent(Item(NoteEventTriggerType::Add_Camera_Zoom));
    // The least value catches the zoom at its deepest point and the last one its end; a single
    // read afterwards could not tell a finished zoom from one that never ran.
    auto [least, last] = Over(beat + 0.1f, cameraSize);
    EXPECT_NEAR(least, base * 0.985f, 1e-3f) << "in by 1.5 % over one beat";
    EXPECT_FLOAT_EQ(last, base) << "and straight back";

    play->HandleEvent(Item(NoteEventTriggerType::Set_Cam_Zoom, "0", "0"));
    EXPECT_FLOAT_EQ(Over(0.1f, cameraSize).second, base) << "zoom 0 does nothing";
    play->HandleEvent(Item(NoteEventTriggerType::Set_Cam_Zoom, "2", "0.2"));
    EXPECT_FLOAT_EQ(Over(0.3f, cameraSize).second, base / 2.f);
    // The event before left the camera at half its size, so the return to base proves that the
    // default zoom of 1 was applied and the event not skipped.
    play->HandleEvent(Item(NoteEventTriggerType::Set_Cam_Zoom, "x"));
    EXPECT_FLOAT_EQ(Over(beat + 0.1f, cameraSize).second, base) << "an unreadable zoom is 1, over one beat";

    const float scale = play->mapBaseScale;
    play->HandleEvent(Item(NoteEventTriggerType::Add_Map_Zoom));
    // With both data strings empty the stage settles at 1 + 0.015 - 0.03 / 1.03 = 0.98587 of its
    // base scale, slightly below where it began.
    EXPECT_NEAR(Over(beat + 0.1f, stageScale).second, (1.f + 0.015f - 0.03f / 1.03f) * scale, 1e-5f);
    // Here 1 - 1.5 = -0.5, and dividing by its size 0.5 gives twice the scale. The result is
    // counted from mapBaseScale, not from the 0.98587 the event before left.
    play->HandleEvent(Item(NoteEventTriggerType::Add_Map_Zoom, "-1.5", "0"));
    EXPECT_NEAR(Over(beat + 0.1f, stageScale).second, scale / 0.5f, 1e-5f) << "a factor below 0 divides";

    const float start = play->GetStartSpeed();
    // Doubled first, so that falling back to a multiple of 1 shows as a change.
    play->ChangeSpeed(2.f * start);
    play->HandleEvent(Item(NoteEventTriggerType::Change_Scroll_Speed, "abc"));
    EXPECT_FLOAT_EQ(play->boxSpeed, start) << "an unreadable multiple is 1, applied at once";
    // The spaces and the plus sign must not make the number unreadable: that would give a multiple
    // of 1 and fail the next check.
    play->HandleEvent(Item(NoteEventTriggerType::Change_Scroll_Speed, " +1.5 "));
    EXPECT_FLOAT_EQ(play->boxSpeed, 1.5f * start);
    for (const char* stop : {"0", "-2"}) {
        play->HandleEvent(Item(NoteEventTriggerType::Change_Scroll_Speed, stop));
        EXPECT_FLOAT_EQ(play->boxSpeed, 1.5f * start) << "a multiple of " << stop << " would stop the notes: ignored";
        EXPECT_TRUE(std::isfinite(play->timeMoving));
    }
}

TEST_F(GameControllerStageTest, AShakeNeedsADurationAndAStrengthAndLeavesItsTargetWhereItWas) {
    GameController* play = Play();
    ASSERT_NE(play, nullptr);
    engine::Transform* stage = play->mapData->transform();
    engine::Transform* camera = play->mainCamera->transform();
    // The rest positions are taken before any shake, and both the check for movement and the one
    // for the return compare with them exactly.
    const engine::Vector3 stageRest = stage->localPosition(), cameraRest = camera->localPosition();
    // Runs all its frames even after it has seen movement, so the time that passes is the same
    // whatever the result.
    auto moved = [&](float seconds) {
        bool any = false;
        for (int i = 0; i < static_cast<int>(seconds / testing::kFrame); ++i) {
            engine::Engine::RunFrames(1, testing::kFrame);
            any = any || stage->localPosition() != stageRest || camera->localPosition() != cameraRest;
        }
        return any;
    };
    // In order: a strength of zero, no strength, no data, a duration of zero and an unreadable
    // duration. The same text goes into both data strings, and neither the stage nor the camera
    // may move.
    for (const char* text : {"0.5,0", "0.5", "", "0,0.3", "abc,0.3"}) {
        play->HandleEvent(Item(NoteEventTriggerType::Screen_Shake, text, text));
        EXPECT_FALSE(moved(0.6f)) << "\"" << text << "\" shakes nothing";
    }
    play->HandleEvent(Item(NoteEventTriggerType::Screen_Shake, "0.3,0.2", ""));
    EXPECT_TRUE(moved(0.2f)) << "the stage shakes";
    // Together with the 0.2 s before, this makes 0.5 s, well past the shake's 0.3 s.
    engine::Engine::RunFor(0.3, testing::kFrame);
    EXPECT_EQ(stage->localPosition(), stageRest) << "and is back at rest";
    EXPECT_EQ(camera->localPosition(), cameraRest) << "the camera had no shake of its own";
}

TEST_F(GameControllerStageTest, LyricsShowTheirTextColouredOnlyByAPlainHexColour) {
    GameController* play = Play();
    ASSERT_NE(play, nullptr);
    auto* holder = engine::GameObject::Create("InGameShowText");
    holder->transform()->SetParent(play->mapData->transform());
    auto* lyric = holder->AddComponent<TextAnimation>();
    lyric->textUI = holder->AddComponent<engine::Text>();
    // Without the text animation the full string can be compared right after HandleEvent, with no
    // frames in between.
    lyric->isPlayAnimation = false;
    lyric->autoHideWhenFinish = false;
    holder->SetActive(false);  // a hidden one is found too
    struct Case {
        const char* colour;
        const char* shown;
        bool warned;
    };
    // Quotes around a colour are dropped and its letter case is kept. The last colour starts with
    // six good digits but goes on with markup, so the whole value is refused and the lyric is
    // shown without a colour.
    const Case cases[] = {
        {"", "la la", false},
        {"ff8800", "<color=#ff8800>la la</color>", false},
        {"\"FF8800CC\"", "<color=#FF8800CC>la la</color>", false},
        {"ff88", "la la", true},
        {"ff8800><size=400", "la la", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a warning of one colour from counting for the next.
        engine::LogCapture log;
        play->HandleEvent(Item(NoteEventTriggerType::Lyric, "", "la la", c.colour));
        EXPECT_EQ(lyric->textUI->text, c.shown) << c.colour;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is not 6 or 8 hex digits"), c.warned) << c.colour;
    }
    // A path names the holder; a wrong path finds none and warns.
    play->HandleEvent(Item(NoteEventTriggerType::Lyric, "InGameShowText", "by path"));
    EXPECT_EQ(lyric->textUI->text, "by path");
    engine::LogCapture log;
    play->HandleEvent(Item(NoteEventTriggerType::Lyric, "Nowhere", "lost"));
    EXPECT_EQ(lyric->textUI->text, "by path");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not find TextAnimation component InGameShowText"));
}

TEST_F(GameControllerStageTest, AFlashTaggedItemRaisesItsCallbacksOnlyWithTheSplashSettingOn) {
    GameController* play = Play();
    ASSERT_NE(play, nullptr);
    const float start = play->GetStartSpeed();
    for (bool splash : {false, true}) {
        PlayerSettings::Set(PlayerSettings::kShowNoteSplash, splash);
        // The tag matches in any letter case and inside a longer word, so "bigflash" counts as a
        // flash and "Beat" does not.
        for (const char* tag : {"Flash", "bigflash", "Beat"}) {
            Vyn::NoteEventItem item = Item(NoteEventTriggerType::Change_Scroll_Speed, "2");
            item.noteTag = tag;
            int raised = 0;
            item.onTrigger.AddListener([&] { ++raised; });
            // Put back before each item; otherwise the speed would already be doubled and the last
            // check could not show that the action ran.
            play->ChangeSpeed(start);
            play->HandleEvent(item);
            const bool flash = std::string(tag) != "Beat";
            // With splashes off, "Beat" alone raises its callback; with them on, all three tags
            // do.
            EXPECT_EQ(raised, splash || !flash ? 1 : 0) << tag << (splash ? " with splashes" : " without splashes");
            EXPECT_FLOAT_EQ(play->boxSpeed, 2.f * start) << "the action runs either way";
        }
    }
}

TEST_F(GameControllerStageTest, OnAWideScreenTheMainCameraNeverGoesBelowItsSmallestSize) {
    // The resolution outlives the play, so it is kept here and put back after the cases.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    struct Case {
        int width, height;
        float size;
    };
    // The first screen is the reference, with 1080 / 1920 = 0.5625. The narrower 1000x1920 needs
    // 0.5625 * 1.92 = 1.08 times its size, while the wide 1024x768 is expected at the floor of
    // 3.5.
    const Case cases[] = {{1080, 1920, kGameMainCameraSize}, {1024, 768, 3.5f}, {1000, 1920, kGameMainCameraSize * 0.5625f * 1.92f}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, false);
        // A new play for each resolution, so the camera is fitted again to the screen just set.
        GameController* play = Play();
        ASSERT_NE(play, nullptr);
        EXPECT_NEAR(play->mainCameraSize, c.size, 1e-3f) << c.width << "x" << c.height;
    }
    engine::Screen::SetResolution(width, height, false);
}

}  // namespace
}  // namespace starcue
