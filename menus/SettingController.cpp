#include "menus/SettingController.h"

#include "engine/storage/KeyValueStore.h"

namespace starcue {

bool SettingController::IsCombineNote() { return engine::KeyValueStore::Default().GetInt("is_combine_note", 1) > 0; }

}  // namespace starcue
