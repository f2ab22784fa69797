/*
 * Fills two program-wide tables: the registry that turns type names from prefab and scene files
 * into components, and the ports through which lower folders reach the menu screens.
 * RegisterMenusComponents is the entry point and ends by calling RegisterMenusServices, so one
 * call sets up both. The ports are given functions instead of objects, so no toast, popup or
 * loading screen has to exist when this runs; the lookup happens when a function is called.
 */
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
#include "menus/CustomSelectOptionUI.h"
#include "menus/DebugConsole.h"
#include "menus/DebugList.h"
#include "menus/FreePlayController.h"
#include "menus/FreePlayTabHeaderController.h"
#include "menus/HighScore.h"
#include "menus/HomeController.h"
#include "menus/LinePathUI.h"
#include "menus/ListSongController.h"
#include "menus/ListSongSelectController.h"
#include "menus/ModeLocker.h"
#include "menus/ModeSelectController.h"
#include "menus/SelectMode.h"
#include "menus/SongOptionPopup.h"
#include "menus/SongUI.h"
#include "menus/WeekProgressionUI.h"
#include "menus/WeekSelect.h"
#include "play/PlayServices.h"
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
#include "menus/ReplayGame.h"
#include "menus/TextTranslator.h"
#include "menus/TextTranslatorUI.h"
#include "menus/TimeCountDown.h"
#include "menus/Toast.h"
#include "menus/ToastManager.h"
#include "menus/VynGameResult.h"
#include "menus/VynWeekClear.h"

namespace starcue {

// Including a component's header does not make it known by name; it needs its own line here as
// well. Without that line, a prefab or scene file that names the type cannot get its component
// from the registry.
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
    // Some types, such as this one, have no header of their own name in the list above, so
    // comparing the includes with the registrations does not show whether one is absent.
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
    engine::ComponentRegistry::Register<HomeController>();
    engine::ComponentRegistry::Register<ModeSelectController>();
    engine::ComponentRegistry::Register<SelectMode>();
    // Register takes one concrete type, so every locker has its own line; registering one does not
    // cover its siblings.
    engine::ComponentRegistry::Register<ChallengeModeLocker>();
    engine::ComponentRegistry::Register<CharacterTestModeLocker>();
    engine::ComponentRegistry::Register<NodeUpModeLocker>();
    engine::ComponentRegistry::Register<ShottingGameModeLocker>();
    engine::ComponentRegistry::Register<LeaplineModeLocker>();
    engine::ComponentRegistry::Register<TwoCroonerModeLocker>();
    engine::ComponentRegistry::Register<ListSongController>();
    engine::ComponentRegistry::Register<SongNoticeCellView>();
    // The song page needs this type and the next two: the controller is the list,
    // SongSelectCellView is the row the scroller recycles, and SongSelectCell is the selectable
    // item that the row refers to.
    engine::ComponentRegistry::Register<ListSongSelectController>();
    engine::ComponentRegistry::Register<SongSelectCell>();
    engine::ComponentRegistry::Register<SongSelectCellView>();
    engine::ComponentRegistry::Register<SongUI>();
    engine::ComponentRegistry::Register<PracticeSongUI>();
    engine::ComponentRegistry::Register<SongDiscAvatar>();
    engine::ComponentRegistry::Register<SongOptionPopup>();
    engine::ComponentRegistry::Register<FreePlayController>();
    engine::ComponentRegistry::Register<FreePlayTabHeader>();
    engine::ComponentRegistry::Register<FreePlayTabHeaderController>();
    engine::ComponentRegistry::Register<PracticeFreePlayTabHeaderController>();
    engine::ComponentRegistry::Register<CustomSelectOptionUI>();
    engine::ComponentRegistry::Register<HighScore>();
    engine::ComponentRegistry::Register<WeekSelect>();
    engine::ComponentRegistry::Register<WeekSelectItem>();
    engine::ComponentRegistry::Register<LinePathUI>();
    engine::ComponentRegistry::Register<WeekProgressionItem>();
    engine::ComponentRegistry::Register<WeekProgressionUI>();
    engine::ComponentRegistry::Register<ReplayGame>();
    engine::ComponentRegistry::Register<VynGameResult>();
    engine::ComponentRegistry::Register<VynWeekClear>();
#if defined(STARCUE_DEV_TOOLS)
    // The headers are included in every build, but these two names are known only where
    // STARCUE_DEV_TOOLS is defined. Prefabs and scenes meant for other builds should not name
    // them.
    engine::ComponentRegistry::Register<DebugConsole>();
    engine::ComponentRegistry::Register<DebugList>();
#endif
    // Whoever wants to put another service behind one of these ports has to provide it after this
    // call. MenusTest does so: it registers the components first and then provides its own toasts
    // and loading screen, which would otherwise be replaced by the ones set here.
    RegisterMenusServices();
}

namespace {

// The week select of the scene, when it is shown.
class WeekSelectScreenPort final : public IWeekSelectScreen {
public:
    // True only when a week select exists and is both active and enabled. The null check comes
    // first because ins() may have nothing to return, for instance in a scene without a week
    // select; one that exists but is switched off also gives false.
    bool IsActiveInScene() override {
        const WeekSelect* select = WeekSelect::ins();
        return select && select->isActiveAndEnabled();
    }
};

}  // namespace

void RegisterMenusServices() {
    // The written return type is needed here and below: it converts the concrete class's pointer
    // to the interface the port deals in, where the lambda would otherwise return the concrete
    // type.
    ServicePort<IToastService>::Provide([]() -> IToastService* { return ToastManager::Instance(); });
    ServicePort<ITextTranslator>::Provide([]() -> ITextTranslator* { return TextTranslator::Instance(); });
    // The popup is asked for when the function runs, not at registration, so no pointer to a popup
    // of an earlier scene is held here.
    ServicePort<ICommonPopup>::Provide([]() -> ICommonPopup* { return CommonPopup::ins(); });
    ServicePort<ISceneLoading>::Provide([]() -> ISceneLoading* { return SceneLoading::Instance(); });
    ServicePort<ILoadingOverlay>::Provide([]() -> ILoadingOverlay* { return AlphaLoading::Instance(); });
    // Unlike the other ports, this one hands out a small adapter instead of the screen itself. The
    // adapter is there even when no week select is, so a caller can ask its question at any time
    // and gets false instead of a null pointer.
    ServicePort<IWeekSelectScreen>::Provide([]() -> IWeekSelectScreen* {
        // Made on the first call and shared by all later ones. It has no fields and looks the week
        // select up on each question, so a scene change leaves nothing stale in it.
        static WeekSelectScreenPort port;
        return &port;
    });
}

}  // namespace starcue
