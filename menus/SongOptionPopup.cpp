/*
 * Keeps the choices for one song in plain flags and input fields and decides from them which of
 * two play buttons is visible. Show stores the song and mode, Init puts in the icons and resets
 * the choices, and the option handlers then change one flag and end in RefreshPlayButtons. Play
 * copies the choices into LevelController and hands over to SongUI::LeaveForGameScene; PlayWithAds
 * goes through a rewarded advert first and then joins the same path. Callbacks hold an engine::Ref
 * to the popup and test it, because they may run after it is gone.
 */
#include "menus/SongOptionPopup.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/SingletonSlot.h"
#include "foundation/UIObjectUtils.h"
#include "menus/SelectMode.h"
#include "menus/SongUI.h"
#include "menus/TextTranslator.h"
#include "play/LevelController.h"
#include "play/SceneController.h"

namespace starcue {

namespace {

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

// The sprite is assigned before the fit, so that FitImageHeight works on the new picture and not
// on the previous song's.
void SetIcon(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    UIObjectUtils::FitImageHeight(image.get());
}

}  // namespace

SongOptionPopup* SongOptionPopup::ins() { return singleton_detail::InstanceOf<SongOptionPopup>().get(); }

void SongOptionPopup::Awake() { singleton_detail::InstanceOf<SongOptionPopup>().Reset(this); }

void SongOptionPopup::Show(const Song& shown, GameMode mode) {
    // The song and mode must be stored before Init, which reads the icons from song and, through
    // RefreshPlayButtons, looks up the unlock by gameMode and song.id. The container is shown
    // last, so the choices of the previous opening are never on screen.
    song = shown;
    gameMode = mode;
    Init();
    ShowObject(container, true);
}

void SongOptionPopup::Hide() { ShowObject(container, false); }

void SongOptionPopup::Init() {
    SetIcon(character1Enable, song.myCharacterIcon);
    SetIcon(character1Disable, song.myCharacterIcon);
    SetIcon(character2Enable, song.opCharacterIcon);
    SetIcon(character2Disable, song.opCharacterIcon);
    if (selectMode) {
        engine::Ref<SongOptionPopup> self(this);
        // Assigned, not added, so opening the popup again replaces the handler. A change of
        // difficulty can turn the free button into the advert button, hence the refresh.
        selectMode->onValueChanged = [self] {
            if (self) self->RefreshPlayButtons();
        };
    }
    OnResetAll();
}

void SongOptionPopup::OnResetAll() {
    // OnSelectBotPlay toggles, so the flag is first forced to true; the toggle below then ends at
    // false whatever it was before, and hides botPlayEnable along the way.
    isBotPlay = true;
    OnSelectCharacter1();
    OnSelectNoteDown();
    OnSelectBotPlay();  // back to false
    if (selectMode) selectMode->SetDifficulty(GameDifficulty::normal);
    // The fields are cleared without a change notification, and the refreshes made by the handlers
    // above still saw the old text. The final RefreshPlayButtons is what brings the buttons in
    // line with the empty fields.
    if (startTime) startTime->SetTextWithoutNotify("");
    if (endTime) endTime->SetTextWithoutNotify("");
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectCharacter1() {
    isSwap = false;
    ShowImage(character1Enable, true);
    ShowImage(character2Enable, false);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectCharacter2() {
    isSwap = true;
    ShowImage(character1Enable, false);
    ShowImage(character2Enable, true);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectNoteUp() {
    isNoteUp = true;
    ShowObject(noteUpEnable, true);
    ShowObject(noteDownEnable, false);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectNoteDown() {
    isNoteUp = false;
    ShowObject(noteUpEnable, false);
    ShowObject(noteDownEnable, true);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectBotPlay() {
    isBotPlay = !isBotPlay;
    ShowObject(botPlayEnable, isBotPlay);
    RefreshPlayButtons();
}

std::string SongOptionPopup::FieldText(const engine::Ref<engine::InputField>& field) const {
    return field ? field->text() : std::string();
}

GameDifficulty SongOptionPopup::Difficulty() const {
    // Without a selector the difficulty counts as normal, which is also the default, so a popup
    // lacking one is not taken for a customised one.
    return selectMode ? selectMode->currentDifficultMode : GameDifficulty::normal;
}

bool SongOptionPopup::HasCustomOptions() const {
    // The fields are judged by their text, not by the parsed number: "0" in startTime counts as a
    // custom option although ParseSeconds turns it into 0 seconds.
    return isSwap || isNoteUp || isBotPlay || Difficulty() != GameDifficulty::normal || !FieldText(startTime).empty() ||
           !FieldText(endTime).empty();
}

void SongOptionPopup::RefreshPlayButtons() {
    // The song is free to play when its options are already unlocked for this mode or when nothing
    // differs from the defaults. One of the two buttons is shown and the other hidden, so this
    // must run after each change to a value that HasCustomOptions reads.
    const bool free = PrefsStore::IsSongOptionOn(gameMode, song.id) || !HasCustomOptions();
    ShowObject(buttonPlay, free);
    ShowObject(buttonPlayByAds, !free);
    if (guideText) guideText->text = free ? "" : "Watch an ads to unlock all feature!";
}

int SongOptionPopup::ParseSeconds(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The number must reach the end of the text: "45" gives 45, while "4.5" stops at the dot and
    // gives 0. Empty text, a leading space and a value too large for int also give 0. A minus sign
    // is accepted, so "-3" gives -3 and callers must expect negative values.
    if (error != std::errc() || at != end) return 0;
    return value;
}

void SongOptionPopup::PlayWithAds() {
    engine::Ref<SongOptionPopup> self(this);
    IAdvertService::RewardedAd(
        [self] {
            if (self) self->OnAdWatchedForOptions();
        },
        [self] {
            if (self) self->OnRewardedAdFailed();
        });
}

void SongOptionPopup::OnAdWatchedForOptions() {
    // The advert also counts towards the song's own advert unlock, since SongUI reads the same
    // counter. Both values are stored before Play, so they are kept even if Play returns early for
    // lack of a LevelController.
    PrefsStore::SetAdsWatchedForSong(gameMode, song.id, PrefsStore::GetAdsWatchedForSong(gameMode, song.id) + 1);
    PrefsStore::SetSongOption(gameMode, song.id, 1);
    Play();
    engine::Services::analytics().DesignEvent("FreePlay:WatchAds:" + song.id);
}

void SongOptionPopup::OnRewardedAdFailed() {
    engine::Log::Info("No ads avaiable now");
    ISceneLoading::End();
    IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3001", "No ads or network is not available, please try again later"));
}

void SongOptionPopup::Play() {
    LevelController* level = LevelController::ins();
    if (!level) {
        engine::Log::Error("no game state: song \"" + song.id + "\" cannot be started");
        return;
    }
    // The choices are written into the game state before StartGame is called. The range is stored
    // as typed, with no check that the end lies after the start.
    level->gameDifficultMode = Difficulty();
    level->isSwapCharacter = isSwap;
    level->isBotPlay = isBotPlay;
    level->startTimeCustom = ParseSeconds(FieldText(startTime));
    level->endTimeCustom = ParseSeconds(FieldText(endTime));
    level->isCustomSong = HasCustomOptions();
    level->StartGame(isNoteUp ? GameMode::FreePlayNoteUp : GameMode::FreePlay, song.id, false);
    engine::Ref<SongOptionPopup> self(this);
    // The load runs as a coroutine of the popup, started only after LeaveForGameScene has done its
    // wait and any interstitial; by then the popup may be gone, so self is tested.
    SongUI::LeaveForGameScene(*this, "FreePlay:PlaySong:" + song.id, [self] {
        if (self) self->StartCoroutine(SongUI::LoadSceneWithProgress(LevelController::GetSceneGameName()));
    });
}

void SongOptionPopup::OpenStoryMode() {
    ISceneLoading::Start();
    // The week and the sub-scene key are set before the load starts, because the mode select scene
    // has to find them when it opens.
    if (LevelController* level = LevelController::ins()) level->currentWeek = song.week;
    engine::KeyValueStore::Default().SetString(SceneController::SCENE_MODE_SELECT() + "subScene", "StoryMode");
    StartCoroutine(SongUI::LoadSceneWithProgress(SceneController::SCENE_MODE_SELECT()));
}

void SongOptionPopup::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    // The strings are separate from the C++ names: renaming a member leaves its registered name as
    // it was, and a new field or handler stays unknown to the reflector until it is added here.
    r.Field("container", container);
    r.Field("character1Enable", character1Enable);
    r.Field("character1Disable", character1Disable);
    r.Field("character2Enable", character2Enable);
    r.Field("character2Disable", character2Disable);
    r.Field("noteUpEnable", noteUpEnable);
    r.Field("noteDownEnable", noteDownEnable);
    r.Field("selectMode", selectMode);
    r.Field("startTime", startTime);
    r.Field("endTime", endTime);
    r.Field("botPlayEnable", botPlayEnable);
    r.Field("buttonPlay", buttonPlay);
    r.Field("buttonPlayByAds", buttonPlayByAds);
    r.Field("guideText", guideText);
    r.Method("Hide", &SongOptionPopup::Hide, this);
    r.Method("OnSelectCharacter1", &SongOptionPopup::OnSelectCharacter1, this);
    r.Method("OnSelectCharacter2", &SongOptionPopup::OnSelectCharacter2, this);
    r.Method("OnSelectNoteUp", &SongOptionPopup::OnSelectNoteUp, this);
    r.Method("OnSelectNoteDown", &SongOptionPopup::OnSelectNoteDown, this);
    r.Method("OnSelectBotPlay", &SongOptionPopup::OnSelectBotPlay, this);
    r.Method("OnResetAll", &SongOptionPopup::OnResetAll, this);
    r.Method("OnStartEndTimeValueChanged", &SongOptionPopup::OnStartEndTimeValueChanged, this);
    r.Method("Play", &SongOptionPopup::Play, this);
    r.Method("PlayWithAds", &SongOptionPopup::PlayWithAds, this);
    r.Method("OpenStoryMode", &SongOptionPopup::OpenStoryMode, this);
}

}  // namespace starcue
