/*
 * Tests the language popup through the controls a player uses. The fixture builds a canvas for
 * each test, and Popup() assembles the smallest hierarchy the component needs, then runs frames so
 * that the tabs exist before a test reads them. One test follows the selection from the stored
 * language to the tabs and, by pressing a button, back to the stored language. The other puts a
 * settings screen beside the popup and checks when its labels change.
 */
#include "menus/LanguageSettingPopup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "menus/ScreenTestSupport.h"
#include "menus/SettingController.h"
#include "menus/SettingsScreen.h"
#include "menus/TabHeader.h"
#include "menus/UiPrefabs.h"

namespace starcue {
namespace {

class LanguageSettingPopupTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Resources::SetRoot(PackagedResources());
        canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        UiPrefabs::OverlayCanvas(canvas, 0);
    }
    // A popup with a tab template (a button whose label is the tab's text and an underline
    // shown while active), under a tab bar.
    LanguageSettingPopup* Popup() {
        auto* root = UiPrefabs::Rect("LanguagePopup", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {900, 1400});
        // Inactive while it is put together, so the popup does not start before its tab
        // controller, container and template are set.
        root->SetActive(false);
        auto* popup = root->AddComponent<LanguageSettingPopup>();
        engine::GameObject* bar = UiPrefabs::Rect("Tabs", root->transform(), {0.5f, 0.5f}, {0, 0}, {900, 1400});
        popup->tabController = bar->AddComponent<TabController>();
        popup->container = bar->transform();
        engine::Button* tab = UiPrefabs::Button("Tab", root->transform(), "", {0, 0}, {800, 100}, engine::Color::white());
        auto* header = tab->gameObject()->AddComponent<TabHeader>();
        header->text = UiPrefabs::LabelOf(tab);
        header->listObjActive = {UiPrefabs::Rect("Underline", tab->transform(), {0.5f, 0.f}, {0, 0}, {800, 6})};
        // The template hangs under the root, not under the bar, so it is not itself a child of the
        // tab container.
        tab->gameObject()->SetActive(false);
        popup->tabTemplate = header;
        root->SetActive(true);
        engine::Engine::RunFrames(2);
        return popup;
    }
    // Needs both the header's flag and its underline, so a tab that changed only one of them does
    // not count as selected.
    static bool Active(const engine::Ref<TabHeader>& tab) { return tab->active && tab->listObjActive[0]->activeSelf(); }

    engine::GameObject* canvas = nullptr;
};

TEST_F(LanguageSettingPopupTest, EachLanguageHasATabInItsOwnNameAndChoosingOneKeepsOneSelected) {
    SetLanguage("ko");
    LanguageSettingPopup* popup = Popup();
    // Asserted, not just expected: the fixed indexes 5 and 6 below would read past the end of a
    // shorter list.
    ASSERT_EQ(popup->tabHeaders.size(), 11u);
    for (size_t i = 0; i < popup->tabHeaders.size(); ++i) {
        EXPECT_EQ(popup->tabHeaders[i]->text->text, GameConfig::LANGUAGES_NAME[i]);
        const std::string& name = popup->tabHeaders[i]->text->text;
        // The loop has no step of its own; DecodeUtf8 moves `at` past each character it reads.
        for (size_t at = 0; at < name.size();) {
            const char32_t c = engine::DecodeUtf8(name, at);
            EXPECT_TRUE(c == U' ' || popup->tabHeaders[i]->text->font->HasGlyph(c)) << name << " is drawn in a face with its script";
        }
        EXPECT_EQ(Active(popup->tabHeaders[i]), GameConfig::LANGUAGES_CODE[i] == "ko") << i;
    }
    EXPECT_EQ(popup->tabHeaders[6]->text->color, GameConfig::mainColor);

    // No frame runs after the press, so the stored language, the underlines and the colours must
    // all change within the call.
    popup->tabHeaders[5]->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(SettingController::CurrentLanguageCode(), "ja");
    for (size_t i = 0; i < popup->tabHeaders.size(); ++i) EXPECT_EQ(Active(popup->tabHeaders[i]), i == 5) << i;
    EXPECT_EQ(popup->tabHeaders[6]->text->color, engine::Color::white());
}

TEST_F(LanguageSettingPopupTest, ClosingThePopupRefreshesTheSettingsScreen) {
    SettingController* settings = SettingsScreen::Build(canvas->transform());
    LanguageSettingPopup* popup = Popup();
    engine::Text* title = settings->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Settings");
    popup->OnSelectLanguage("ru");
    EXPECT_EQ(title->text, "Settings") << "nothing changes while the popup is open";
    // Deactivating is what closes the popup here, and the labels are read straight after it,
    // without a frame in between.
    popup->gameObject()->SetActive(false);
    EXPECT_EQ(title->text, "Настройки");
    EXPECT_EQ(settings->txtLanguageSetting->text, "русский язык");
    engine::LogCapture log;
    popup->OnSelectLanguage("nl");
    EXPECT_EQ(SettingController::CurrentLanguageCode(), "ru") << "an unknown code changes nothing";
}

}  // namespace
}  // namespace starcue
