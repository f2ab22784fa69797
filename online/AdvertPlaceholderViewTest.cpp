// The desktop stand-in of the adverts as a player sees it: a panel over the screen that takes
// the taps while a full-screen advert shows, and a strip where the banner is.
#include "online/AdvertPlaceholderView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "menus/UiPrefabs.h"
#include "online/AdsManager.h"
#include "online/OnlineTestSupport.h"

namespace starcue {
namespace {

// Runs the placeholder against a real LocalAdvertService and judges it by what RenderSystem
// captured and by whether a menu button gets its click. SetUp installs the service and a scripted
// finger, then puts the button under the screen's centre. Each test raises an advert through
// AdsManager, lets some frames run, inspects the draw list and takes the advert down again. Taps
// and button meet at the same point, so the presses count tells whether a tap got through.
class AdvertPlaceholderViewTest : public testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The service is owned by Services from here on; ads only points at it, to read its state
        // and drive it.
        ads = &engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
        script = std::make_shared<engine::ScriptedInputSource>();
        // Input shares the script, so frames the tests queue later are still read.
        engine::Input::SetSource(script);
        (void)engine::EventSystem::current();
        // A menu button filling the middle of the screen, under any advert.
        engine::Transform* column = UiPrefabs::ScreenCanvas("Menu");
        engine::Button* button = UiPrefabs::Button("Play", column, "PLAY", {0, 0}, {800, 400}, UiPrefabs::kButtonColor);
        button->onClick.AddListener([this] { ++presses; });
        manager = AdsManager::ins();
        engine::Engine::RunFrames(2);
    }

    engine::Vector2 Centre() const {
        return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
    }
    // A press and a release need two frames: the first has finger 1 at the centre, the empty
    // second one lifts it, which completes a click.
    void Tap() {
        script->Queue(engine::ScriptedInputSource::Frame{}.Finger(1, Centre()));
        script->Queue(engine::ScriptedInputSource::Frame{});
        engine::Engine::RunFrames(2);
    }

    engine::LocalAdvertService* ads = nullptr;
    std::shared_ptr<engine::ScriptedInputSource> script;
    AdsManager* manager = nullptr;
    int presses = 0;
};

TEST_F(AdvertPlaceholderViewTest, AFullScreenAdvertCoversTheScreenAndTakesTheTapsUntilItCloses) {
    bool closed = false;
    // The last callback sets a local by reference, so the advert has to close before the test
    // returns.
    manager->ShowAdsAndLoading(true, nullptr, [&] { closed = true; });
    engine::Engine::RunFrames(3);
    ASSERT_TRUE(ads->placeholder().fullScreen);

    const engine::DrawList& shown = engine::RenderSystem::Capture();
    EXPECT_EQ(shown.TextOf("AdvertLabel"), "showing advert: interstitial");
    EXPECT_EQ(shown.TextOf("AdvertSeconds"), "3 s");
    const engine::DrawCommand* panel = shown.Find("AdvertPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->bounds.width, static_cast<float>(engine::Screen::width()));
    EXPECT_GE(panel->bounds.height, static_cast<float>(engine::Screen::height()));
    // The draw list is in drawing order, so a higher index lies on top.
    EXPECT_GT(shown.IndexOf("AdvertPanel"), shown.IndexOf("Play")) << "drawn over the menu";

    Tap();
    EXPECT_EQ(presses, 0) << "the tap went through the advert to the button";

    // Closing by hand spares the test waiting out the advert's three seconds.
    ads->Close();
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(closed);
    const engine::DrawList& after = engine::RenderSystem::Capture();
    EXPECT_EQ(after.Find("AdvertPanel"), nullptr);
    EXPECT_EQ(after.TextOf("AdvertLabel"), "");
    // The same tap as before now counts, which shows that the panel alone had held it back.
    Tap();
    EXPECT_EQ(presses, 1) << "the button works again once the advert closed";
}

TEST_F(AdvertPlaceholderViewTest, TheBannerStripHasTheBannersSizeAtTheBottomWhileTheBannerShows) {
    ads->SetBannerSize(320, 50);
    manager->showBannerView(false);
    engine::Engine::RunFrames(3);
    ASSERT_TRUE(ads->placeholder().bannerVisible);

    const engine::DrawCommand* strip = engine::RenderSystem::Capture().Find("AdvertBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->bounds.width, 320);
    EXPECT_FLOAT_EQ(strip->bounds.height, 50);
    // Bounds are measured from the bottom of the screen upwards, so y 0 is the lower edge.
    EXPECT_FLOAT_EQ(strip->bounds.y, 0) << "at the bottom";
    // Comparing centres keeps the check independent of the screen's width.
    EXPECT_FLOAT_EQ(strip->bounds.center().x, Centre().x);
    EXPECT_FALSE(engine::RenderSystem::Capture().TextOf("AdvertBannerLabel").empty());

    manager->hideBannerView(true);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(engine::RenderSystem::Capture().Find("AdvertBanner"), nullptr);
}

}  // namespace
}  // namespace starcue
