// The tap line moved in the middle of a song: the notes on screen and those fed later still
// arrive on it at their time.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/PlayerSettings.h"
#include "foundation/ServicePort.h"
#include "play/GamePlayTestSupport.h"
#include "play/PlayPorts.h"

namespace starcue {
namespace {

using testing::ChartNote;
using testing::kFrame;

class ResizingBanner final : public IBannerArea {
public:
    float HeightPixels() override { return height; }
    float WidthPixels() override { return 1080.f; }
    int Subscribe(std::function<void()> listener) override {
        changed = std::move(listener);
        return 1;
    }
    void Unsubscribe(int) override { changed = nullptr; }
    void Resize(float pixels) {
        height = pixels;
        if (changed) changed();
    }
    float height = 0.f;
    std::function<void()> changed;
};

class GameControllerSettingsTest : public testing::GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        ServicePort<IBannerArea>::Provide([this] { return &banner; });
    }
    void TearDown() override {
        ServicePort<IBannerArea>::Clear();
        GamePlayTest::TearDown();
    }
    ResizingBanner banner;
};

TEST_F(GameControllerSettingsTest, ABannerThatGrowsMidSongLiftsTheLowLineAndEveryNoteStillArrivesOnIt) {
    PlayerSettings::SetTapAreaPositionSetting(0);  // low: just above the banner
    const std::vector<ChartNote> notes = {{2.5f, 0}, {5.f, 1}};  // one on its way, one to come
    GameController* play = PlayUntil(notes, 1.6f);
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(testing::NotesInUse().size(), 1u);
    const float lineBefore = play->tTapArea->position().y;

    banner.Resize(300.f);
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_GT(play->tTapArea->position().y, lineBefore + 0.5f) << "the line clears the banner";

    for (BoxBase* touched : TapEach(notes)) {
        ASSERT_NE(touched, nullptr) << "a touch hit nothing";
        EXPECT_NEAR(touched->touchOffset, 0.f, 0.02f) << "at " << touched->noteStartTime;
    }
    EXPECT_EQ(play->perfectCount, 2);
}

}  // namespace
}  // namespace starcue
