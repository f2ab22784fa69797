/*
 * Holds what a run of songs needs across scenes: catalogues, the current mode's song list, the
 * current song and week, scores and unlocks. A checked catalogue becomes listSongByWeek,
 * UpdateListSong picks from it by mode into listSong, and BuildWeekRelationships derives the week
 * table and graph from that list. currentSongId is an index into listSong, so it has to be looked
 * up again when the list changes. StartGame, NextSong and ReplaySong move it, AddScore reads it,
 * and the progress that must last goes to PrefsStore and the selection store.
 */
#include "play/LevelController.h"


#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/CommonUtils.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/Logger.h"
#include "foundation/OnlineServices.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/PrefsStore.h"
#include "foundation/ServiceLocator.h"
#include "foundation/SingletonSlot.h"
#include "play/GameController.h"
#include "play/PlayServices.h"
#include "play/SceneController.h"
#include "songs/MapDelivery.h"
#include "songs/AudioManager2.h"
#include "songs/ContentId.h"
#include "songs/MapData.h"

namespace starcue {

namespace {

bool IsOneOf(GameMode mode, std::initializer_list<GameMode> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool HasSongId(const std::vector<Song>& songs, const std::string& id) {
    return std::any_of(songs.begin(), songs.end(), [&](const Song& s) { return s.id == id; });
}

// Coin price of the song at catalogue index i (i >= n >= 1), without overflow whatever the
// remote configuration says.
int ProgressiveCoinPrice(int64_t i, int64_t n) {
    // A configured maximum below 1 is replaced by 99999999; used as it is, 0 would make the priced
    // songs free.
    const int64_t cap = GameConfig::MAX_COIN_NEED_TO_UNLOCK_SONG < 1 ? 99999999 : GameConfig::MAX_COIN_NEED_TO_UNLOCK_SONG;
    // With a base of 100, a step of 50 and n = 3, song 3 costs 100, song 6 costs 100 + 50 * 3 / 3
    // = 150 and song 9 costs 200. The cast comes before the multiplication, so the product is
    // formed in 64 bits.
    const int64_t price = GameConfig::NUM_COIN_UNLOCK_EACH_SONG +
                          (static_cast<int64_t>(GameConfig::NUM_COIN_INCREASE_FOR_EACH_SONG_NEED_UNLOCK) * (i - n)) / n;
    // The lower bound matters too: a negative base or step could otherwise reach -1, which marks a
    // song without a price.
    return static_cast<int>(std::clamp<int64_t>(std::min(price, cap), 0, INT32_MAX));
}

// The main catalogue in week order: fresh copies of the catalogue songs, priced, sorted by the
// configured week order and renumbered 0, 1, 2... The catalogue is not touched, so every
// rebuild starts from each song's own catalogue week.
std::vector<Song> BuildListSongByWeek(const std::vector<Song>& catalogue) {
    std::vector<Song> songs = catalogue;
    const int n = GameConfig::NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN;
    // n > 0 protects the modulo and the division by n. With the coin system off, the songs keep
    // the catalogue's own unlock settings.
    if (GameConfig::IS_COIN_SYSTEM_ENABLED > 0 && n > 0) {
        for (size_t i = 1; i < songs.size(); ++i) {  // the first song keeps its own settings
            Song& song = songs[i];
            // A coin price written in the catalogue is kept. A BY_COIN song with -1 has no price
            // yet, so the rule below decides, and may turn it into an advert song.
            if (song.unlockType == SongUnlockType::BY_COIN && song.numCoinUnlock != -1) continue;
            // With n = 3, songs 3, 6 and 9 cost coins, while 1, 2, 4, 5, 7 and 8 open by adverts.
            // i counts in catalogue order, so this has to come before the sorting.
            if (i % static_cast<size_t>(n) != 0) {
                song.unlockType = SongUnlockType::BY_ADS;
                song.numCoinUnlock = -1;
            } else {
                song.unlockType = SongUnlockType::BY_COIN;
                song.numCoinUnlock = ProgressiveCoinPrice(static_cast<int64_t>(i), n);
            }
        }
    }

    std::vector<Song> ordered;
    std::vector<int> listedWeeks;
    // Each decimal digit names a week counted from 1: 213 puts weeks 1, 0 and 2 first. A digit
    // reaches week 8 at most, so later weeks are placed by the loop that follows.
    for (char c : std::to_string(GameConfig::SONG_DATA_WEEK_SORT)) {
        if (c < '0' || c > '9') continue;
        const int week = (c - '0') - 1;
        for (const Song& song : songs) {
            if (song.week == week) ordered.push_back(song);
        }
        listedWeeks.push_back(week);
    }
    // Weeks that the setting does not name follow in catalogue order, so a short setting hides no
    // song.
    for (const Song& song : songs) {
        if (std::find(listedWeeks.begin(), listedWeeks.end(), song.week) == listedWeeks.end()) ordered.push_back(song);
    }

    if (!ordered.empty()) {
        int counter = 0;
        int remembered = ordered.front().week;
        // Counts the changes of week: 1, 1, 0, 2 become 0, 0, 1, 2. remembered must take the old
        // number before it is overwritten, or the next song would be compared with a new one.
        for (Song& song : ordered) {
            if (song.week != remembered) ++counter;
            remembered = song.week;
            song.week = counter;
        }
    }
    return ordered;
}

bool IsFinite(float v) { return std::isfinite(v); }

// Why one song of a downloaded catalogue cannot be played safely, or "".
std::string CheckSong(const Song& song) {
    // The id becomes part of a resource path in PreloadMapRoutine, so its form is checked first.
    if (!ContentId::IsValid(song.id)) return "an id that may not name a file";
    if (!song.fileId.empty() && !ContentId::IsValid(song.fileId)) return "a file id that may not name a file";
    if (song.week < 0) return "a negative week";
    // A downloaded enum field can hold a number that has no enumerator, so it is compared as an
    // int. The upper bounds rely on BY_EVENT and ADS having the highest values; a type added above
    // them would be refused here.
    const int unlockType = static_cast<int>(song.unlockType);
    if (unlockType < 0 || unlockType > static_cast<int>(SongUnlockType::BY_EVENT)) return "an unknown unlock type";
    const int songType = static_cast<int>(song.songType);
    if (songType < 0 || songType > static_cast<int>(SongType::ADS)) return "an unknown song type";
    // -1 passes, as the mark for "no price". The bonuses below use it in the same way, and
    // GetCoinBonusWhenClearWeek then takes the configured amount.
    if (song.numCoinUnlock < -1) return "a negative coin price";
    for (int bonus : {song.numCoinBonusEasy, song.numCoinBonusNormal, song.numCoinBonusHard, song.numCoinBonusHell}) {
        if (bonus < -1) return "a negative coin bonus";
    }
    if (song.costAds < 0) return "a negative advert count";
    for (float speed : {song.speedMultipleEasy, song.speedMultiple, song.speedMultipleHard, song.speedMultipleHell}) {
        // The finite test is needed because a NaN fails each comparison, so speed <= 0 alone would
        // let it through.
        if (!IsFinite(speed) || speed <= 0.f) return "a speed multiple that is not above 0";
    }
    if (!IsFinite(song.startTime) || !IsFinite(song.endTime) || song.startTime < 0.f || song.endTime < 0.f) {
        return "a negative or unreadable start or end time";
    }
    // An endTime of 0 means that no end is set and is not compared. With a start of 30, an end of
    // 30 is refused as well, since the part would be empty.
    if (song.endTime > 0.f && song.endTime <= song.startTime) return "an end time before its start time";
    if (!IsFinite(song.bundleFileSize) || song.bundleFileSize < 0.f) return "a negative bundle size";
    return "";
}

std::string LogPrefix(bool mainCatalogue) { return mainCatalogue ? "song catalogue: " : "advert song catalogue: "; }

}  // namespace

// Null while no instance has registered itself in Awake, so the static helpers below check for it.
LevelController* LevelController::ins() { return singleton_detail::InstanceOf<LevelController>().get(); }

// --- lifecycle ---------------------------------------------------------------------------------

void LevelController::Awake() {
    // A second copy passes its catalogues on and leaves before it registers itself or adds a
    // listener. The handover has to come before Destroy.
    if (LevelController* live = ins(); live && live != this) {
        HandOverTo(*live);
        engine::Object::Destroy(gameObject());
        return;
    }
    singleton_detail::InstanceOf<LevelController>().Reset(this);
    engine::DontDestroyOnLoad(gameObject());
    PlayOptions::SetCurrent(this);
    ISongGameState::SetCurrent(this);

    // A resource that does not load leaves the value the scene brought.
    if (auto characterTest = SongData::LoadResource("SongDataCharacterTest")) songDataCharacterTest = std::move(characterTest);
    if (auto ads = SongData::LoadResource("SongDataAds")) songDataAds = std::move(ads);
    // An accepted cached catalogue replaces the scene's. The packaged one is loaded only when
    // neither of them is there.
    LoadCachedSongData();
    if (!songData) {
        if (auto packaged = SongData::LoadResource("SongData")) songData = std::move(packaged);
    }
    engine::Services::analytics().Initialize();
    // The order matters: the week table is built from the song list, UnlockFirstWeek needs the
    // list's first song, and ConvertHighScoreOldToNew walks the week table.
    PrepareListSong();
    BuildWeekRelationships();
    ResetDifficulty();
    UnlockFirstWeek();
    ConvertHighScoreOldToNew();

    // Prices and week order come from GameConfig, so the list is rebuilt when remote values
    // arrive. The Ref keeps a late notice from reaching a destroyed object.
    engine::Ref<LevelController> self(this);
    remoteConfigListener = IRemoteConfig::onRemoteConfigLoad().AddListener([self] {
        if (!self) return;
        self->PrepareListSong();
        self->ResetDifficulty();
    });
}

void LevelController::OnDestroy() {
    // Only the live instance listens; a later copy never got that far.
    if (remoteConfigListener >= 0) IRemoteConfig::onRemoteConfigLoad().RemoveListener(remoteConfigListener);
    remoteConfigListener = -1;
    // Cleared only while it points here, so a destroyed copy does not remove the live instance's
    // registration.
    if (PlayOptions::Current() == this) PlayOptions::SetCurrent(nullptr);
}

void LevelController::HandOverTo(LevelController& live) {
    // An incoming event catalogue replaces the live one, while the advert and main catalogues only
    // fill a gap. A scene's copy therefore cannot push out a catalogue already in use.
    if (eventSongData) live.eventSongData = std::move(eventSongData);
    if (!live.songDataAds && songDataAds) live.songDataAds = std::move(songDataAds);
    if (!live.songData && songData) {
        live.songData = std::move(songData);
        // Without this the live state would keep the empty lists it built without a catalogue.
        live.PrepareListSong();
        live.BuildWeekRelationships();
    }
}

void LevelController::LoadCachedSongData() {
    const std::string path = SongData::AbsoluteCachedSongDataAssetPath();
    if (!engine::File::Exists(path)) return;
    std::unique_ptr<engine::Bundle> bundle = engine::Bundle::Open(path);
    if (!bundle) return;  // the bundle logged why
    std::vector<std::string> problems;
    std::optional<SongData> cached = SongData::FromDownloadedBundle(*bundle, CatalogueKind::Main, &problems);
    bundle->Unload(false);
    if (!cached) return;  // logged; the scene's or the packaged catalogue is used
    // Problems found while reading count before the general check. Either kind leaves songData
    // untouched, so Awake can go on to its other sources.
    std::string why = problems.empty() ? CheckCatalogue(*cached, true) : problems.front();
    if (!why.empty()) {
        engine::Log::Error("cached song catalogue " + path + " not used: " + why);
        return;
    }
    cached->ClearExpiredSongAssets();
    songData = std::move(cached);
    Logger::Log("Load list song from cache");
}

// --- mode changes ------------------------------------------------------------------------------

void LevelController::SetGameMode(GameMode mode) {
    // The early return also keeps a list altered by ChangeListSongWeek. After a real change
    // currentSongId still holds the old index until PrepareStartGame or another move sets it.
    if (mode == gameMode) return;
    gameMode = mode;
    UpdateListSong();
}

void LevelController::EnterEventMode() {
    // The mode is set first because UpdateListSong and GetCurrentWeekUnlock both read it. Unlike
    // SetGameMode this has no early return, so entering again picks up an event catalogue that
    // arrived in the meantime.
    gameMode = GameMode::EventMode;
    UpdateListSong();
    eventId = eventSongData ? eventSongData->eventData.eventId : std::string();
    currentWeek = GetCurrentWeekUnlock();
}

void LevelController::QuitEventMode() {
    gameMode = GameMode::StoryMode;
    // A leftover id would make GetSceneSongListName lead back to the event's scene.
    eventId.clear();
    UpdateListSong();
    currentWeek = 0;
}

// --- scene names -------------------------------------------------------------------------------

std::string LevelController::GetSceneGameName() {
    const LevelController* live = ins();
    return live ? GetSceneGameName(live->gameMode, live->gameModeChallenge) : GetSceneGameName(GameMode::FreePlay);
}

std::string LevelController::GetSceneGameName(GameMode mode, GameMode challengeMode) {
    using S = SceneController;
    switch (mode) {
        case GameMode::FreePlay:
        case GameMode::StoryMode:
        case GameMode::PracticeFreePlay: return S::SCENE_GAME();
        // A challenge wraps another mode, so its scene depends on challengeMode.
        case GameMode::Challenge: return GetSceneGameChallengeName(challengeMode);
        case GameMode::LeaplineFreePlay: return S::SCENE_GAME_LEAPLINE();
        case GameMode::FreePlayShottingGame: return S::SCENE_GAME_SHOTTING_GAME();
        case GameMode::CharacterTest: return S::SCENE_GAME_CHARACTER_TEST();
        case GameMode::FreePlayNoteUp:
        case GameMode::StoryModeNoteUp: return S::SCENE_GAME_NOTE_UP();
        case GameMode::TwoCrooner: return S::SCENE_GAME_TWO_CROONER();
        case GameMode::CharacterTestV2: return S::SCENE_GAME_CHARACTER_TEST_V2();
        case GameMode::FreePlayLandscape: return S::SCENE_GAME_LANDSCAPE();
        case GameMode::FreePlayNoteUpLandscape: return S::SCENE_GAME_NOTE_UP_LANDSCAPE();
        // A mode without a case gets the game scene's name with the mode's name appended. A new
        // mode needs a scene of that name or a case above.
        default: return S::SCENE_GAME() + starcue::ToString(mode);
    }
}

std::string LevelController::GetSceneGameChallengeName() {
    const LevelController* live = ins();
    return GetSceneGameChallengeName(live ? live->gameModeChallenge : GameMode::FreePlay);
}

std::string LevelController::GetSceneGameChallengeName(GameMode challengeMode) {
    using S = SceneController;
    switch (challengeMode) {
        case GameMode::FreePlay:
        case GameMode::StoryMode: return S::SCENE_GAME_CHALLENGE();
        case GameMode::LeaplineFreePlay: return S::SCENE_GAME_CHALLENGE_LEAPLINE();
        case GameMode::FreePlayShottingGame: return S::SCENE_GAME_CHALLENGE_SHOOTING_GAME();
        case GameMode::FreePlayNoteUp: return S::SCENE_GAME_CHALLENGE_NOTE_UP();
        // The mode's name there is that of the game mode, which during a challenge is Challenge.
        default: return S::SCENE_GAME_CHALLENGE() + starcue::ToString(GameMode::Challenge);
    }
}

std::string LevelController::GetSceneSongListName(GameMode mode, const std::string& eventId) {
    using S = SceneController;
    // These modes have a list scene of their own even while an event id is set, so they are
    // decided first. The modes after the switch give way to the event.
    switch (mode) {
        case GameMode::FreePlayNoteUp:
        case GameMode::StoryModeNoteUp: return S::SCENE_MODE_SELECT();
        case GameMode::LeaplineFreePlay: return S::SCENE_LEVEL_SELECT_LEAPLINE();
        case GameMode::FreePlayShottingGame: return S::SCENE_LEVEL_SELECT_SHOTTING_GAME();
        case GameMode::CharacterTest: return S::SCENE_LEVEL_SELECT_CHARACTER_TEST();
        case GameMode::CharacterTestV2: return S::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2();
        case GameMode::TwoCrooner: return S::SCENE_LEVEL_SELECT_TWO_CROONER();
        case GameMode::Challenge: return S::SCENE_CHALLENGE();
        default: break;
    }
    if (!eventId.empty()) return eventId;  // an event is a run of weeks in a scene of its own name
    if (mode == GameMode::StoryMode) return S::SCENE_MODE_SELECT();
    if (mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape) {
        return S::SCENE_LEVEL_SELECT_LANDSCAPE();
    }
    return S::SCENE_LEVEL_SELECT();
}

std::string LevelController::GetSceneResultName(GameMode mode) {
    using S = SceneController;
    switch (mode) {
        case GameMode::Challenge: return S::SCENE_CHALLENGE_GAME_RESULT();
        case GameMode::TwoCrooner: return S::SCENE_TWO_CROONER_GAME_RESULT();
        case GameMode::Food: return S::SCENE_FOOD_GAME_RESULT();
        default: return S::SCENE_GAME_RESULT();
    }
}

// --- catalogues --------------------------------------------------------------------------------

std::string LevelController::CheckCatalogue(const SongData& catalogue, bool mainCatalogue) {
    // The answer is the reason for refusing the catalogue; an empty text means that it is
    // accepted.
    if (catalogue.listSong.empty()) return "it lists no song";
    std::vector<std::string> ids;
    std::vector<std::string> weekIds;
    for (const Song& song : catalogue.listSong) {
        if (std::string why = CheckSong(song); !why.empty()) return "song \"" + song.id + "\" has " + why;
        // Lookups by id stop at the first match, so a second song with the same id could not be
        // reached through them.
        if (Contains(ids, song.id)) return "song \"" + song.id + "\" is listed twice";
        ids.push_back(song.id);
        weekIds.push_back(song.weekId);
    }
    // The week graph is read from songData alone, so an advert catalogue is accepted without
    // checking one.
    if (!mainCatalogue) return "";
    // The week graph may only name weeks that have songs: the week queries look every id up.
    for (const WeekRelationship& relation : catalogue.weeksRelationships) {
        for (const auto* list : {&relation.nextWeeksId, &relation.previousWeeksId, &relation.nextWeeksIdCanUnlock}) {
            for (const std::string& id : *list) {
                if (!Contains(weekIds, id)) return "the week graph names week \"" + id + "\", which has no song";
            }
        }
    }
    return "";
}

bool LevelController::PrepareListSong(SongData catalogue) {
    // The check comes before any assignment: a refused catalogue leaves the songs, the list and
    // the week table as they were.
    if (std::string why = CheckCatalogue(catalogue, true); !why.empty()) {
        engine::Log::Error(LogPrefix(true) + "the new catalogue is refused (" + why + "); the one in use is kept");
        return false;
    }
    songData = std::move(catalogue);
    PrepareListSong();
    BuildWeekRelationships();
    return true;
}

void LevelController::PrepareListSong() {
    // Without a catalogue the previous listSongByWeek stays. UpdateListSong runs either way and
    // discards changes made by ChangeListSongWeek.
    if (songData) listSongByWeek = BuildListSongByWeek(songData->listSong);
    UpdateListSong();
}

bool LevelController::UpdateSongDataAds(SongData catalogue) {
    if (std::string why = CheckCatalogue(catalogue, false); !why.empty()) {
        engine::Log::Error(LogPrefix(false) + "the new catalogue is refused (" + why + "); the one in use is kept");
        return false;
    }
    // Sets the type whatever the catalogue says, after the check has accepted the values it came
    // with.
    for (Song& song : catalogue.listSong) song.songType = SongType::ADS;
    songDataAds = std::move(catalogue);
    return true;
}

void LevelController::ClearAllCachedSongAssets() {
    for (const std::string& path : {SongData::AbsoluteCachedSongDataAssetPath(), SongData::AbsoluteCachedSongDataAdsAssetPath()}) {
        if (engine::File::Exists(path)) ServiceLocator::Instance().GetFileStorage().Delete(path);
    }
    // Asks the loaded catalogues to clear their songs' assets but keeps the catalogues themselves,
    // so the session goes on with the same lists.
    if (songData) songData->ClearAllSongAssets();
    if (songDataAds) songDataAds->ClearAllSongAssets();
}

bool LevelController::CanUpdateNeedSongInScene(const std::string& scene) const {
    using S = SceneController;
    // The game and result scenes still work with currentSongId, an index that a new list could
    // shift to another song.
    return needUpdateListSong && scene != S::SCENE_GAME() && scene != S::SCENE_GAME_NOTE_UP() &&
           scene != S::SCENE_GAME_RESULT();
}

// --- stage preload -----------------------------------------------------------------------------

void LevelController::LoadMapData(bool isPlayBgMusic, std::function<void(bool)> cb) {
    const std::vector<Song> songs = GetWeekSong(currentWeek);
    // The preload is reused only if it belongs to the week's first song and its object still
    // exists. mapPreloadId is set on success alone, so a call during loading starts over,
    // including the wait.
    if (!songs.empty() && (songs.front().id != mapPreloadId || !mapPreload)) {
        preloadMapRoutine.Stop();  // its callback is never called
        mapPreload.Reset();
        mapPreloadId.clear();
        preloadMapRoutine = StartCoroutine(PreloadMapRoutine(songs.front(), isPlayBgMusic, std::move(cb)));
        return;
    }
    if (!songs.empty()) PlayPreloadedMusic(isPlayBgMusic);
    // Reached with the right map already loaded, or with a week that has no songs; both report
    // true.
    if (cb) cb(true);
}

// Takes the song by value, because the coroutine runs on after LoadMapData has returned and its
// local week list is gone. Unless it is stopped, it calls cb once: false for a song outside the
// build, an invalid id or a failed load, and true otherwise.
engine::Routine LevelController::PreloadMapRoutine(Song song, bool isPlayBgMusic, std::function<void(bool)> cb) {
    // Someone who pages through the weeks faster than this stops the routine before a load begins.
    co_await engine::WaitForSeconds(1.f);
    if (!song.isIncludeInBuild || !ContentId::IsValid(song.id)) {
        if (cb) cb(false);
        co_return;
    }
    engine::ResourceRequest<engine::GameObject> request = engine::Resources::LoadAsync<engine::GameObject>("maps/" + song.id);
    co_await request;
    engine::Ref<engine::GameObject> loaded = request.result();
    if (!loaded) {
        if (cb) cb(false);
        co_return;
    }
    // Object and id are set together, and only here, because LoadMapData relies on both to
    // recognise a finished preload.
    mapPreload = loaded;
    mapPreloadId = song.id;
    PlayPreloadedMusic(isPlayBgMusic);
    if (cb) cb(true);
}

void LevelController::PlayPreloadedMusic(bool isPlayBgMusic) const {
    // The week screen may have closed during the wait and the load, so it is checked at the moment
    // of playing.
    if (!isPlayBgMusic || !mapPreload || !IWeekSelectScreen::Shown()) return;
    const MapData* map = mapPreload->GetComponent<MapData>();
    if (map && map->musicInst) AudioManager2::Instance()->PlayBGMusicTemp(map->musicInst.get(), true);
}

// --- song lists --------------------------------------------------------------------------------

void LevelController::UpdateListSong() {
    // Builds the new list aside and moves it in at the end. This invalidates the pointers handed
    // out by GetCurrentSong, GetSong and similar calls, so none may be kept across a change of
    // mode or catalogue.
    std::vector<Song> list;
    auto filtered = [&](auto keep) {
        for (const Song& song : listSongByWeek) {
            if (keep(song)) list.push_back(song);
        }
    };
    switch (gameMode) {
        case GameMode::StoryMode: filtered([](const Song& s) { return !s.isFreePlayOnly; }); break;
        case GameMode::EventMode:
            // Without an event catalogue the list stays empty; it does not fall back to the main
            // songs. The character test below works in the same way.
            if (eventSongData) list = eventSongData->listSong;
            break;
        case GameMode::CharacterTest:
            if (songDataCharacterTest) list = songDataCharacterTest->listSong;
            break;
        case GameMode::FreePlayNoteUp: filtered([](const Song& s) { return s.hasNoteUpMode; }); break;
        case GameMode::StoryModeNoteUp: filtered([](const Song& s) { return s.hasNoteUpMode && !s.isFreePlayOnly; }); break;
        default: list = listSongByWeek; break;
    }
    listSong = std::move(list);
}

void LevelController::ChangeListSongWeek(const std::string& text) {
    // The text has the form weekId:id,id. Only listSong changes, so the next UpdateListSong brings
    // the mode's usual songs back.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        engine::Log::Error("song list change \"" + text + "\" ignored: no \":\" after the week id");
        return;
    }
    const std::string weekId = text.substr(0, colon);
    std::vector<Song> picked;
    size_t from = colon + 1;
    // For "w2:a,b" from takes the values 3, 5 and 7. The last piece has no comma, so the text's
    // size stands in for it, and from ends one past the size, which stops the loop.
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        const std::string id = text.substr(from, comma - from);
        const Song* song = nullptr;
        for (const Song& s : listSongByWeek) {
            if (s.id == id) {
                song = &s;
                break;
            }
        }
        if (!song && songData) song = songData->FindSong(id);
        // An id that is found nowhere is passed over, and the rest of the text still counts.
        if (song) picked.push_back(*song);
        from = comma + 1;
    }
    if (weekId == "all") {
        listSong = std::move(picked);
        return;
    }
    const auto first = std::find_if(listSong.begin(), listSong.end(), [&](const Song& s) { return s.weekId == weekId; });
    if (first == listSong.end()) {
        engine::Log::Error("song list change ignored: week \"" + weekId + "\" is not in the list");
        return;
    }
    // The picked songs take the place of the week's first song, and its remaining songs are
    // dropped wherever they stand. Weeks w1, w2, w2, w3 with two picks become w1, pick, pick, w3.
    std::vector<Song> changed(listSong.begin(), first);
    changed.insert(changed.end(), picked.begin(), picked.end());
    for (auto it = first; it != listSong.end(); ++it) {
        if (it->weekId != weekId) changed.push_back(*it);
    }
    listSong = std::move(changed);
}

// Null when the index lies outside the list, as with an empty list. The pointer leads into
// listSong.
const Song* LevelController::GetCurrentSong() const { return GetSongByIndexExact(currentSongId); }

const Song* LevelController::GetNextSong() const { return GetSongByIndexExact(currentSongId + 1); }

const Song* LevelController::GetSong(const std::string& songId) const { return ListSongById(songId); }

int LevelController::GetCurrentSongIndex(const std::string& text) const {
    // A partial id on purpose: callers pass a song cell's object name, which holds the id.
    for (size_t i = 0; i < listSong.size(); ++i) {
        if (listSong[i].id.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

const Song* LevelController::GetSongByIndex(int i) const {
    if (listSong.empty()) return nullptr;
    const int n = static_cast<int>(listSong.size());
    // Wraps in both directions: with 5 songs, 7 gives 2 and -1 gives 4. GetSongByIndexExact
    // refuses such indexes instead.
    return &listSong[static_cast<size_t>(((i % n) + n) % n)];
}

const Song* LevelController::SetRandomSong() const {
    if (listSong.empty()) return nullptr;
    // Returns a song without storing it: currentSongId stays where it was.
    return &listSong[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listSong.size())))];
}

std::vector<Song> LevelController::GetWeekSong(int week) const {
    std::vector<Song> songs;
    for (const Song& song : listSong) {
        if (song.week == week) songs.push_back(song);
    }
    return songs;
}

std::vector<Song> LevelController::GetWeekSong(int week, GameMode mode) const {
    std::vector<Song> songs = GetWeekSong(week);
    // This mode keeps only the songs with a vocal; the other modes get the whole week.
    if (mode == GameMode::CharacterTestV2) std::erase_if(songs, [](const Song& s) { return !s.hasVocal; });
    return songs;
}

std::vector<Song> LevelController::GetWeekSong(const std::string& weekId) const {
    std::vector<Song> songs;
    for (const Song& song : listSong) {
        if (song.weekId == weekId) songs.push_back(song);
    }
    return songs;
}

std::vector<Song> LevelController::GetWeekSong(const std::string& weekId, GameMode /*mode*/) const {
    return GetWeekSong(weekId);
}

std::vector<Song> LevelController::GetListSongRecommend(const Song& c) const {
    // Collects in four steps: the other songs of the week, up to three new ones, up to three hot
    // ones, then random songs up to ten. Two from the week, three new and one hot make 6, so 4 are
    // added. The first three steps have no common limit, so a long week can lead to more than ten.
    std::vector<Song> picked;
    auto take = [&](const Song& song) {
        if (song.id != c.id && !HasSongId(picked, song.id)) picked.push_back(song);
    };
    for (const Song& song : listSong) {
        if (song.weekId == c.weekId) take(song);
    }
    // Candidates not yet taken, once each, in list order.
    auto candidates = [&](auto keep) {
        std::vector<Song> found;
        for (const Song& song : listSong) {
            // Looks at picked as it is at the time of the call, so each step draws only from songs
            // the earlier steps left over and loses no place to a duplicate.
            if (song.id != c.id && keep(song) && !HasSongId(picked, song.id) && !HasSongId(found, song.id)) {
                found.push_back(song);
            }
        }
        return found;
    };
    // Static, because the references below may bind to it when there is no catalogue.
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& newIds = songData ? songData->listNewSongsID : kNone;
    const std::vector<std::string>& hotIds = songData ? songData->listHotSongsID : kNone;
    for (const Song& s : CollectionExtensions::TakeRandom(candidates([&](const Song& s) { return Contains(newIds, s.id); }), 3)) take(s);
    for (const Song& s : CollectionExtensions::TakeRandom(candidates([&](const Song& s) { return Contains(hotIds, s.id); }), 3)) take(s);
    if (picked.size() < 10) {
        const int missing = 10 - static_cast<int>(picked.size());
        for (const Song& s : CollectionExtensions::TakeRandom(candidates([](const Song&) { return true; }), missing)) take(s);
    }
    return picked;
}

// --- weeks -------------------------------------------------------------------------------------

int LevelController::GetMaxWeekLocal() const {
    if (listSong.empty()) return 0;
    // Reads the last song's week, which relies on a list in rising week order, as
    // BuildListSongByWeek makes it.
    return std::min(listSong.back().week, GameConfig::MAX_WEEK_SHOW_IN_GAME);
}

int LevelController::GetMaxWeek() const { return CommonUtils::SaturatingAdd(GetMaxWeekLocal(), IWeekBanners::Count()); }

// Weeks beyond the local ones are banners, so with a local maximum of 7 week 8 gives 1. Inside the
// local weeks the result is 0 or negative.
int LevelController::GetWeekBannerIndex() const { return currentWeek - GetMaxWeekLocal(); }

std::vector<std::string> LevelController::GetListWeekName() const {
    std::map<int, std::string> firstSinger;
    // try_emplace keeps the first entry, so a week is named after the singer of its first song;
    // the map puts the names in week order.
    for (const Song& song : listSong) firstSinger.try_emplace(song.week, song.singer);
    std::vector<std::string> names;
    const int max = GetMaxWeekLocal();
    for (const auto& [week, singer] : firstSinger) {
        if (week >= 0 && week < max) names.push_back(singer);
    }
    return names;
}

const WeekInfo* LevelController::FindWeek(int week) const {
    for (const WeekInfo& info : weeksInfo) {
        if (info.week == week) return &info;
    }
    return nullptr;
}

const WeekInfo* LevelController::FindWeekById(const std::string& weekId) const {
    for (const WeekInfo& info : weeksInfo) {
        if (info.weekId == weekId) return &info;
    }
    return nullptr;
}

const WeekRelationship* LevelController::FindRelationship(const std::string& weekId) const {
    for (const WeekRelationship& relation : listWeekRelationships) {
        if (relation.weekId == weekId) return &relation;
    }
    return nullptr;
}

std::string LevelController::GetWeekIdByWeek(int week) const {
    if (const WeekInfo* info = FindWeek(week)) return info->weekId;
    Logger::Log("Not found week: " + std::to_string(week));
    return "";
}

int LevelController::GetWeekByWeekId(const std::string& weekId) const {
    if (const WeekInfo* info = FindWeekById(weekId)) return info->week;
    Logger::Log("Not found week id: " + weekId);
    // An unknown id is logged and gives 0, which is also the number of the first week.
    return 0;
}

std::vector<std::string> LevelController::WeekIdsOf(const std::vector<std::string>& ids) const {
    std::vector<std::string> found;
    for (const std::string& id : ids) {
        // Ids missing from the week table are dropped here, while WeekNumbersOf returns one number
        // for each id it is given.
        if (const WeekInfo* info = FindWeekById(id)) found.push_back(info->weekId);
    }
    return found;
}

std::vector<int> LevelController::WeekNumbersOf(const std::vector<std::string>& ids) const {
    std::vector<int> weeks;
    for (const std::string& id : ids) weeks.push_back(GetWeekByWeekId(id));
    return weeks;
}

std::vector<int> LevelController::GetNextWeeks(int week) const {
    if (const WeekRelationship* relation = FindRelationship(GetWeekIdByWeek(week))) return WeekNumbersOf(relation->nextWeeksId);
    // Without a graph entry the next number is assumed and not looked up, so it may name a week
    // that has no songs.
    return {week + 1};
}

std::vector<int> LevelController::GetNextWeeksCanUnlock(int week) const {
    if (const WeekRelationship* relation = FindRelationship(GetWeekIdByWeek(week))) {
        return WeekNumbersOf(relation->nextWeeksIdCanUnlock);
    }
    return {week + 1};
}

int LevelController::GetNextWeek(int week) const {
    const std::vector<int> weeks = GetNextWeeks(week);
    return weeks.empty() ? -1 : weeks.front();  // -1: the last week has none
}

int LevelController::GetNextWeekCanUnlock(int week) const {
    const std::vector<int> weeks = GetNextWeeksCanUnlock(week);
    return weeks.empty() ? -1 : weeks.front();
}

std::vector<std::string> LevelController::GetNextWeeksId(int week) const {
    if (const WeekRelationship* relation = FindRelationship(GetWeekIdByWeek(week))) return WeekIdsOf(relation->nextWeeksId);
    // Unlike the number form, this looks the following week up, so after the last week the answer
    // is an empty list.
    const std::string next = GetWeekIdByWeek(week + 1);
    return next.empty() ? std::vector<std::string>{} : std::vector<std::string>{next};
}

std::vector<std::string> LevelController::GetNextWeeksIdCanUnlock(int week) const {
    if (const WeekRelationship* relation = FindRelationship(GetWeekIdByWeek(week))) {
        return WeekIdsOf(relation->nextWeeksIdCanUnlock);
    }
    const std::string next = GetWeekIdByWeek(week + 1);
    return next.empty() ? std::vector<std::string>{} : std::vector<std::string>{next};
}

std::string LevelController::GetNextWeekId(int week) const {
    const std::vector<std::string> ids = GetNextWeeksId(week);
    return ids.empty() ? "" : ids.front();
}

std::string LevelController::GetNextWeekIdCanUnlock(int week) const {
    const std::vector<std::string> ids = GetNextWeeksIdCanUnlock(week);
    return ids.empty() ? "" : ids.front();
}

bool LevelController::IsWeekUnlocked(GameMode mode, int week) const {
    const WeekInfo* info = FindWeek(week);
    // A number outside the week table counts as locked, and is not looked up in the store.
    return info && PrefsStore::IsWeekUnlocked(mode, info->weekId);
}

bool LevelController::IsWeekCompleted(GameMode mode, int week) const {
    const WeekInfo* info = FindWeek(week);
    return info && PrefsStore::IsWeekComplete(mode, info->weekId);
}

int LevelController::GetMaxWeekUnlocked(GameMode mode) const {
    // weeksInfo is in rising week order, so searching from the back finds the highest unlocked
    // week first. Gaps do not matter: with weeks 0 and 3 unlocked the answer is 3.
    for (auto it = weeksInfo.rbegin(); it != weeksInfo.rend(); ++it) {
        if (PrefsStore::IsWeekUnlocked(mode, it->weekId)) return it->week;
    }
    return 0;
}

int LevelController::GetCurrentWeekUnlock() const {
    const IPlayerSelectionStore& store = ServiceLocator::Instance().GetPlayerSelectionStore();
    // The note-up story keeps progress of its own. SetCurrentWeekUnlock makes the same choice, and
    // the two must stay in step.
    return gameMode == GameMode::StoryModeNoteUp ? store.GetCurrentWeekUnlockNoteUp() : store.GetCurrentWeekUnlock();
}

bool LevelController::IsWeekDownloaded(const std::string& weekId) const {
    const std::vector<Song> songs = GetWeekSong(weekId);
    // all_of is true for an empty range, so a week id without songs in the current list counts as
    // downloaded.
    return std::all_of(songs.begin(), songs.end(), [](const Song& song) { return IMapDelivery::Current().IsDownloaded(song); });
}

void LevelController::SetCurrentWeekUnlock(int week) {
    IPlayerSelectionStore& store = ServiceLocator::Instance().GetPlayerSelectionStore();
    if (gameMode == GameMode::StoryModeNoteUp) store.SetCurrentWeekUnlockNoteUp(week);
    else store.SetCurrentWeekUnlock(week);
}

void LevelController::UnlockWeek(int week, GameMode mode) { SetWeekUnlockStatus(mode, week, 1); }

void LevelController::SetWeekUnlockStatus(GameMode mode, int week, int value) {
    // A number outside the week table changes nothing, since the store is keyed by week id.
    if (const WeekInfo* info = FindWeek(week)) PrefsStore::SetWeekUnlocked(mode, info->weekId, value);
}

void LevelController::SetWeekCompleteStatus(GameMode mode, int week, int value) {
    if (const WeekInfo* info = FindWeek(week)) PrefsStore::SetWeekComplete(mode, info->weekId, value);
}

void LevelController::UnlockFirstWeek() {
    if (listSong.empty()) return;
    // The first week has no week before it whose completion could open it, so it is opened here
    // for both story modes.
    PrefsStore::SetWeekUnlocked(GameMode::StoryMode, listSong.front().weekId, 1);
    PrefsStore::SetWeekUnlocked(GameMode::StoryModeNoteUp, listSong.front().weekId, 1);
}

void LevelController::UnlockToWeek(int week) {
    SetCurrentWeekUnlock(week);
    for (const WeekInfo& info : weeksInfo) {
        // Skips later weeks without locking them, so this call only ever adds unlocks.
        if (info.week > week) continue;
        PrefsStore::SetWeekUnlocked(GameMode::StoryMode, info.weekId, 1);
        PrefsStore::SetWeekUnlocked(GameMode::StoryModeNoteUp, info.weekId, 1);
    }
}

bool LevelController::CheckAndUnlockNextWeek(int week) {
    // Opens what follows the given week and points currentSongId at the first song there. True
    // with an unchanged index means that the graph lists nothing after this week; false means that
    // the next week has no song in listSong.
    const std::string weekId = GetWeekIdByWeek(week);
    int firstOfNext = -1;
    if (const WeekRelationship* relation = FindRelationship(weekId)) {
        if (relation->nextWeeksIdCanUnlock.empty()) return true;  // the last week: nothing changes
        // A week may open several others. They are all unlocked, but the play goes on with the
        // first in the list.
        for (const std::string& id : relation->nextWeeksIdCanUnlock) PrefsStore::SetWeekUnlocked(gameMode, id, 1);
        const std::string& next = relation->nextWeeksIdCanUnlock.front();
        for (size_t i = 0; i < listSong.size() && firstOfNext < 0; ++i) {
            if (listSong[i].weekId == next) firstOfNext = static_cast<int>(i);
        }
    } else {
        // Without a graph entry, the weeks follow each other by number.
        SetCurrentWeekUnlock(week + 1);
        if (const WeekInfo* info = FindWeek(week + 1)) PrefsStore::SetWeekUnlocked(gameMode, info->weekId, 1);
        for (size_t i = 0; i < listSong.size() && firstOfNext < 0; ++i) {
            if (listSong[i].week == week + 1) firstOfNext = static_cast<int>(i);
        }
    }
    // The unlocks are already stored at this point; only currentSongId is left alone.
    if (firstOfNext < 0) {
        engine::Log::Warning("the week after week " + std::to_string(week) + " has no song in this list");
        return false;
    }
    currentSongId = firstOfNext;
    return true;
}

bool LevelController::IsClearWeek() const {
    // Asks whether the current song closes its week, so it has to be called before NextSong moves
    // the index. Bot play does not clear a week.
    if (isBotPlay || !IsStoryMode()) return false;
    const Song* current = GetCurrentSong();
    if (!current) return false;
    const Song* next = GetNextSong();
    // The week ends where the next song belongs to another week or the list stops.
    return !next || next->week != current->week;
}

bool LevelController::CanUnlockSong() const {
    return IsStoryMode() && !isTryWeek && GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE > 0;
}

int LevelController::GetCoinBonusWhenClearWeek() const {
    if (GameConfig::IS_COIN_SYSTEM_ENABLED <= 0) return 0;
    // The normal difficulty keeps this amount; the switch replaces it for the other three.
    int fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR;
    switch (gameDifficultMode) {
        case GameDifficulty::easy: fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_EASY; break;
        case GameDifficulty::hard: fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HARD; break;
        case GameDifficulty::hell: fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HELL; break;
        case GameDifficulty::normal: break;
    }
    int total = 0;
    for (const Song& song : GetWeekSong(currentWeek)) {
        const int bonus = song.GetCoinBonus(gameDifficultMode);
        // A bonus of -1 means that the song sets none. With a fallback of 5, songs with 10, -1 and
        // 0 give 10 + 5 + 0 = 15; a 0 is a real value and is kept.
        total = CommonUtils::SaturatingAdd(total, bonus == -1 ? fallback : bonus);
    }
    return total;
}

void LevelController::ClearWeek() {
    weekScore = 0;
    weekScoreWeek = -1;
    // The bonus is counted over currentWeek, so this belongs before NextSong, which moves on to
    // the following week.
    PrefsStore::AddCoins(GetCoinBonusWhenClearWeek());
}

// --- starting and moving between songs ---------------------------------------------------------

int LevelController::IndexOfSong(const std::string& songId, std::optional<int> week) const {
    for (size_t i = 0; i < listSong.size(); ++i) {
        // Without a week the first song with this id wins; with one, the song must also belong to
        // that week.
        if (listSong[i].id == songId && (!week || listSong[i].week == *week)) return static_cast<int>(i);
    }
    return -1;
}

const Song* LevelController::ListSongById(const std::string& songId) const {
    const int index = IndexOfSong(songId, std::nullopt);
    return index < 0 ? nullptr : &listSong[static_cast<size_t>(index)];
}

const Song* LevelController::GetSongByIndexExact(int index) const {
    if (index < 0 || index >= static_cast<int>(listSong.size())) return nullptr;
    return &listSong[static_cast<size_t>(index)];
}

void LevelController::StartGame(GameMode mode, const std::string& songId, bool tryWeek) {
    // Menus pass the name of a song cell's object, which a clone suffixes with "(Clone)".
    std::string id = songId;
    // Removes each "(Clone)", 7 characters long, since a copy of a copy carries it twice. The
    // blanks are trimmed afterwards, so "test (Clone)" becomes "test".
    for (size_t at = id.find("(Clone)"); at != std::string::npos; at = id.find("(Clone)")) id.erase(at, 7);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!id.empty() && blank(id.back())) id.pop_back();
    while (!id.empty() && blank(id.front())) id.erase(id.begin());
    PrepareStartGame(mode, id, tryWeek);
    currentScore = 0;
    weekScore = 0;
    weekScoreWeek = -1;
}

void LevelController::PrepareStartGame(GameMode mode, const std::string& songId, bool tryWeek) {
    isTryWeek = tryWeek;
    numRevival = 0;
    // The list must belong to the new mode before the id is looked up in it, because the index
    // counts within that list.
    if (mode != gameMode) {
        gameMode = mode;
        UpdateListSong();
    }
    std::string id = songId;
    std::optional<int> week;
    if (IsOneOf(mode, {GameMode::StoryMode, GameMode::EventMode, GameMode::StoryModeNoteUp})) {
        // Without an id, these modes begin with the first song of currentWeek, so the caller sets
        // the week beforehand.
        if (id.empty()) {
            const std::vector<Song> songs = GetWeekSong(currentWeek);
            if (!songs.empty()) id = songs.front().id;
        }
        isSwapCharacter = false;
        // Limits the lookup to the chosen week, so an id that occurs in several event weeks leads
        // to the one being played.
        if (mode == GameMode::EventMode) week = currentWeek;
    }
    const int index = IndexOfSong(id, week);
    if (index < 0) {
        // Falls back to the first song, so currentSongId does not keep an index from an earlier
        // list.
        currentSongId = 0;
        engine::Log::Error("Can not find level id " + id);
    } else {
        currentSongId = index;
    }
    // In free play the week follows the song. The story and event modes work the other way round
    // and find the song through the week.
    if (mode == GameMode::FreePlay) {
        if (const Song* song = GetCurrentSong()) currentWeek = song->week;
    }
}

const Song* LevelController::NextSong() {
    // For songs of weeks 0, 0, 1, 1 with index 1 and currentWeek 0, the index becomes 2 and
    // nextWeek 1. In the story this leaves the week, so week 1 is unlocked and currentWeek becomes
    // 1. A null result means that there is no song to go on with.
    const int before = currentSongId;
    bool hasNext = false;
    int nextWeek = 0;
    if (currentSongId < static_cast<int>(listSong.size()) - 1) {
        ++currentSongId;
        if (const Song* next = GetCurrentSong()) {
            hasNext = true;
            nextWeek = next->week;
        }
    }
    numRevival = 0;

    // Runs at the end of a week or of the list. A tried week is left out, so trying one does not
    // unlock the week after it.
    if (IsStoryMode() && !isTryWeek && (!hasNext || nextWeek != currentWeek)) {
        if (!CheckAndUnlockNextWeek(currentWeek)) {
            currentSongId = before;  // the state still names the song that was played
            return nullptr;
        }
    }
    if (IsStoryMode()) {
        if (isTryWeek && (!hasNext || nextWeek > currentWeek)) return nullptr;  // a tried week ends with its last song
    } else if (gameMode == GameMode::EventMode) {
        if (!hasNext || nextWeek > currentWeek) return nullptr;
    }
    // This limit holds in each mode, so songs of weeks that the game does not show are not reached
    // by playing on.
    if (hasNext && nextWeek > GameConfig::MAX_WEEK_SHOW_IN_GAME) return nullptr;

    const Song* current = GetCurrentSong();
    if (!current) return nullptr;  // an empty list
    currentWeek = current->week;
    return current;
}

const Song* LevelController::PreviousSong() {
    numRevival = 0;
    if (currentSongId < 1) return nullptr;
    --currentSongId;
    return GetCurrentSong();
}

const Song* LevelController::ReplaySong() {
    // A replay starts the totals from zero in each mode. In story mode it also goes back to the
    // week's first song, because the week's score is a sum over its songs.
    currentScore = 0;
    weekScore = 0;
    weekScoreWeek = -1;
    numRevival = 0;
    if (!IsStoryMode()) return GetCurrentSong();
    const std::vector<Song> week = GetWeekSong(currentWeek);
    if (week.empty()) return nullptr;
    const int index = IndexOfSong(week.front().id, std::nullopt);
    if (index < 0) return nullptr;
    currentSongId = index;
    return GetCurrentSong();
}

void LevelController::AddScore(int score, bool post) {
    // Bot play and practice leave neither running totals nor records.
    if (isBotPlay || gameMode == GameMode::PracticeFreePlay) return;
    const Song* current = GetCurrentSong();
    if (!current) {
        engine::Log::Error("AddScore: no current song at index " + std::to_string(currentSongId) + "; the score is lost");
        return;
    }
    // A copy, because the pointer leads into listSong and would dangle if the list were replaced
    // during the calls below.
    const Song song = *current;
    currentScore = CommonUtils::SaturatingAdd(currentScore, score);
    // The week's total restarts when the week changes. Scores of 100 and 250 in week 0 and 300 in
    // week 1 make weekScore 100, 350 and 300, while currentScore reaches 650.
    if (song.week != weekScoreWeek) {
        weekScore = 0;
        weekScoreWeek = song.week;
    }
    weekScore = CommonUtils::SaturatingAdd(weekScore, score);

    PrefsStore::SetHighScoreIfHigher(gameMode, StoryKeyPrefix() + "mode-story", currentScore);
    PrefsStore::SetHighScoreIfHigher(gameMode, StoryKeyPrefix() + "week-" + song.weekId, weekScore);
    // A single song's record is shared between the story and its free-play counterpart, so a best
    // score from the story also counts there. The two totals above stay under the mode being
    // played.
    GameMode songMode = gameMode;
    if (gameMode == GameMode::StoryMode) songMode = GameMode::FreePlay;
    if (gameMode == GameMode::StoryModeNoteUp) songMode = GameMode::FreePlayNoteUp;
    const bool newBest = PrefsStore::SetHighScoreIfHigher(songMode, StoryKeyPrefix() + song.id, score);

    // Only a new best for the song goes online, and only if the caller allows it, the leaderboard
    // is enabled and the week is 1 or later. The local records above are already stored by then.
    if (!newBest || !post || GameConfig::IS_ENABLE_SONG_LEADERBOARD < 1 || song.week < 1) return;
    ISongLeaderboard* leaderboard = ServicePort<ISongLeaderboard>::Get();
    if (!leaderboard) return;
    const std::vector<GameMode> modes = leaderboard->AvailableGameModes();
    if (std::find(modes.begin(), modes.end(), gameMode) == modes.end()) return;
    leaderboard->PostSongScore(song, gameMode == GameMode::StoryMode ? GameMode::FreePlay : gameMode,
                               static_cast<float>(score));
}

int LevelController::GetHighScore(int score, const std::string& songId) const {
    // The story is compared by its running total, under the key AddScore writes; other modes are
    // compared by song. The larger of the given and the stored score is returned.
    const std::string key = StoryKeyPrefix() + (IsStoryMode() ? std::string("mode-story") : songId);
    return std::max(score, PrefsStore::GetHighScore(gameMode, key));
}

void LevelController::ConvertHighScoreOldToNew() {
    // Moves week records from number keys to id keys, since the numbers change with the configured
    // week order. It needs weeksInfo, and it sets the flag last, so an interrupted run is
    // repeated; IfHigher makes repeating harmless.
    if (PrefsStore::IsHighScoreConverted()) return;
    for (const WeekInfo& info : weeksInfo) {
        for (GameMode mode : {GameMode::StoryMode, GameMode::StoryModeNoteUp}) {
            const int old = PrefsStore::GetHighScore(mode, "week-" + std::to_string(info.week));
            PrefsStore::SetHighScoreIfHigher(mode, "week-" + info.weekId, old);
        }
    }
    PrefsStore::SetHighScoreConverted(1);
}

std::string LevelController::GetSongIdKey(const std::string& songId) const {
    // These two modes get keys of their own, so their entries for a song do not mix with those
    // under the plain id.
    if (gameMode == GameMode::FreePlayShottingGame) return GameStatic::MakeKeyForShottingGameMode(songId);
    if (gameMode == GameMode::LeaplineFreePlay) return GameStatic::MakeKeyForLeaplineMode(songId);
    return songId;
}

// --- developer jumps ---------------------------------------------------------------------------

void LevelController::ReloadGameScene() {
    GameStatic* holder = GameStatic::ins();
    if (holder && holder->gameController) holder->gameController->ReloadScene();
}

void LevelController::ChangeLevel(int index) {
    LevelController* live = ins();
    if (!live) return;
    // Checked before the index is stored, so a jump past the end keeps the current song and
    // reloads nothing.
    if (!live->GetSongByIndexExact(index)) {
        engine::Log::Error("Can not find level index " + std::to_string(index));
        return;
    }
    live->currentSongId = index;
    ReloadGameScene();
}

void LevelController::NextLevel() {
    if (LevelController* live = ins()) ChangeLevel(live->currentSongId + 1);
}

void LevelController::ChangeLevelId(const std::string& songId) {
    LevelController* live = ins();
    if (!live) return;
    const int index = live->IndexOfSong(songId, std::nullopt);
    if (index < 0) {
        // Unlike ChangeLevel, an unknown id puts the index back to 0, but the scene is not
        // reloaded.
        live->currentSongId = 0;
        engine::Log::Error("Can not find level id " + songId);
        return;
    }
    live->currentSongId = index;
    ReloadGameScene();
}

void LevelController::ChangeWeek(int week) {
    LevelController* live = ins();
    if (!live) return;
    const std::vector<Song> songs = live->GetWeekSong(week);
    ChangeLevelId(songs.empty() ? std::string() : songs.front().id);
}

// --- week table --------------------------------------------------------------------------------

void LevelController::BuildWeekRelationships() {
    listWeekRelationships.clear();
    std::map<int, const Song*> firstOfWeek;
    // Points at the first song of each week. The pointers stay valid because listSong is not
    // changed in this method, and the map hands the weeks out in rising order.
    for (const Song& song : listSong) firstOfWeek.try_emplace(song.week, &song);
    std::vector<WeekInfo> weeks;
    const int max = GetMaxWeekLocal();
    for (const auto& [week, first] : firstOfWeek) {
        if (week < 0 || week > max) continue;
        const Song& s = *first;
        WeekInfo info;
        info.week = s.week;
        info.weekId = s.weekId;
        info.weekName = s.singer;
        const size_t underscore = s.id.find('_');
        // Takes modId if it is set, else the part of the song id before the first underscore, else
        // the week id: "abc_song" gives "abc".
        info.modId = !s.modId.empty() ? s.modId : underscore != std::string::npos ? s.id.substr(0, underscore) : s.weekId;
        info.modName = !s.modName.empty() ? s.modName : s.singer;
        info.iconOP = s.opCharacterIcon;
        weeks.push_back(std::move(info));
    }
    // The table has to be in place before the loop below, whose sort finds week numbers through
    // GetWeekByWeekId.
    weeksInfo = std::move(weeks);

    for (size_t p = 0; p < weeksInfo.size(); ++p) {
        WeekRelationship relation;
        const WeekRelationship* authored = nullptr;
        if (songData) {
            for (const WeekRelationship& r : songData->weeksRelationships) {
                if (r.weekId == weeksInfo[p].weekId) {
                    authored = &r;
                    break;
                }
            }
        }
        if (authored) {
            // An entry from the catalogue is taken whole; its links are not mixed with the
            // neighbours used below.
            relation = *authored;
        } else {
            relation.weekId = weeksInfo[p].weekId;
            // Without an entry the weeks form a chain: for A, B, C, week B gets C as next and A as
            // previous. The ends have no neighbour on one side, which the empty lists express.
            if (p + 1 < weeksInfo.size()) relation.nextWeeksId = {weeksInfo[p + 1].weekId};
            if (p > 0) relation.previousWeeksId = {weeksInfo[p - 1].weekId};
            relation.nextWeeksIdCanUnlock = relation.nextWeeksId;
        }
        // GetNextWeek takes the first entry, so sorting makes that the lowest week number.
        // nextWeeksIdCanUnlock keeps its given order, in which CheckAndUnlockNextWeek picks the
        // first.
        std::stable_sort(relation.nextWeeksId.begin(), relation.nextWeeksId.end(),
                         [this](const std::string& a, const std::string& b) { return GetWeekByWeekId(a) < GetWeekByWeekId(b); });
        listWeekRelationships.push_back(std::move(relation));
    }
}

}  // namespace starcue
