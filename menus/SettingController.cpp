#include "menus/SettingController.h"

#include "engine/storage/KeyValueStore.h"
#include "foundation/GameConfig.h"

namespace starcue {

bool SettingController::IsCombineNote() { return engine::KeyValueStore::Default().GetInt("is_combine_note", 1) > 0; }

int SettingController::Quality() {
    return engine::KeyValueStore::Default().GetInt("setting_quality", GameConfig::DEFAULT_QUALITY_LEVEL);
}

bool SettingController::IsShowFPSStatus() {
    const engine::KeyValueStore& store = engine::KeyValueStore::Default();
    return store.GetInt("is_show_fps", 1) > 0 && store.GetInt("is_show_hud", 1) > 0;
}

}  // namespace starcue
