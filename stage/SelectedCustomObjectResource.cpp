/*
 * Supplies what the four cosmetic managers look up at run time: the configured collection address,
 * whether a choice other than the default is stored, and that choice's id. The shared template in
 * the header calls these through Self, asking IsChanged before it reads the stored id. The id
 * comparison here serves the note themes as well.
 */
#include "stage/SelectedCustomObjectResource.h"

#include <cctype>

#include "foundation/GameConfig.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"

namespace starcue {

bool SameIdIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below; "Spark" and "spark" pass and match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

namespace {
// Looked up on each call, so no reference to the store is kept.
IPlayerSelectionStore& Choices() { return ServiceLocator::Instance().GetPlayerSelectionStore(); }
}  // namespace

const std::string& SelectedTouchEffectResource::Address() { return GameConfig::TOUCH_EFFECT_CLOUD_URL; }
bool SelectedTouchEffectResource::IsChanged() { return Choices().IsTouchEffectChanged(); }
std::string SelectedTouchEffectResource::StoredChoice() { return Choices().GetTouchEffectInUse(); }

const std::string& SelectedHealthBarResource::Address() { return GameConfig::HEALTHBAR_CLOUD_URL; }
bool SelectedHealthBarResource::IsChanged() { return Choices().IsHealthBarChanged(); }
std::string SelectedHealthBarResource::StoredChoice() { return Choices().GetHealthBarInUse(); }

const std::string& SelectedComboTextResource::Address() { return GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL; }
bool SelectedComboTextResource::IsChanged() { return Choices().IsComboTextChanged(); }
std::string SelectedComboTextResource::StoredChoice() { return Choices().GetComboTextInUse(); }

const std::string& SelectedCountDownStartGameResource::Address() { return GameConfig::COUNT_DOWN_START_GAME_CLOUD_URL; }
bool SelectedCountDownStartGameResource::IsChanged() { return Choices().IsCountDownChanged(); }
std::string SelectedCountDownStartGameResource::StoredChoice() { return Choices().GetCountDownInUse(); }

}  // namespace starcue
