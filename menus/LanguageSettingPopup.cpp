/*
 * Lists the languages as tabs and stores the one the player picks. Start builds one tab per
 * language from a template, and each tab's button reports its code to OnSelectLanguage, which
 * saves its position in the language list. OnEnable marks the current language whenever the popup
 * opens, and OnDisable has the settings screen refresh its language text.
 */
#include "menus/LanguageSettingPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSettings.h"
#include "menus/SettingController.h"
#include "menus/TabHeader.h"
#include "menus/TextTranslator.h"

namespace starcue {

void LanguageSettingPopup::Start() {
    if (!isBuilt) Build();
}

void LanguageSettingPopup::Build() {
    // Set before the template check, so a missing template is reported once and not tried again.
    isBuilt = true;
    if (!tabTemplate) {
        engine::Log::Error("LanguageSettingPopup: no tab template to list the languages with");
        return;
    }
    const auto& codes = GameConfig::LANGUAGES_CODE;
    const auto& names = GameConfig::LANGUAGES_NAME;
    engine::Ref<LanguageSettingPopup> self(this);
    // Stops at the shorter of the two lists, so a name without a code gets no tab.
    for (size_t i = 0; i < names.size() && i < codes.size(); ++i) {
        TabHeader* header = engine::Instantiate(*tabTemplate, container ? container.get() : transform());
        if (!header) continue;
        header->gameObject()->SetActive(true);
        engine::Text* label = header->text ? header->text.get() : header->gameObject()->GetComponentInChildren<engine::Text>(true);
        if (label) {
            label->text = names[i];
            // The font belongs to the language named on the tab, not to the current one, as each
            // name may need its own characters.
            label->font = TextTranslator::FontForLanguage(codes[i]);
        }
        engine::Ref<TabHeader> tab(header);
        if (auto* button = header->gameObject()->GetComponent<engine::Button>()) {
            const std::string code = codes[i];
            // The press can come long after this loop, so the code is held by value and both
            // references are tested before use.
            button->onClick.AddListener([self, tab, code] {
                if (self) self->OnSelectLanguage(code);
                if (tab) tab->setActive(true);
            });
        }
        header->setActive(static_cast<int>(i) == PlayerSettings::CurrentLanguage());
        tabHeaders.push_back(tab);
    }
    if (tabController) tabController->Init();
}

void LanguageSettingPopup::OnEnable() {
    const int current = PlayerSettings::CurrentLanguage();
    // The list is still empty when the popup is enabled before Start has built it; Build then
    // marks the current tab itself.
    if (current >= 0 && current < static_cast<int>(tabHeaders.size()) && tabHeaders[static_cast<size_t>(current)]) {
        tabHeaders[static_cast<size_t>(current)]->setActive(true);
    }
}

void LanguageSettingPopup::OnDisable() {
    if (SettingController* settings = engine::FindObjectOfType<SettingController>(true)) settings->OnUpdateLanguageText();
}

void LanguageSettingPopup::OnSelectLanguage(std::string code) {
    const auto& codes = GameConfig::LANGUAGES_CODE;
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end()) {
        engine::Log::Error("LanguageSettingPopup: no language \"" + code + "\"");
        return;
    }
    // The stored number is the code's position in LANGUAGES_CODE: the third code is stored as 2.
    // Reordering that list would change what a stored number means.
    PlayerSettings::SetCurrentLanguage(static_cast<int>(found - codes.begin()));
}

void LanguageSettingPopup::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("template", tabTemplate);
    r.Field("container", container);
    r.Field("tabController", tabController);
    r.Method("OnSelectLanguage", &LanguageSettingPopup::OnSelectLanguage, this);
}

}  // namespace starcue
