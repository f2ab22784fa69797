/*
 * Shows a finished play along two independent tracks: OnEnable starts a coroutine that writes the
 * text in one-second steps, while Start picks the buttons without waiting for it. Figures come
 * from DataTransaction; mode, songs and difficulty come from LevelController. The click handlers
 * look up GameResultSceneController when they run and do nothing with it when it is absent.
 * Unlocks by advert or coins are stored in PrefsStore before the scene moves on. Replays, plain or
 * unlocked, go through StartReplay, which needs ReserveReplay to agree first.
 */
#include "menus/VynGameResult.h"

#include <cstdio>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Text.h"
#include "engine/services/Services.h"
#include "foundation/DataTransaction.h"
#include "foundation/FormatUtility.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/TextUtils.h"
#include "menus/TextTranslator.h"
#include "play/GameResultSceneController.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"
#include "songs/Song.h"
#include "stage/SelectionPorts.h"

namespace starcue {
namespace {

// Modes whose buttons depend on song unlocks in SetupButtons. PracticeFreePlay is not among them,
// so it takes the other branch there.
bool IsFreePlayMode(GameMode mode) {
    switch (mode) {
        case GameMode::FreePlay:
        case GameMode::LeaplineFreePlay:
        case GameMode::FreePlayShottingGame:
        case GameMode::FreePlayNoteUp:
        case GameMode::FreePlayLandscape:
        case GameMode::FreePlayNoteUpLandscape: return true;
        default: return false;
    }
}

// Accepts an unset reference, so a panel without one of the buttons still sets up the others.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Gives the English text, not the translated one; callers pass it through TextByEnglish. Normal
// leaves the switch and shares the final return with values outside the enum.
std::string VynGameResult::DifficultyName(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return TranslatableText("EASY");
        case GameDifficulty::hard: return TranslatableText("HARD");
        case GameDifficulty::hell: return TranslatableText("HELL");
        case GameDifficulty::normal: break;
    }
    return TranslatableText("NORMAL");
}

// Online songs carry their own price in adverts, the others share the configured one. With a cost
// of 3 and 1 advert watched in this mode, 2 remain.
int VynGameResult::AdsRemaining(GameMode mode, const Song& song) {
    if (song.unlock) return 0;
    const int cost = song.IsOnline ? song.costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
    return cost - PrefsStore::GetAdsWatchedForSong(mode, song.id);
}

void VynGameResult::Start() {
    // Nothing follows the result at once from the app-open advert.
    IAppOpenAdverts::ShowAdIfAvailable(false);
    // A virtual call, so a derived panel's own button rules apply here.
    SetupButtons();
}

void VynGameResult::OnEnable() {
    // The flag is set after the last line, so a panel enabled again later keeps its finished text,
    // and one enabled before that begins the text anew.
    if (!isShowDone) StartCoroutine(ShowResultTextRoutine());
}

// Appends without a line break of its own: a line that must start on a new row brings its "\n"
// with it. The click sounds even when there is no text to write to.
void VynGameResult::Step(engine::Text* text, const std::string& line) {
    AudioManager2::Instance()->PlaySFX("confirmMenu", "");
    if (text) text->text += line;
}

engine::Routine VynGameResult::ShowResultTextRoutine() {
    const DataTransaction* data = DataTransaction::Instance();
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    const bool practice = level && level->IsPracticeMode();
    const int score = level ? level->currentScore : 0;
    // Without a level or a song there is no record to look up, and the score stands as its own
    // best.
    const int best = level && song ? level->GetHighScore(score, song->id) : score;

    const std::string info = (song ? song->singer + " - " + song->songName : std::string()) + " - " +
                             ITextTranslator::TextByEnglish(DifficultyName(level ? level->gameDifficultMode : GameDifficulty::normal));
    // The leading line break and the colour tags belong to the English text handed to the
    // translator, so a change here changes the text it is asked for.
    const std::string scoreLine = TextUtils::FillIndexed(ITextTranslator::TextByEnglish("\nScore:{0} - <color=#FBEF73>High score: {1}</color>"),
                                                         {FormatUtility::FormatThousands(score), FormatUtility::FormatThousands(best)});
    char accuracy[32];
    // Rounded to two decimals, so 97.456 is written as 97.46; the percent sign is in the pattern
    // below.
    std::snprintf(accuracy, sizeof accuracy, "%.2f", data->gameAccuracy);
    // The list's order alone ties counts to labels, and the names differ: coolCount fills the
    // "Bad" place {2}, and badCount fills {3}. Keep both in step when adding a count.
    const std::string performance = TextUtils::FillIndexed(
        ITextTranslator::TextByEnglish("\n<color=#43FFED>Sick:{0}</color> - <color=#44FF46>Good:{1}</color> - Bad:{2} - <color=#B3B3B3>Shit:{3}</color> - "
           "<color=#FF5F5F>Misses:{4}</color> - Accuracy:{5}% - Rating:{6}"),
        {std::to_string(data->perfectCount), std::to_string(data->goodCount), std::to_string(data->coolCount),
         std::to_string(data->badCount), std::to_string(data->missCount), accuracy, data->ratingFC});
    const std::string top = TextUtils::FillIndexed(ITextTranslator::TextByEnglish("\n<color=#4BCEFF>Top {0}% player</color>"), {std::to_string(data->topPercent)});
    // Title and coins are set before the first wait, so they are up while the lines are still
    // being written.
    if (gameResultText) {
        gameResultText->text = data->IsWin() ? "<color=#FBEF73>" + ITextTranslator::TextByEnglish("VICTORY") + "</color>" : "<color=#FF1300>" + ITextTranslator::TextByEnglish("LOSE") + "</color>";
    }
    if (coinRewardText) {
        // A bonus of 0 hides the object; the text below is set either way.
        coinRewardText->gameObject()->SetActive(data->coinBonus >= 1);
        coinRewardText->text = "+" + FormatUtility::FormatThousands(data->coinBonus);
    }
    // Step only appends, so text left from the scene or an earlier run must be cleared first.
    if (txtResult) txtResult->text = "";
    co_await engine::WaitForSeconds(1.f);

    if (practice) {
        // The break is at the end here because the info line that follows has none at its start.
        Step(txtResult.get(), ITextTranslator::TextByEnglish("PRACTICE MODE") + "\n");
        co_await engine::WaitForSeconds(1.f);
    }
    Step(txtResult.get(), info);
    co_await engine::WaitForSeconds(1.f);
    // Practice shows no score, and no top percentage further down.
    if (!practice) {
        Step(txtResult.get(), scoreLine);
        co_await engine::WaitForSeconds(1.f);
    }
    Step(txtResult.get(), performance);
    co_await engine::WaitForSeconds(1.f);
    // A place of 90 is still shown; 91 or more drops the line and its wait.
    if (data->topPercent <= 90 && !practice) {
        Step(txtResult.get(), top);
        co_await engine::WaitForSeconds(1.f);
    }
    isShowDone = true;
}

// Returns without a level and leaves the buttons as the scene has them. Win or loss comes from
// DataTransaction, and both branches are followed by the practice button's own rule.
void VynGameResult::SetupButtons() {
    const LevelController* level = LevelController::ins();
    if (!level) return;
    const bool won = DataTransaction::Instance()->IsWin();
    const GameMode mode = level->gameMode;
    if (IsFreePlayMode(mode)) {
        const Song* current = level->GetCurrentSong();
        const Song* next = level->GetNextSong();
        SetShown(btnHome.get(), true);
        // No current song counts as unlocked and gives the plain replay button. It also means that
        // a locked result implies a song, which the advert count below relies on when it
        // dereferences the pointer.
        const bool currentUnlocked = !current || PrefsStore::IsSongUnlocked(mode, *current);
        SetShown(btnReplay.get(), currentUnlocked);
        SetShown(btnUnlockAndReplay.get(), !currentUnlocked);
        if (!currentUnlocked && txtNumAdsRemainCurrentSong) txtNumAdsRemainCurrentSong->text = "x" + std::to_string(AdsRemaining(mode, *current));
        // A lost play or a custom song offers neither the plain next button nor the one by advert.
        if (!won || level->isCustomSong) {
            SetShown(btnNext.get(), false);
            SetShown(btnUnlockAndNext.get(), false);
        } else if (!next || PrefsStore::IsSongUnlocked(mode, *next)) {
            SetShown(btnNext.get(), true);
            SetShown(btnUnlockAndNext.get(), false);
            SetShown(btnUnlockByCoinAndNext.get(), false);
        } else {
            SetShown(btnNext.get(), false);
            // A song of type ALL offers both adverts and coins, BY_ADS the advert alone. The coin
            // button also needs the coin system switched on.
            SetShown(btnUnlockAndNext.get(), next->unlockType == SongUnlockType::ALL || next->unlockType == SongUnlockType::BY_ADS);
            SetShown(btnUnlockByCoinAndNext.get(), GameConfig::IS_COIN_SYSTEM_ENABLED >= 1 &&
                                                       (next->unlockType == SongUnlockType::ALL || next->unlockType == SongUnlockType::BY_COIN));
            if (txtNumAdsRemainNextSong) txtNumAdsRemainNextSong->text = "x" + std::to_string(AdsRemaining(mode, *next));
            if (txtNumCoinNeedNextSong) txtNumCoinNeedNextSong->text = std::to_string(next->GetCoinUnlockPrice());
        }
    } else {
        // A won story play shows just the next button; a lost one shows home and replay. A won
        // PracticeFreePlay shows all three.
        const bool stay = mode == GameMode::PracticeFreePlay || !won;
        SetShown(btnHome.get(), stay);
        SetShown(btnReplay.get(), stay);
        SetShown(btnUnlockAndNext.get(), false);
        SetShown(btnUnlockAndReplay.get(), false);
        SetShown(btnUnlockByCoinAndNext.get(), false);
        SetShown(btnNext.get(), won);
    }
    // Set after both branches, since it applies to one mode from each: a loss in FreePlay or
    // StoryMode, with practice enabled in the configuration.
    SetShown(btnReplayPractice.get(), !won && GameConfig::PRACTICE_MODE_ENABLE >= 1 &&
                                          (mode == GameMode::FreePlay || mode == GameMode::StoryMode));
}

void VynGameResult::OnClickBtnHome() {
    // The custom song is reset before the scene handles the click, so that handler already runs
    // without it.
    if (LevelController* level = LevelController::ins(); level && level->isCustomSong) level->ResetCustomSong();
    if (GameResultSceneController* scene = GameResultSceneController::ins()) scene->OnBtnHomeClick();
}

void VynGameResult::StartReplay() {
    GameResultSceneController* scene = GameResultSceneController::ins();
    // Asking is also claiming: the routine starts only on a granted reservation, and a refusal
    // ends here quietly.
    if (!scene || !scene->ReserveReplay()) return;
    StartCoroutine(ReplayRoutine());
}

void VynGameResult::OnClickBtnReplay() {
    GameResultSceneController* scene = GameResultSceneController::ins();
    if (!scene || scene->isReplayPress) return;
    StartReplay();
}

void VynGameResult::OnClickBtnReplayPractice() {
    GameResultSceneController* scene = GameResultSceneController::ins();
    // Checked before the mode changes, so a press during a running replay cannot turn that replay
    // into practice.
    if (!scene || scene->isReplayPress) return;
    // Must come before StartReplay, because the replay and the result after it read the mode from
    // the level.
    if (LevelController* level = LevelController::ins()) level->SetGameMode(GameMode::PracticeFreePlay);
    StartReplay();
}

engine::Routine VynGameResult::ReplayRoutine() {
    if (GameResultSceneController* scene = GameResultSceneController::ins()) scene->StartLoadNextLevel();
    co_await engine::WaitForSeconds(1.f);
    // Looked up again after the wait, as the scene may have gone in that second.
    if (GameResultSceneController* scene = GameResultSceneController::ins()) scene->ReplayLevel();
}

void VynGameResult::OnClickBtnNext() {
    if (GameResultSceneController* scene = GameResultSceneController::ins()) scene->OnBtnNextClick();
}

// Counts one rewarded advert towards the song and unlocks it once the cost is reached. Nothing is
// stored until the reward callback runs.
void VynGameResult::WatchAdvertFor(const Song& song, std::function<void()> then) {
    const LevelController* level = LevelController::ins();
    if (!level) return;
    const GameMode mode = level->gameMode;
    // The callbacks may run after the song reference has ended, so they get copies of id, mode and
    // cost.
    const std::string id = song.id;
    const int cost = song.IsOnline ? song.costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
    IAdvertService::RewardedAd(
        [mode, id, cost, then] {
            // With a cost of 3 and 2 watched, 3 is stored and 3 - 2 - 1 = 0 unlocks the song. With
            // 1 watched, 2 is stored and the song stays locked.
            const int watched = PrefsStore::GetAdsWatchedForSong(mode, id);
            PrefsStore::SetAdsWatchedForSong(mode, id, watched + 1);
            if (cost - watched - 1 <= 0) {
                PrefsStore::SetSongUnlock(mode, id, 1);
                GameStatic::setLastSongsUnlock(id);
                GameStatic::countTotalNumberSongUnlock();
                IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3003", "Unlocked successfully"));
            }
            engine::Services::analytics().DesignEvent("FreePlay:WatchAds:" + id);
            if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->EndLoading(0.5f);
            // Called after each rewarded advert, whether or not that one completed the unlock.
            then();
        },
        [] {
            // The failure path closes the overlay too, but stores nothing and does not call the
            // continuation.
            if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->EndLoading(0.5f);
            IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3001", "No ads or network is not available, please try again later"));
        });
}

void VynGameResult::OnClickBtnUnlockAndNext() {
    const LevelController* level = LevelController::ins();
    const Song* next = level ? level->GetNextSong() : nullptr;
    if (!next) return;
    // Captures nothing from the panel; the scene is looked up when the reward arrives.
    WatchAdvertFor(*next, [] {
        if (GameResultSceneController* scene = GameResultSceneController::ins()) scene->NextLevel();
    });
}

void VynGameResult::OnClickBtnUnlockAndReplay() {
    const LevelController* level = LevelController::ins();
    const Song* current = level ? level->GetCurrentSong() : nullptr;
    if (!current) return;
    // The panel may be destroyed while the advert runs, and a replay needs it to host the
    // coroutine, so the reference is tested before use.
    const engine::Ref<VynGameResult> self(this);
    WatchAdvertFor(*current, [self] {
        if (self) self->StartReplay();
    });
}

void VynGameResult::OnClickButtonUnlockByCoinAndNext() {
    const LevelController* level = LevelController::ins();
    const Song* next = level ? level->GetNextSong() : nullptr;
    if (!next) return;
    const int price = next->GetCoinUnlockPrice();
    // Having exactly the price is enough: 100 coins buy a song for 100 and leave 0.
    if (PrefsStore::GetCoins() < price) {
        IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3004", "Not enough coin!"));
        return;
    }
    PrefsStore::SetSongUnlock(level->gameMode, next->id, 1);
    PrefsStore::SpendCoins(price);
    // Refreshed after the coins are spent, so that the display can show the lowered balance.
    IPlayerCoinDisplay::Refresh();
    GameStatic::setLastSongsUnlock(next->id);
    GameStatic::countTotalNumberSongUnlock();
    IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3003", "Unlocked successfully"));
    if (GameResultSceneController* scene = GameResultSceneController::ins()) scene->NextLevel();
}

// Stored clicks find their handler by these method names, so renaming one here breaks buttons
// wired with the old name.
void VynGameResult::Reflect(engine::Reflector& r) {
    r.Field("txtResult", txtResult);
    r.Field("isShowDone", isShowDone);
    r.Field("btnHome", btnHome);
    r.Field("btnNext", btnNext);
    r.Field("btnUnlockAndNext", btnUnlockAndNext);
    r.Field("btnReplay", btnReplay);
    r.Field("btnUnlockAndReplay", btnUnlockAndReplay);
    r.Field("btnUnlockByCoinAndNext", btnUnlockByCoinAndNext);
    r.Field("txtNumAdsRemainCurrentSong", txtNumAdsRemainCurrentSong);
    r.Field("txtNumAdsRemainNextSong", txtNumAdsRemainNextSong);
    r.Field("txtNumCoinNeedNextSong", txtNumCoinNeedNextSong);
    r.Field("gameResultText", gameResultText);
    r.Field("coinRewardText", coinRewardText);
    r.Field("btnReplayPractice", btnReplayPractice);
    r.Method("OnClickBtnHome", &VynGameResult::OnClickBtnHome, this);
    r.Method("OnClickBtnReplay", &VynGameResult::OnClickBtnReplay, this);
    r.Method("OnClickBtnReplayPractice", &VynGameResult::OnClickBtnReplayPractice, this);
    r.Method("OnClickBtnNext", &VynGameResult::OnClickBtnNext, this);
    r.Method("OnClickBtnUnlockAndNext", &VynGameResult::OnClickBtnUnlockAndNext, this);
    r.Method("OnClickBtnUnlockAndReplay", &VynGameResult::OnClickBtnUnlockAndReplay, this);
    r.Method("OnClickButtonUnlockByCoinAndNext", &VynGameResult::OnClickButtonUnlockByCoinAndNext, this);
}

}  // namespace starcue
