/*
 * Draws the story panel from one shared value, LevelController's currentWeek: opening, paging and
 * selecting change it and then call ShowCurrentWeek. That call sets the title, score and lock at
 * once and starts a coroutine that swaps in the week's picture after at least a second. The track
 * lines belong to the picture, so they are filled both before the load and after the swap.
 * ShowCurrentWeek returns false for a week with nothing to show, which is how paging knows to go
 * on. Downloads run in a coroutine of their own.
 */
#include "menus/WeekSelect.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Text.h"
#include "engine/storage/Resources.h"
#include "foundation/GameConfig.h"
#include "foundation/ScreenServices.h"
#include "foundation/SingletonSlot.h"
#include "menus/HighScore.h"
#include "menus/SelectMode.h"
#include "menus/TextTranslator.h"
#include "menus/TextTranslatorUI.h"
#include "menus/ModListScroll.h"
#include "menus/WeekProgressionUI.h"
#include "play/LevelController.h"
#include "play/PlayServices.h"
#include "songs/BPMTick.h"
#include "songs/MapDelivery.h"
#include "stage/Character.h"

namespace starcue {

namespace {

std::string Upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, so each byte goes through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// An unassigned object is ignored, so a panel may lack some of these parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void WeekSelectItem::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listTrack", listTrack);
    r.Field("character", character);
}

WeekSelect* WeekSelect::ins() { return singleton_detail::InstanceOf<WeekSelect>().get(); }

void WeekSelect::Awake() { singleton_detail::InstanceOf<WeekSelect>().Reset(this); }

// Empties the slot only while it still holds this panel. If a newer panel has run Awake first,
// ins() must go on returning that one.
void WeekSelect::OnDestroy() {
    if (ins() == this) singleton_detail::InstanceOf<WeekSelect>().Reset(nullptr);
}

void WeekSelect::Start() {
    if (!tryWeekText) return;
    // UNLOCK_WEEK is read here once, so a later change does not reach a label that has already
    // started.
    const std::string english = GameConfig::UNLOCK_WEEK > 0 ? TranslatableText("UNLOCK") : TranslatableText("TRY_WEEK");
    tryWeekText->text = TextTranslator::GetCurrentLanguageTextByContentDefault(english);
    tryWeekText->font = TextTranslator::GetFontByCurrentLanguage(tryWeekText->font);
    // A translator on the same object is given the English text, not the translated text just
    // shown.
    if (auto* translator = tryWeekText->gameObject()->GetComponent<InScriptTextTranslatorUI>()) translator->SetOriginText(english);
}

void WeekSelect::OnEnable() {
    LevelController* level = LevelController::ins();
    if (!level) return;
    // Week 0 counts as no choice yet: with weeks 0 to 3 unlocked the panel opens on week 3. A
    // current week of 2 is kept even when it is locked.
    if (level->currentWeek < 1) level->currentWeek = level->GetMaxWeekUnlocked(level->gameMode);
    // Brings a week past the end back to the last one: 7 becomes 4 when the weeks are 0 to 4.
    level->currentWeek = std::clamp(level->currentWeek, 0, level->GetMaxWeek());
    ShowCurrentWeek();
}

void WeekSelect::SelectWeek(int week) {
    LevelController* level = LevelController::ins();
    // Selecting the week already shown does nothing, so its picture is not loaded again. It also
    // means this call cannot refresh a panel whose lock or score has changed.
    if (!level || week == level->currentWeek) return;
    level->currentWeek = week;
    ShowCurrentWeek();
}

// Steps forward until a week has something to show. Stepping past the last week goes to week 0 and
// ends the search there, whatever ShowCurrentWeek returns. With a last week of 4 the loop makes at
// most 6 passes.
void WeekSelect::NextWeek() {
    LevelController* level = LevelController::ins();
    if (!level) return;
    // Weeks with nothing to show are passed over; there is always week 0 to come back to.
    for (int tries = 0; tries <= level->GetMaxWeek() + 1; ++tries) {
        if (level->currentWeek >= level->GetMaxWeek()) {
            level->currentWeek = 0;
            ShowCurrentWeek();
            return;
        }
        ++level->currentWeek;
        if (ShowCurrentWeek()) return;
    }
}

// The mirror of NextWeek: going back from week 0 lands on GetMaxWeek(), which is a banner week
// when there are banners, and ends the search.
void WeekSelect::PrevWeek() {
    LevelController* level = LevelController::ins();
    if (!level) return;
    for (int tries = 0; tries <= level->GetMaxWeek() + 1; ++tries) {
        if (level->currentWeek < 1) {
            level->currentWeek = level->GetMaxWeek();
            ShowCurrentWeek();
            return;
        }
        --level->currentWeek;
        if (ShowCurrentWeek()) return;
    }
}

bool WeekSelect::ShowCurrentWeek() {
    LevelController* level = LevelController::ins();
    if (!level) return false;
    const int week = level->currentWeek;
    const std::vector<Song> songs = level->GetWeekSong(week);
    // A week without songs is either a banner week or nothing. Returning here leaves the track
    // lines, lock, score and map as the previous week set them.
    if (songs.empty()) return bannerAds && ShowBannerWeek(week, level->GetMaxWeekLocal());
    Show(bannerAds, false);
    // Works on the picture already there, so the song names change at once; LoadWeekItemRoutine
    // calls it again on the new picture.
    UpdateTrackList();
    // The older load has to stop before the new one starts, or it could swap in its own picture
    // after the player has moved on.
    if (weekItemLoad) StopCoroutine(weekItemLoad);
    weekItemLoad = StartCoroutine(LoadWeekItemRoutine());
    // The score key is made from the week id, not the week number: "week-w3" for week "w3", with
    // the event id in front of it.
    if (highScore) highScore->RefreshInfo(level->gameMode, level->eventId + "week-" + songs.front().weekId);
    if (currentWeek) currentWeek->text = Upper(songs.front().singer);
    const bool unlocked = level->IsWeekUnlocked(level->gameMode, week);
    Show(gLockWeek, !unlocked);
    Show(gStartGame, unlocked);
    // The week map beside the panel follows the week shown.
    if (WeekProgressionUI* map = WeekProgressionUI::ins()) map->ScrollToWeek(week, 0.5f);
    IModListScroll::ScrollTo(week, 0.5f);
    return true;
}

bool WeekSelect::ShowBannerWeek(int week, int maxLocal) {
    if (week <= maxLocal) return false;  // a local week without songs
    IWeekBanners* banners = IWeekBanners::Get();
    // Banner weeks are numbered straight after the local ones: with a last local week of 4, week 5
    // is banner 0 and week 6 is banner 1. An index past the last banner returns false.
    const int index = week - maxLocal - 1;
    if (!banners || index >= banners->WeekBannerCount()) return false;
    engine::Log::Info("Show banner " + banners->BannerJson(index));
    banners->ShowBanner(bannerAds.get(), index);
    bannerAds->SetActive(true);
    if (currentWeek) currentWeek->text = Upper(banners->WeekTitle(index));
    return true;
}

void WeekSelect::UpdateTrackList() {
    const LevelController* level = LevelController::ins();
    if (!level) return;
    const std::vector<Song> songs = level->GetWeekSong(level->currentWeek);
    if (!songs.empty()) UpdateDownloadButton(songs.front().weekId);
    // Falls back to the default picture, which may itself not exist yet during the first load.
    if (!currentItem) currentItem = defaultItem;
    WeekSelectItem* item = currentItem.get();
    if (!item) return;  // its picture is still loading
    listTracks = item->listTrack;
    if (item->character && bPMTick) bPMTick->Add(item->character->gameObject());
    // The picture decides how many lines there are. Three songs in a picture with four lines show
    // three and hide the fourth; songs beyond the last line are not listed.
    for (size_t i = 0; i < listTracks.size(); ++i) {
        engine::Text* track = listTracks[i].get();
        if (!track) continue;
        const bool shown = i < songs.size();
        track->gameObject()->SetActive(shown);
        if (shown) track->text = songs[i].songName;
    }
    item->gameObject()->SetActive(true);
}

void WeekSelect::UpdateDownloadButton(const std::string& weekId) {
    if (!btnDownloadWeek) return;
    const LevelController* level = LevelController::ins();
    btnDownloadWeek->SetActive(GameConfig::DOWNLOAD_WEEK_ENABLE >= 1 && level && !level->IsWeekDownloaded(weekId));
}

engine::Routine WeekSelect::LoadWeekItemRoutine() {
    if (!tWeekItemHolder) co_return;
    const LevelController* level = LevelController::ins();
    if (!level) co_return;
    // Copied before the first wait, so the routine keeps to the week it was started for.
    const std::vector<Song> songs = level->GetWeekSong(level->currentWeek);
    if (songs.empty()) co_return;
    auto own = engine::Resources::LoadAsync<engine::GameObject>(kTemplateFolder + songs.front().weekId);
    co_await own;
    co_await engine::WaitForSeconds(1.f);
    const engine::GameObject* ownTemplate = own.result().get();
    // The default picture is loaded the first time a week without its own picture needs it, then
    // kept in defaultItem for later weeks.
    if (!ownTemplate && !defaultItem) {
        auto fallback = engine::Resources::LoadAsync<engine::GameObject>(kDefaultTemplate);
        co_await fallback;
        // Checked again because other code can run during the wait, and a second default must not
        // be made.
        if (!defaultItem && fallback.result()) {
            engine::GameObject* made = engine::Instantiate(*fallback.result(), tWeekItemHolder.get(), false);
            made->transform()->SetLocalPosition({0, 0, 0});
            defaultItem = made->GetComponent<WeekSelectItem>();
            if (!defaultItem) engine::Log::Error("weekselect/Default has no WeekSelectItem");
        }
    }
    // The old picture goes before currentItem is set again; the other way round, this call would
    // remove the new one.
    RetireCurrentItem();
    if (ownTemplate) {
        engine::GameObject* made = engine::Instantiate(*ownTemplate, tWeekItemHolder.get(), false);
        made->transform()->SetLocalPosition({0, 0, 0});
        currentItem = made->GetComponent<WeekSelectItem>();
        if (!currentItem) {
            engine::Log::Error(kTemplateFolder + songs.front().weekId + " has no WeekSelectItem: the default is shown");
            engine::Object::Destroy(made);
            currentItem = defaultItem;
        }
    } else {
        currentItem = defaultItem;
    }
    // Needed when one default week follows another: RetireCurrentItem has just hidden the very
    // item that is to be shown.
    if (currentItem) currentItem->gameObject()->SetActive(true);
    UpdateTrackList();
}

void WeekSelect::RetireCurrentItem() {
    WeekSelectItem* shown = currentItem.get();
    currentItem = nullptr;
    if (!shown) return;
    // The default item is kept for later weeks; a week's own item goes.
    if (shown == defaultItem.get() || shown->gameObject()->name.find("Default") != std::string::npos) {
        // Hidden, not destroyed, because defaultItem still refers to it.
        shown->gameObject()->SetActive(false);
    } else {
        engine::Object::Destroy(shown->gameObject());
    }
}

void WeekSelect::DownloadWeekData() { StartCoroutine(DownloadWeekRoutine()); }

engine::Routine WeekSelect::DownloadWeekRoutine() {
    const LevelController* level = LevelController::ins();
    if (!level) co_return;
    // The id is taken before any download waits, so paging meanwhile does not change which week's
    // button is updated at the end.
    const std::string weekId = level->GetWeekIdByWeek(level->currentWeek);
    if (level->IsWeekDownloaded(weekId)) co_return;
    // From here on, each way out must call End, or the loading screen would stay up.
    ISceneLoading::Start();
    for (const Song& song : level->GetWeekSong(level->currentWeek)) {
        co_await IMapDelivery::Current().CheckAndDownloadMap(song, true, true);
        // Success is judged by asking whether the song is there now. The first one that is not
        // ends the whole download, and the button is left as it was.
        if (!IMapDelivery::Current().IsDownloaded(song)) {
            engine::Log::Error("Download song " + song.id + " failure");
            ISceneLoading::End();
            co_return;
        }
    }
    UpdateDownloadButton(weekId);
    ISceneLoading::End();
    co_await engine::WaitForNextFrame{};
}

void WeekSelect::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("highScore", highScore);
    r.Field("listTracks", listTracks);
    r.Field("currentWeek", currentWeek);
    r.Field("tryWeekText", tryWeekText);
    r.Field("gNextWeek", gNextWeek);
    r.Field("gPrevWeek", gPrevWeek);
    r.Field("gLockWeek", gLockWeek);
    r.Field("gStartGame", gStartGame);
    r.Field("bannerAds", bannerAds);
    r.Field("tWeekItemHolder", tWeekItemHolder);
    r.Field("bPMTick", bPMTick);
    r.Field("selectMode", selectMode);
    r.Field("btnDownloadWeek", btnDownloadWeek);
    r.Field("currentItem", currentItem);
    r.Field("defaultItem", defaultItem);
    r.Method("NextWeek", &WeekSelect::NextWeek, this);
    r.Method("PrevWeek", &WeekSelect::PrevWeek, this);
    r.Method("DownloadWeekData", &WeekSelect::DownloadWeekData, this);
    r.Method("SelectWeek", &WeekSelect::SelectWeek, this);
}

}  // namespace starcue
