/*
 * Exercises the message popup as game code uses it: shown with differing numbers of buttons, with
 * an icon, or through the ICommonPopup interface. The fixture builds a canvas and a popup for each
 * test and runs a frame before the body starts. Within a test the shows share that one popup, so
 * their order matters: several checks look at what an earlier show or hide left behind. Buttons
 * are pressed from code, with no pointer input.
 */
#include "menus/CommonPopup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "menus/ScreenTemplates.h"
#include "menus/ScreenTestSupport.h"
#include "menus/UiPrefabs.h"

namespace starcue {
namespace {

class CommonPopupTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        UiPrefabs::OverlayCanvas(canvas, 0);
        popup = ScreenTemplates::Instantiate(ScreenTemplates::kCommonPopup, canvas->transform())->GetComponent<CommonPopup>();
        engine::Engine::RunFrames(1);
    }
    // A null button counts as hidden. activeInHierarchy also needs the parents to be active, so a
    // button inside a closed box would read as hidden even if its own flag is on.
    static bool Visible(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }

    CommonPopup* popup = nullptr;
};

TEST_F(CommonPopupTest, AButtonRunsItsActionAndLeavesTheBoxOpenUnlessTheActionHidesIt) {
    ASSERT_EQ(CommonPopup::ins(), popup);
    int yes = 0, no = 0;
    // The two actions differ on purpose: the first only counts, the second also hides the box,
    // which shows that closing is left to the action. Both capture the counters by reference, so
    // the presses must happen inside this test.
    popup->Show("Error", "Download failed", "Yes", [&] { ++yes; }, "No", [&] {
        ++no;
        CommonPopup::ins()->Hide();
    }, false);
    EXPECT_TRUE(popup->isShown());
    EXPECT_EQ(popup->titleText->text, "Error");
    EXPECT_EQ(popup->messageText->text, "Download failed");
    EXPECT_TRUE(Visible(popup->button1) && Visible(popup->button2));
    EXPECT_FALSE(Visible(popup->button3) || Visible(popup->button4));
    EXPECT_EQ(popup->button1Text->text, "Yes");
    EXPECT_EQ(popup->button2Text->text, "No");

    popup->button1->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(popup->isShown());
    popup->buttonClose->Press();
    EXPECT_TRUE(popup->isShown()) << "a tap outside is ignored when the show said so";
    popup->button2->Press();
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(popup->isShown());
}

TEST_F(CommonPopupTest, EachShowTakesItsButtonsAndATapOutsideClosesWhenAsked) {
    // Starting from four buttons makes the next show prove something: it has to take buttons 2 to
    // 4 away again, not merely fill in button 1.
    popup->Show("t", "m", "1", {}, "2", {}, "3", {}, "4", {}, false);
    EXPECT_TRUE(Visible(popup->button4));
    popup->Show("t", "m", "OK", {}, true);
    EXPECT_TRUE(Visible(popup->button1));
    EXPECT_FALSE(Visible(popup->button2) || Visible(popup->button3) || Visible(popup->button4));
    popup->button1->Press();  // no action: nothing happens
    EXPECT_TRUE(popup->isShown());
    popup->buttonClose->Press();
    EXPECT_FALSE(popup->isShown());

    popup->Show("New title", "New message", false);  // keeps the buttons as they were
    EXPECT_TRUE(popup->isShown());
    EXPECT_TRUE(Visible(popup->button1));
    EXPECT_EQ(popup->button1Text->text, "OK");
}

TEST_F(CommonPopupTest, AnIconShownOnceStaysForLaterPlainShows) {
    auto picture = engine::Sprite::FromTexture(engine::Texture::Create(64, 32, engine::Color::red()));
    popup->ShowWithIcon("Error", "Download failed", picture, "OK", {}, false);
    EXPECT_TRUE(popup->icon->gameObject()->activeSelf());
    EXPECT_EQ(popup->icon->sprite, picture);
    EXPECT_TRUE(popup->icon->preserveAspect);
    popup->Hide();
    // The icon is still on after a hide and a show without a picture; the null picture passed to
    // ShowWithIcon below is what turns it off.
    popup->Show("Error", "Again", "OK", {}, false);
    EXPECT_TRUE(popup->icon->gameObject()->activeSelf());
    popup->ShowWithIcon("Error", "No icon", nullptr, "OK", {}, false);
    EXPECT_FALSE(popup->icon->gameObject()->activeSelf());
}

TEST_F(CommonPopupTest, LowerFoldersReachTheBoxOfTheSceneAndNothingOnceItIsGone) {
    bool pressed = false;
    ICommonPopup::ShowPopup("Error", "Download failed", "OK", [&] { pressed = true; });
    EXPECT_TRUE(popup->isShown());
    popup->button1->Press();
    EXPECT_TRUE(pressed);

    // Immediate destruction matters here, because ins() is expected to be null on the very next
    // line. The popup pointer dangles from here on and must not be used again.
    engine::Object::DestroyImmediate(popup->gameObject());
    EXPECT_EQ(CommonPopup::ins(), nullptr);
    engine::LogCapture log;
    ICommonPopup::ShowPopup("Error", "Download failed", "OK");  // logged, never answered
    EXPECT_TRUE(log.Contains("POPUP: Error: Download failed"));
}

}  // namespace
}  // namespace starcue
