#include "menus/MenusComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "menus/MusicNoteUI.h"
#include "menus/RecommendAdjustLatencyDialog.h"
#include "menus/SettingAdjustLatencyAudioController.h"
#include "menus/SettingController.h"
#include "menus/SettingMusicDelayController.h"

namespace starcue {

void RegisterMenusComponents() {
    engine::ComponentRegistry::Register<SettingController>();
    engine::ComponentRegistry::Register<SettingAdjustLatencyAudioController>();
    engine::ComponentRegistry::Register<SettingMusicDelayController>();
    engine::ComponentRegistry::Register<MusicNoteUI>();
    engine::ComponentRegistry::Register<RecommendAdjustLatencyDialog>();
}

}  // namespace starcue
