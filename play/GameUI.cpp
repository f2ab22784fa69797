/*
 * Runs what the player sees around a play: the score text, the pieces switched off and on around
 * the start and end animations, the count-in, and the pause, revival, game-over and result panels.
 * The methods fetch the current GameController and LevelController when called and test them for
 * null, so without a play they use defaults or do less. StartAnimation hides the pieces in
 * listStartGame and the tap areas; EndAnimation brings them back through ApplyDisplaySettings,
 * where the player's settings decide what shows. Pausing sets the global time scale to 0, and both
 * handlers that leave the pause panel set it back to 1 first.
 */
#include "play/GameUI.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/storage/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PlayerSettings.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/TextUtils.h"
#include "foundation/LoadingOverlay.h"
#include "play/GameController.h"
#include "play/GameOverController.h"
#include "play/HealthBar.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"
#include "songs/AudioManager2.h"
#include "songs/BPMTick.h"
#include "songs/FpsCounter.h"
#include "songs/IntroData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/MusicTimeBar.h"

namespace starcue {

namespace {

// Scene references may be left empty, so an empty one is skipped and callers can switch optional
// panels without testing them.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A number with at most one decimal ("0.#"): 1.26 -> "1.3", 1 -> "1".
std::string OneDecimal(float value) {
    // Rounding first sends halves away from zero: 1.25 becomes 12.5, then 13, then 1.3. Formatting
    // 1.25 directly would round the exact tie to the even digit and give "1.2".
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    std::string text = fmt::format("{:.1f}", rounded);
    // Turns "2.0" into "2". The size test comes first because size() - 2 would wrap around on a
    // shorter text and make compare throw.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void GameUI::Awake() { ApplyDisplaySettings(); }

void GameUI::Start() {
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    // A non-null song implies a non-null level, so level->gameMode is reached only when level
    // exists. The tutorial song played outside story mode gets no skip button.
    const bool tutorial = song && song->id == Song::TutorialId && level->gameMode == GameMode::StoryMode;
    SetActive(gButtonSkipTutorial, tutorial);
    if (buttonPause && PrefsStore::isTutorialDialogPending) buttonPause->SetActive(false);
}

// --- the score line --------------------------------------------------------------------------

void GameUI::UpdateScoreInfo() {
    if (!textInfo) return;
    const GameController* play = GameController::Held();
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    // The level holds the score of the week's earlier songs and the controller that of the current
    // one: 1200000 + 34567 is shown as 1,234,567.
    const int total = (level ? level->currentScore : 0) + (play ? play->score : 0);
    // The position in this list is the number used in the patterns below, {0} for the total up to
    // {7} for the rating. Reordering the entries would put values in the wrong places, in
    // translated patterns too.
    const std::vector<std::string> args{
        TextUtils::FormatThousands(static_cast<double>(total)),
        std::to_string(play ? play->missCount : 0),
        fmt::format("{}", play ? play->GetAccuracy() : 100.f),
        song ? song->singer : std::string(),
        song ? song->songName : std::string(),
        OneDecimal(play ? play->GetSpeedRate() : 1.f),
        level && level->gameMode == GameMode::FreePlayLandscape ? " | " : "\n",
        play ? play->GetRatingFC() : std::string("?"),
    };
    std::string pattern;
    // Bot play is tested first, so its heading wins when practice mode also holds. Both of these
    // patterns leave out the score, misses, accuracy and rating.
    if (level && level->isBotPlay) pattern = TranslatableText("BOT PLAY\n{3} | {4} | Speed:x{5:0.#}");
    else if (level && level->IsPracticeMode()) pattern = TranslatableText("PRACTICE MODE\n{3} | {4} | Speed:x{5:0.#}");
    else pattern = TranslatableText("{3} | {4} | Speed:x{5:0.#}{6}Score:{0} | Misses:{1} | Accuracy:{2}% | Rating:{7}");
    // The pattern is translated while its placeholders are still in it. Filling first would
    // produce a different English text for every score, and no lookup could match it.
    std::string text = TextUtils::FillIndexed(ITextTranslator::TextByEnglish(pattern), args);
    // Bot play and practice already carry a heading, so the auto-play line is added only above the
    // ordinary score line.
    if (AutoPlaySkill::TRIGGERED_AUTO_PLAY && !(level && (level->isBotPlay || level->IsPracticeMode()))) {
        text = "<color=#00ff00>AUTO PLAY</color>\n" + text;
    }
    textInfo->text = text;
}

// --- display settings ------------------------------------------------------------------------

void GameUI::ApplyDisplaySettings() {
    for (const auto& piece : listStartGame) {
        if (!piece) continue;
        // A piece is recognised by the component found in it, not by its place in the list. The
        // time bar is tested first, so a piece holding both bars follows the song-length setting;
        // a piece with neither is switched on.
        if (piece->GetComponentInChildren<MusicTimeBar>(true)) piece->SetActive(PlayerSettings::IsShowSongLengthStatus());
        else if (piece->GetComponentInChildren<HealthBar>(true)) piece->SetActive(PlayerSettings::IsShowHUD());
        else piece->SetActive(true);
    }
    const GameController* play = GameController::Held();
    // Comes after the loop because the score line may itself be in listStartGame, where the last
    // branch would switch it on. The HUD setting and two-crooner mode thus have the final say.
    if (textInfo) textInfo->gameObject()->SetActive(PlayerSettings::IsShowHUD() && !(play && play->isTwoCroonerMode));
}

void GameUI::ApplySetting() {
    ApplyDisplaySettings();
    if (auto* fps = engine::FindObjectOfType<FpsCounter>(true)) fps->ShowFPS(PlayerSettings::IsShowFPSStatus());
}

void GameUI::SetTapAreasShown(bool shown) {
    GameController* play = GameController::Held();
    if (!play) return;
    // Either area may be missing, so each is tested on its own.
    for (engine::Transform* area : {play->tTapArea.get(), play->tTapArea2.get()}) {
        if (area) area->gameObject()->SetActive(shown);
    }
}

// --- start and end animations ----------------------------------------------------------------

void GameUI::StartAnimation() {
    SetActive(gButtonSkip, true);
    for (const auto& piece : listStartGame) SetActive(piece, false);
    SetTapAreasShown(false);
    const GameController* play = GameController::Held();
    // The video player is moved far away instead of being deactivated, so it stays active during
    // the animation. EndAnimation puts it back with ResetVideoPlayerPositionToDefault.
    if (play && play->mapData && play->mapData->videoPlayer) play->mapData->videoPlayer->transform()->SetPosition({999.f, 999.f, 999.f});
}

void GameUI::HideSkipButton() { SetActive(gButtonSkip, false); }

void GameUI::EndAnimation() {
    HideSkipButton();
    ApplyDisplaySettings();
    GameController* play = GameController::Held();
    if (play) {
        // Hidden tap areas slide in, the first from below, the second from above.
        const std::pair<engine::Transform*, float> areas[2] = {{play->tTapArea.get(), -10.f}, {play->tTapArea2.get(), 10.f}};
        bool moved = false;
        for (const auto& [area, from] : areas) {
            // Only hidden areas slide in. One that is already active keeps its position, so a
            // second call does not replay the slide.
            if (!area || area->gameObject()->activeSelf()) continue;
            engine::Vector3 p = area->localPosition();
            // The start height is set before the area is activated, so it does not appear at its
            // old position first.
            p.y = from;
            area->SetLocalPosition(p);
            area->gameObject()->SetActive(true);
            moved = true;
        }
        // Called once, after both areas stand at their start heights, and left out when neither
        // was hidden.
        if (moved) play->UpdateTapAreaPosition(0.5f);
        if (play->mapData) play->mapData->ResetVideoPlayerPositionToDefault();
    }
    IAdvertService::HideBanner(false);
}

// --- the count-in ------------------------------------------------------------------------------

void GameUI::StartGameCount() {
    // A count-in still running is stopped first; two at once would switch the same pictures on and
    // off and play their sounds over each other.
    if (countDownRoutine) StopCoroutine(countDownRoutine);
    countDownRoutine = StartCoroutine(CountDownRoutine());
}

engine::Routine GameUI::CountDownRoutine() {
    GameController* play = GameController::Held();
    // A missing controller or a bpm of 0 falls back to SAFE_BPM, which keeps the division below
    // valid. At 120 bpm a step lasts about 0.5 s, so the four steps take about 2 s.
    const int bpm = play && play->musicController && play->musicController->bpm > 0 ? play->musicController->bpm : BPMTick::SAFE_BPM;
    const float step = 60.000004f / static_cast<float>(bpm);
    MapData* stage = play ? play->mapData.get() : nullptr;
    // A stage that brings its own intro takes precedence over the scene's count-in object. The
    // choice also decides below whether sprite renderers or UI images are faded.
    const bool stageOwn = stage && stage->introAsset;
    engine::GameObject* holder = nullptr;
    if (stageOwn) {
        IntroData* intro = stage->introAsset.get();
        // A template is cloned under the stage and the stage's reference is replaced by the clone,
        // so later count-ins reuse that object instead of cloning again.
        if (intro->gameObject()->IsTemplate()) {
            engine::GameObject* clone = engine::Instantiate(*intro->gameObject(), stage->transform());
            intro = clone->GetComponent<IntroData>();
            stage->introAsset = intro;
        }
        introData = intro;
        holder = intro->gameObject();
    } else if (gStartGameCountDown) {
        holder = gStartGameCountDown.get();
        IntroData* intro = holder->GetComponent<IntroData>();
        if (!intro) intro = holder->AddComponent<IntroData>();
        // The list runs backwards, from "go" at 0 to "ready" at 2. With fewer than three entries,
        // the pictures already set on IntroData are kept.
        if (listCountDown.size() >= 3) {
            intro->readySprite = listCountDown[2];
            intro->setSprite = listCountDown[1];
            intro->goSprite = listCountDown[0];
        }
        // Each default clip is loaded only into an empty slot, so clips assigned on the component
        // are kept.
        if (!intro->intro1Clip) intro->intro1Clip = engine::Resources::Load<engine::AudioClip>("Audio/intro1");
        if (!intro->intro2Clip) intro->intro2Clip = engine::Resources::Load<engine::AudioClip>("Audio/intro2");
        if (!intro->intro3Clip) intro->intro3Clip = engine::Resources::Load<engine::AudioClip>("Audio/intro3");
        if (!intro->introGoClip) intro->introGoClip = engine::Resources::Load<engine::AudioClip>("Audio/intro4");
        introData = intro;
    }
    IntroData* intro = introData.get();
    // With neither a stage intro nor a scene object the routine ends here, before any wait or
    // sound.
    if (!intro || !holder) co_return;
    holder->SetActive(true);
    if (stageOwn) {
        holder->transform()->SetPosition({});
        const float stageScale = stage->transform()->localScale().x;
        // Dividing by the stage's scale cancels what a child of the stage inherits: at stage scale
        // 2 and origin scale 1 the local scale is 0.5, which comes out as 1. Only x is read, so
        // the stage is taken to be scaled evenly; a scale of 0 skips the division.
        holder->transform()->SetLocalScale(stageScale != 0.f ? intro->originScale * (1.f / stageScale) : intro->originScale);
    }
    const engine::Ref<engine::GameObject> pictures[3] = {intro->readySprite, intro->setSprite, intro->goSprite};
    const engine::Ref<engine::AudioClip> clips[4] = {intro->intro3Clip, intro->intro2Clip, intro->intro1Clip, intro->introGoClip};
    // The first step has a sound but no picture, so the pictures trail by one: i = 0 plays
    // intro3Clip alone, i = 1 shows "ready" with intro2Clip, i = 2 "set" with intro1Clip, and i =
    // 3 "go" with introGoClip.
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k) SetActive(pictures[k], k == i - 1);
        if (clips[i]) AudioManager2::Instance()->PlaySFX(clips[i].get());
        if (i > 0 && pictures[i - 1]) {
            engine::GameObject* picture = pictures[i - 1].get();
            if (stageOwn) {
                for (engine::SpriteRenderer* renderer : picture->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                    // The previous count-in left the alpha at 0, so without this reset the picture
                    // would be invisible on a replay.
                    renderer->color.a = 1.f;
                    engine::TweenAlpha(renderer, 0.f, step);
                }
            } else {
                for (engine::Image* image : picture->GetComponentsInChildren<engine::Image>(true)) {
                    image->color.a = 1.f;
                    // The callback runs when the fade ends, after this step has moved on, so it
                    // keeps its own reference and tests it again before use.
                    const engine::Ref<engine::GameObject> shown(picture);
                    engine::TweenAlpha(image, 0.f, step).SetEase(engine::Ease::InOutCubic).OnComplete([shown] {
                        if (shown) shown->SetActive(false);
                    });
                }
            }
        }
        // The wait does not depend on a clip or picture being present, so a missing one leaves a
        // silent or empty beat and the rhythm holds.
        co_await engine::WaitForSeconds(step);
    }
    holder->SetActive(false);
    for (const auto& picture : pictures) SetActive(picture, false);
}

// --- revival, game over, week clear, result --------------------------------------------------

void GameUI::ShowReplayScreen() {
    const LevelController* level = LevelController::ins();
    // Practice shows the plain panel and returns before the free-revival flag can be touched.
    if (level && level->IsPracticeMode()) {
        SetActive(gReplayScreen, true);
        return;
    }
    GameController* play = GameController::Held();
    const float songTime = play && play->musicController ? play->musicController->GetCurrentTimePlay() : 0.f;
    // The order of the tests matters. A free revival still unused within the first plays is taken
    // first; after that, a death early enough in the song takes the second branch even if the flag
    // is already set. Later deaths leave the flag alone.
    if (!PrefsStore::isFreeRevivalUsed && PrefsStore::GetPlayCount() <= GameConfig::TIME_PLAY_GAME_FREE_REVIVAL) {
        SetActive(gReplayScreen, true);
        PrefsStore::isFreeRevivalUsed = true;
    } else if (songTime <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL)) {
        SetActive(gReplayScreen, true);
        PrefsStore::isFreeRevivalUsed = true;
    } else if (gReplayAutoScreen && IAdvertService::RewardedInterstitialReady() && GameConfig::REPLAY_DIALOG_TYPE == 0) {
        SetActive(gReplayAutoScreen, true);
    } else {
        SetActive(gReplayScreen, true);
    }
}

// The revival panels revive through their own advert button (ReplayGame); this is the button of
// a display whose scene has no such panel.
void GameUI::ShowAdsRewardToRevival() {
    // The advert answers later, when this display may be gone, so the callback holds a reference
    // and tests it instead of using a bare this.
    const engine::Ref<GameUI> self(this);
    auto endCover = [] {
        if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->EndLoading(0.5f);
    };
    IAdvertService::RewardedAd(
        [self, endCover] {
            if (!self) return;
            SetActive(self->gReplayScreen, false);
            SetActive(self->gReplayAutoScreen, false);
            if (GameController* play = GameController::Held()) play->Revival(false);
            endCover();
            AudioManager2::Instance()->StopBGM();
        },
        [endCover] {
            // This outcome leaves the revival panels as they are, so the player can still choose
            // after closing the message.
            if (ICommonPopup::Available()) {
                ICommonPopup::ShowPopup(ITextTranslator::Text("text_3009", "Error"),
                                        ITextTranslator::Text("text_3001", "No ads or network is not available, please try again later"),
                                        ITextTranslator::Text("text_3014", "OK"), [] { ICommonPopup::HidePopup(); });
            }
            endCover();
        },
        [endCover] {
            // Unlike the callback above, this one ends the play.
            if (GameController* play = GameController::Held()) play->gameOver();
            endCover();
        });
}

void GameUI::ShowGameOverScreen(engine::Animator* customAnimator) {
    GameController* play = GameController::Held();
    // Without a panel of its own the display hands over to the controller's revival popup and
    // changes nothing else; customAnimator is not activated either.
    if (!gGameOver) {
        if (play) play->CheckAndShowRevivalPopup();
        return;
    }
    if (auto* panel = gGameOver->GetComponent<GameOverController>()) {
        if (customAnimator) {
            // The panel keeps this animator, and LeaveGameOverRoutine later fires "Confirm" on it.
            // Without a custom one, the panel gets the player's position instead.
            panel->animator = customAnimator;
            customAnimator->gameObject()->SetActive(true);
        } else if (play && play->mapData && play->mapData->myPlayer) {
            panel->charPosStart = play->mapData->myPlayer->transform()->position();
        }
    } else if (customAnimator) {
        customAnimator->gameObject()->SetActive(true);
    }
    SetActive(gReplayScreen, false);
    SetActive(gReplayAutoScreen, false);
    // Activated only after its animator or start position has been set, so the panel finds them in
    // place.
    gGameOver->SetActive(true);
    for (const auto& piece : listStartGame) {
        // The score line is spared here and stays visible on game over, while ShowResultScreen
        // hides the whole list.
        if (piece && (!textInfo || piece.get() != textInfo->gameObject())) piece->SetActive(false);
    }
}

void GameUI::ShowWeekClearScreen() {
    SetActive(gWeekClear, true);
    SetActive(gGameResult, false);
    // Both callbacks are empty, so nothing here waits for the advert's outcome.
    IAdvertService::Interstitial(false, {}, {});
}

void GameUI::ShowResultScreen() {
    SetActive(gGameResult, true);
    HideSkipButton();
    for (const auto& piece : listStartGame) SetActive(piece, false);
    SetTapAreasShown(false);
}

// --- pause ---------------------------------------------------------------------------------------

void GameUI::OnPauseButtonClick(engine::GameObject* pausePanel) {
    GameController* play = GameController::Held();
    // Nothing to pause before the count-in, during a lesson, after the song or after a death.
    if (!play || (!play->isPlaying() && !play->IsCountingIn())) return;
    if (pausePanel) pausePanel->SetActive(true);
    play->PauseGame();
    IAdvertService::ShowBanner(false);
    // The time scale is global and stays at 0 until one of the two pause-panel handlers below
    // resets it.
    engine::Time::SetTimeScale(0.f);
}

void GameUI::OnPauseScreenPlayButtonClick(engine::GameObject* pausePanel) {
    engine::Time::SetTimeScale(1.f);
    if (pausePanel) pausePanel->SetActive(false);
    // Exactly one path should resume the play. If no advert was shown, the first callback resumes
    // at once; if one was, it returns and leaves resuming to the second.
    IAdvertService::Interstitial(
        true,
        [](bool shown) {
            if (shown) return;
            if (GameController* play = GameController::Held()) play->ResumeGame();
        },
        [] {
            if (GameController* play = GameController::Held()) play->ResumeGame();
        });
    IAdvertService::HideBanner(false);
}

void GameUI::OnPauseScreenExitButtonClick() {
    // Reset before leaving, because the global scale would otherwise stay at 0 after the exit.
    engine::Time::SetTimeScale(1.f);
    if (GameController* play = GameController::Held()) play->GoToHome();
    if (LevelController* level = LevelController::ins()) level->ResetCustomSong();
    IActiveBoosts::ResetAll();
}

void GameUI::OnBtnReplayClick() {
    // The flag is shared with OnBtnHomeClick and is not cleared anywhere in this class, so a
    // double press, or one button after the other, cannot start two exits.
    if (isLeavePressed) return;
    isLeavePressed = true;
    // The routine is static and runs on the controller, so it does not depend on this display
    // while it waits.
    if (GameController* play = GameController::Held()) play->StartCoroutine(LeaveGameOverRoutine(true));
}

void GameUI::OnBtnHomeClick() {
    if (isLeavePressed) return;
    isLeavePressed = true;
    if (GameController* play = GameController::Held()) play->StartCoroutine(LeaveGameOverRoutine(false));
}

engine::Routine GameUI::LeaveGameOverRoutine(bool replay) {
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("gameOverEnd", "");
    GameController* play = GameController::Held();
    auto* panel = play && play->gameUI && play->gameUI->gGameOver ? play->gameUI->gGameOver->GetComponent<GameOverController>() : nullptr;
    if (panel && panel->animator) panel->animator->SetTrigger("Confirm");
    // For a replay, loading starts before the wait and can use the time of the closing animation;
    // ReplayLevel follows only afterwards.
    if (replay && play) play->StartLoadNextLevel();
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    // Fetched again because the controller may have changed or gone during the wait.
    play = GameController::Held();
    if (!play) co_return;
    if (replay) play->ReplayLevel();
    else play->GoToHome();
}

// Lists the references and button handlers that are reached by name. introData, countDownRoutine
// and isLeavePressed are run-time state and are left out.
void GameUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("gStartGameCountDown", gStartGameCountDown);
    r.Field("listCountDown", listCountDown);
    r.Field("gReplayScreen", gReplayScreen);
    r.Field("gReplayAutoScreen", gReplayAutoScreen);
    r.Field("textInfo", textInfo);
    r.Field("gButtonSkip", gButtonSkip);
    r.Field("gButtonSkipTutorial", gButtonSkipTutorial);
    r.Field("listStartGame", listStartGame);
    r.Field("gGameResult", gGameResult);
    r.Field("gGameOver", gGameOver);
    r.Field("gWeekClear", gWeekClear);
    r.Field("buttonPause", buttonPause);
    r.Method("OnPauseButtonClick", &GameUI::OnPauseButtonClick, this);
    r.Method("OnPauseScreenPlayButtonClick", &GameUI::OnPauseScreenPlayButtonClick, this);
    r.Method("OnPauseScreenExitButtonClick", &GameUI::OnPauseScreenExitButtonClick, this);
    r.Method("ShowAdsRewardToRevival", &GameUI::ShowAdsRewardToRevival, this);
    r.Method("OnBtnReplayClick", &GameUI::OnBtnReplayClick, this);
    r.Method("OnBtnHomeClick", &GameUI::OnBtnHomeClick, this);
}

}  // namespace starcue
