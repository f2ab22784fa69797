#include "menus/MenusComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/ScreenServices.h"
#include "foundation/ServicePort.h"
#include "menus/AlphaLoading.h"
#include "menus/ButtonController.h"
#include "menus/CanvasHelper.h"
#include "menus/CharacterDataUnitTest.h"
#include "menus/CheckBoxAnimation.h"
#include "menus/CommonPopup.h"
#include "menus/ExitGamePopup.h"
#include "menus/HideOnDisable.h"
#include "menus/LanguageSettingPopup.h"
#include "menus/MusicNoteUI.h"
#include "menus/ObjectDisplayController.h"
#include "menus/ObjectEnableManager.h"
#include "menus/OneTimeClick.h"
#include "menus/Popup.h"
#include "menus/PrivacyPolicyUI.h"
#include "menus/RatePopup.h"
#include "menus/RecommendAdjustLatencyDialog.h"
#include "menus/SceneLoading.h"
#include "menus/SettingAdjustLatencyAudioController.h"
#include "menus/SettingController.h"
#include "menus/SettingMusicDelayController.h"
#include "menus/ShowAnimation.h"
#include "menus/ShowAnimationTranform.h"
#include "menus/SomethingWentWrong.h"
#include "menus/Spinner.h"
#include "menus/TabHeader.h"
#include "menus/TextTranslator.h"
#include "menus/TextTranslatorUI.h"
#include "menus/TimeCountDown.h"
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
    engine::ComponentRegistry::Register<ButtonController>();
    engine::ComponentRegistry::Register<CanvasHelper>();
    engine::ComponentRegistry::Register<CanvasScaleMatchModifier>();
    engine::ComponentRegistry::Register<FitLeftPointToScreen>();
    engine::ComponentRegistry::Register<CharacterDataUnitTest>();
    engine::ComponentRegistry::Register<CheckBoxAnimation>();
    engine::ComponentRegistry::Register<ExitGamePopup>();
    engine::ComponentRegistry::Register<HideOnDisable>();
    engine::ComponentRegistry::Register<ObjectDisplayController>();
    engine::ComponentRegistry::Register<ObjectEnableManager>();
    engine::ComponentRegistry::Register<OneTimeClick>();
    engine::ComponentRegistry::Register<PrivacyPolicyUI>();
    engine::ComponentRegistry::Register<RatePopup>();
    engine::ComponentRegistry::Register<ShowAnimation>();
    engine::ComponentRegistry::Register<ShowAnimationTranform>();
    engine::ComponentRegistry::Register<SomethingWentWrong>();
    engine::ComponentRegistry::Register<Spinner>();
    engine::ComponentRegistry::Register<TimeCountDown>();
    engine::ComponentRegistry::Register<LanguageSettingPopup>();
    engine::ComponentRegistry::Register<TabHeader>();
    engine::ComponentRegistry::Register<TabController>();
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
