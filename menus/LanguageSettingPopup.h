#pragma once
// The language popup: one tab per language, named in its own language; choosing one stores it.
// When the popup closes, the settings screen (if one is loaded) shows the new language and
// refreshes its labels.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace starcue {

class TabController;
class TabHeader;

class LanguageSettingPopup final : public engine::Component {
    ENGINE_COMPONENT(LanguageSettingPopup)

public:
    // Stores the position of `code` in LANGUAGES_CODE as the current language.
    void OnSelectLanguage(std::string code);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<TabHeader> tabTemplate;  // the template of one tab, with a button and a label
    engine::Ref<engine::Transform> container;
    engine::Ref<TabController> tabController;
    std::vector<engine::Ref<TabHeader>> tabHeaders;  // in language order
    bool isBuilt = false;

private:
    void Build();
};

}  // namespace starcue
