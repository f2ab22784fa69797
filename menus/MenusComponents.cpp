#include "menus/MenusComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/ScreenServices.h"
#include "foundation/ServicePort.h"
#include "menus/AlphaLoading.h"
#include "menus/CommonPopup.h"
#include "menus/MusicNoteUI.h"
#include "menus/Popup.h"
#include "menus/RecommendAdjustLatencyDialog.h"
#include "menus/SceneLoading.h"
#include "menus/SettingAdjustLatencyAudioController.h"
#include "menus/SettingController.h"
#include "menus/SettingMusicDelayController.h"
#include "menus/TextTranslator.h"
#include "menus/TextTranslatorUI.h"
#include "menus/Toast.h"
#include "menus/ToastManager.h"

namespace starcue {

void RegisterMenusComponents() {
    engine::ComponentRegistry::Register<SettingController>();
    engine::ComponentRegistry::Register<SettingAdjustLatencyAudioController>();
    engine::ComponentRegistry::Register<SettingMusicDelayController>();
    engine::ComponentRegistry::Register<MusicNoteUI>();
    engine::ComponentRegistry::Register<RecommendAdjustLatencyDialog>();
    engine::ComponentRegistry::Register<CommonPopup>();
    engine::ComponentRegistry::Register<Popup>();
    engine::ComponentRegistry::Register<Toast>();
    engine::ComponentRegistry::Register<SceneLoading>();
    engine::ComponentRegistry::Register<AlphaLoading>();
    engine::ComponentRegistry::Register<TextTranslatorUI>();
    engine::ComponentRegistry::Register<InScriptTextTranslatorUI>();
    RegisterMenusServices();
}

void RegisterMenusServices() {
    ServicePort<IToastService>::Provide([]() -> IToastService* { return ToastManager::Instance(); });
    ServicePort<ITextTranslator>::Provide([]() -> ITextTranslator* { return TextTranslator::Instance(); });
    ServicePort<ICommonPopup>::Provide([]() -> ICommonPopup* { return CommonPopup::ins(); });
    ServicePort<ISceneLoading>::Provide([]() -> ISceneLoading* { return SceneLoading::Instance(); });
    ServicePort<ILoadingOverlay>::Provide([]() -> ILoadingOverlay* { return AlphaLoading::Instance(); });
}

}  // namespace starcue
