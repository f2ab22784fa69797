/*
 * Runs the week-cleared panel as one timed coroutine, after Start has recorded the week as
 * complete. The routine writes the week's line and score, sets the coin bonus, then takes one of
 * two endings: it just moves the week map, or it announces the next week and plays the map's
 * unlock animation. Both endings set isShowDone, which keeps a later OnEnable from running the
 * sequence again.
 */
#include "menus/VynWeekClear.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/render/Text.h"
#include "foundation/FormatUtility.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/TextUtils.h"
#include "menus/VynGameResult.h"
#include "menus/WeekProgressionUI.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"
#include "songs/Song.h"

namespace starcue {
namespace {

std::string Upper(std::string text) {
    // Works byte by byte; the unsigned char parameter matters because toupper is undefined for
    // negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Click() { AudioManager2::Instance()->PlaySFX("confirmMenu", ""); }

}  // namespace

void VynWeekClear::Start() {
    LevelController* level = LevelController::ins();
    // Done at the start, not after the animations, so leaving the panel early still keeps the
    // completion. A tried week is not recorded.
    if (level && !level->IsTryWeek()) level->SetWeekCompleteStatus(level->gameMode, level->currentWeek, 1);
}

void VynWeekClear::OnEnable() {
    if (!isShowDone) StartCoroutine(ShowRoutine());
}

engine::Routine VynWeekClear::ShowRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    LevelController* level = LevelController::ins();
    // Leaves isShowDone false, so enabling the panel again tries once more.
    if (!level) co_return;
    const Song* song = level->GetCurrentSong();
    const std::string info = (song ? Upper(song->singer) : std::string()) + " - " + ITextTranslator::TextByEnglish(VynGameResult::DifficultyName(level->gameDifficultMode));
    // Read under the key the game state stores it under: the event id, "week-" and the week's id.
    const std::string weekId = song && !song->weekId.empty() ? song->weekId : level->GetWeekIdByWeek(level->currentWeek);
    const int best = PrefsStore::GetHighScore(level->gameMode, level->eventId + "week-" + weekId);
    // The larger of the two is shown as the best: a week score of 9000 over a stored 7000 writes
    // 9000 in both places, even if the record is not updated yet.
    const std::string score = TextUtils::FillIndexed(ITextTranslator::TextByEnglish("\nScore:{0} - <color=#FBEF73>High score: {1}</color>"),
                                                     {FormatUtility::FormatThousands(level->weekScore),
                                                      FormatUtility::FormatThousands(std::max(level->weekScore, best))});
    if (txtResult) txtResult->text = "";
    co_await engine::WaitForSeconds(1.f);
    Click();
    // Assigned, while the score below is appended and brings its own line break.
    if (txtResult) txtResult->text = info;
    co_await engine::WaitForSeconds(0.5f);
    Click();
    if (txtResult) txtResult->text += score;
    co_await engine::WaitForSeconds(0.5f);

    const int bonus = level->GetCoinBonusWhenClearWeek();
    if (coinRewardText) {
        coinRewardText->gameObject()->SetActive(bonus >= 1);
        coinRewardText->text = "+" + FormatUtility::FormatThousands(bonus);
    }

    const std::string nextWeek = level->GetNextWeekIdCanUnlock(level->currentWeek);
    const std::vector<Song> songs = level->GetWeekSong(nextWeek);
    const bool trying = level->IsTryWeek();
    // Copied before the waits, so that the map moves to the cleared week even if the level's
    // current week changes meanwhile.
    const int week = level->currentWeek;
    // No announcement when the next week is already open, has no songs, or this week was only
    // tried. The empty check also protects the code below, which reads the first song and trims
    // the joined names.
    if (PrefsStore::IsWeekUnlocked(level->gameMode, nextWeek) || songs.empty() || trying) {
        if (weekProgressionUI) {
            weekProgressionUI->gameObject()->SetActive(true);
            co_await engine::WaitForSeconds(1.f);
            // The map is tested again after each wait, as it may be destroyed in between. A tried
            // week gets a shorter scroll and no animation.
            if (!trying && weekProgressionUI) {
                weekProgressionUI->ScrollToWeek(week, 1.f);
                co_await engine::WaitForSeconds(1.f);
                if (weekProgressionUI) weekProgressionUI->PlayAnimClearWeek(week);
            } else if (weekProgressionUI) {
                weekProgressionUI->ScrollToWeek(week, 0.5f);
            }
        }
        isShowDone = true;
        co_return;
    }
    Click();
    std::string names;
    for (const Song& s : songs) names += s.songName + " - ";
    // Cuts the last separator: "A - B - " has 8 characters and becomes "A - B" with 5.
    names.resize(names.size() - 3);
    if (txtResult2) txtResult2->text = "<color=#FBEF73>" + Upper(songs.front().singer) + "</color>\n" + names;
    if (gUnlockWeek) gUnlockWeek->SetActive(true);
    if (weekProgressionUI) {
        weekProgressionUI->gameObject()->SetActive(true);
        co_await engine::WaitForSeconds(1.f);
        if (weekProgressionUI) weekProgressionUI->ScrollToWeek(week, 0.5f);
        co_await engine::WaitForSeconds(1.f);
        if (weekProgressionUI) weekProgressionUI->PlayAnimUnlockNextWeek();
    }
    co_await engine::WaitForSeconds(0.5f);
    isShowDone = true;
}

void VynWeekClear::Reflect(engine::Reflector& r) {
    r.Field("txtResult", txtResult);
    r.Field("gUnlockWeek", gUnlockWeek);
    r.Field("txtResult2", txtResult2);
    r.Field("isShowDone", isShowDone);
    r.Field("weekProgressionUI", weekProgressionUI);
    r.Field("coinRewardText", coinRewardText);
}

}  // namespace starcue
