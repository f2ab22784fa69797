/*
 * Supplies the console's developer commands and registers them under short words when the list
 * starts. A typed line reaches a static method here, by way of WithInt when the argument is a
 * number, and the returned text goes back to the console as the answer. The methods change shared
 * game state directly: saved preferences, the level and play controllers, the challenge store and
 * the game clock. Those that need a live object or a loaded collection check for it first and
 * answer with what is absent, storing nothing.
 */
#include "menus/DebugList.h"

#if defined(STARCUE_DEV_TOOLS)
#include <chrono>
#include <cstdio>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "foundation/ChallengeStore.h"
#include "foundation/GameClock.h"
#include "foundation/GameStatic.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/PrefsStore.h"
#include "foundation/ServiceLocator.h"
#include "menus/DebugConsole.h"
#include "play/GameController.h"
#include "play/LevelController.h"
#include "songs/MapData.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCustomObjectResource.h"
#include "stage/SelectedNoteResource.h"

namespace starcue {

namespace {

using IntCommand = std::string (*)(int);

// Adapts a command taking a number to the console's text argument. If the text is not a whole
// number, the command is not run and the parser's reason becomes the answer.
DebugConsole::Command WithInt(IntCommand command) {
    return [command](const std::string& argument) {
        int value = 0;
        std::string why;
        return DebugConsole::ParseInt(argument, value, why) ? command(value) : why;
    };
}

// Exactly "dd/MM/yyyy HH:mm:ss".
bool ParseDayFirst(const std::string& text, DateTime& out) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // sscanf alone is too lenient: %2d skips leading blanks and takes fewer digits or a sign. The
    // length, the separators at their fixed places and `used`, which %n sets to the number of
    // characters read, pin the layout down. %n does not count as a conversion, hence 6 and not 7.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &day, &month, &year, &hour, &minute, &second, &used) != 6 ||
        used != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Numbers that fit the layout can still be no date: "31/02/2024 10:00:00" passes the scan and
    // is refused by date.ok(). The checks for negative times are needed because %2d accepts "-1".
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) return false;
    // Built from local_days, so the typed time is taken as local time and no time zone is applied.
    // `out` is written only on success.
    out = DateTime{std::chrono::local_days{date}} + std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second};
    return true;
}

}  // namespace

void DebugList::Start() {
    for (const auto& entity : listTestEntity) {
        if (entity) entity->SetActive(false);
    }
    // The commands are static and the lambdas capture nothing of this object, so they stay
    // callable after the list is destroyed. A second start simply registers the same words over
    // the old ones. Commands without a parameter ignore what follows the word.
    DebugConsole::Register("uw", "Unlock Story Mode", WithInt(&DebugList::UnlockStoryModeWeek));
    DebugConsole::Register("un", "Unlock Note Up Mode", WithInt(&DebugList::UnlockNoteUpModeWeek));
    DebugConsole::Register("sc", "Swap Character", [](const std::string&) { return SwapCharacter(); });
    DebugConsole::Register("uac", "Unlock all Challenge", [](const std::string&) { return UnlockAllChallenge(); });
    DebugConsole::Register("dct", "Debug Change Time", [](const std::string& date) { return DebugChangeTime(date); });
    DebugConsole::Register("drt", "Debug Reset Time", [](const std::string&) { return DebugResetTime(); });
    DebugConsole::Register("dsc", "Debug Set Player Coin", WithInt(&DebugList::DebugSetPlayerCoin));
    DebugConsole::Register("dgpp", "Debug Get SavedPref", [](const std::string& key) { return DebugGetSavedPrefInfo(key); });
    DebugConsole::Register("duac", "Debug Unlock All Character", WithInt(&DebugList::DebugUnlockAllCharacter));
    DebugConsole::Register("kc", "Khong chet", WithInt(&DebugList::NotDie));
}

// Marks the weeks from 0 up to and including `week` as both complete and unlocked in one mode, and
// stores `week` as that mode's current unlock. With 3, weeks 0 to 3 are marked and week 5 keeps
// what it had, so a smaller number does not lock later weeks again. The level controller is
// checked before anything is stored, because its week list supplies the ids.
std::string DebugList::UnlockWeeks(int week, GameMode mode) {
    LevelController* level = LevelController::ins();
    if (!level) return "no game state";
    IPlayerSelectionStore& store = ServiceLocator::Instance().GetPlayerSelectionStore();
    if (mode == GameMode::StoryModeNoteUp) store.SetCurrentWeekUnlockNoteUp(week);
    else store.SetCurrentWeekUnlock(week);
    for (const WeekInfo& info : level->weeksInfo) {
        if (info.week < 0 || info.week > week) continue;  // weeks that do not exist are skipped
        PrefsStore::SetWeekComplete(mode, info.weekId, 1);
        PrefsStore::SetWeekUnlocked(mode, info.weekId, 1);
    }
    return "";
}

std::string DebugList::UnlockStoryModeWeek(int week) { return UnlockWeeks(week, GameMode::StoryMode); }

std::string DebugList::UnlockNoteUpModeWeek(int week) { return UnlockWeeks(week, GameMode::StoryModeNoteUp); }

std::string DebugList::NotDie(int value) {
    GameController::notDie = value >= 0;
    return "";
}

std::string DebugList::SwapCharacter() {
    LevelController* level = LevelController::ins();
    if (!level) return "no game state";
    // Flips the flag, so running the command twice restores it. The flag alone does not touch a
    // song map that is already loaded; that one is swapped below, if a play with map data exists.
    level->isSwapCharacter = !level->isSwapCharacter;
    const GameStatic* scene = GameStatic::ins();
    if (scene && scene->gameController && scene->gameController->mapData) scene->gameController->mapData->SwapCharacter();
    return level->isSwapCharacter ? "swapped" : "not swapped";
}

std::string DebugList::UnlockAllChallenge() {
    ServiceLocator::Instance().GetChallengeStore().UnlockAllChallenges();
    return "";
}

std::string DebugList::DebugChangeTime(const std::string& date) {
    DateTime target;
    // A refused date returns before the clock is touched, so an earlier debug time stays in force.
    if (!ParseDayFirst(date, target)) return "\"" + date + "\" is not a date of the form dd/MM/yyyy HH:mm:ss";
    GameClock::SetDebugTime(target);
    return "";
}

std::string DebugList::DebugResetTime() {
    GameClock::ResetDebugTime();
    return "";
}

std::string DebugList::DebugSetPlayerCoin(int coins) {
    PrefsStore::SetCoins(coins);
    return "";
}

std::string DebugList::DebugGetSavedPrefInfo(const std::string& key) {
    const engine::KeyValueStore& store = engine::KeyValueStore::Default();
    // The command gets a key but not its type, so the key is read as all three. The defaults make
    // an absent key print 0, 0.000000 and an empty text, which looks the same as a stored zero.
    const std::string text = "(int)" + key + "=" + std::to_string(store.GetInt(key, 0)) + "\n(float)" + key + "=" +
                             std::to_string(store.GetFloat(key, 0.f)) + "\n(string)" + key + "=" + store.GetString(key, "");
    engine::Log::Info(text);
    return text;
}

namespace {

// Stores every id as unlocked under the prefix; the log line as the answer.
std::string UnlockAll(const std::vector<std::string>& ids, const std::string& prefix, const std::string& done) {
    // An empty list stores nothing and still logs and answers `done`.
    for (const std::string& id : ids) PrefsStore::SetCharacterUnlockedFor(prefix, id, 1);
    engine::Log::Info(done);
    return done;
}

// For collections whose records are pointer-like: empty entries are skipped and the ids gathered.
// The call at the end passes a vector of strings, for which the plain overload above wins over
// this template, so it does not call itself.
template <class Records>
std::string UnlockAll(const Records& records, const std::string& prefix, const std::string& done) {
    std::vector<std::string> ids;
    for (const auto& record : records) {
        if (record) ids.push_back(record->Id());
    }
    return UnlockAll(ids, prefix, done);
}

// Works for any manager with Instance(), Collection() and kKindName. The outer Collection() may be
// null when nothing is loaded, which is answered with the kind's name; the inner one gives the
// records.
template <class Manager>
std::string UnlockAllCosmetics(const std::string& prefix, const std::string& done) {
    const auto* collection = Manager::Instance()->Collection();
    if (!collection) return std::string("no ") + Manager::kKindName + " collection";
    return UnlockAll(collection->Collection(), prefix, done);
}

std::string UnlockAllSingers(engine::Ref<CharacterResourceCollection> SelectedCharacterResource::* role, const std::string& prefix,
                             const std::string& done) {
    // `role` is a pointer to member that picks which singer collection to read, so one function
    // serves kinds 0 to 2. The parentheses are needed because ->* binds more loosely than the
    // .get() after it.
    CharacterResourceCollection* collection = (SelectedCharacterResource::Instance()->*role).get();
    if (!collection) return "no singer collection for \"" + done + "\"";
    return UnlockAll(collection->characterResources, prefix, done);
}

}  // namespace

std::string DebugList::DebugUnlockAllCharacter(int kind) {
    switch (kind) {
        case 0: return UnlockAllSingers(&SelectedCharacterResource::boyfriends, CharacterResourceCollection::BF_PREFIX, "Unlock all BF character");
        case 1: return UnlockAllSingers(&SelectedCharacterResource::girlfriends, CharacterResourceCollection::GF_PREFIX, "Unlock all GF character");
        case 2: return UnlockAllSingers(&SelectedCharacterResource::opponents, CharacterResourceCollection::OP_PREFIX, "Unlock all OP character");
        case 3: {
            // Note themes are loaded from the packaged resource and not through a manager's
            // collection. Their records are held by value, so there are no empty entries to skip
            // and the ids are collected here.
            const auto notes = engine::Resources::Load<ListNoteResourceCollection>(SelectedNoteResource::kPackagedPath);
            if (!notes) return "no packaged note themes";
            std::vector<std::string> ids;
            for (const NoteThemeDataResource& record : notes->Collection()) ids.push_back(record.Id());
            return UnlockAll(ids, "NOTE-", "Unlock all note theme");
        }
        case 4:
        case 5: {
            // The songs of the catalogue, once per stage (4) and once per song (5).
            const LevelController* level = LevelController::ins();
            if (!level || !level->songData) return "no song catalogue";
            std::vector<std::string> ids;
            for (const Song& song : level->songData->listSong) ids.push_back(song.id);
            // Both kinds walk the same song ids and differ only in the prefix: a song with id
            // "abc" is stored under "MAP-" for kind 4 and under "SONG-" for kind 5. Unlocking both
            // takes two commands.
            return kind == 4 ? UnlockAll(ids, "MAP-", "Unlock all custom map") : UnlockAll(ids, "SONG-", "Unlock all custom song");
        }
        case 6: return UnlockAllCosmetics<SelectedHealthBarResource>("healthbar-", "Unlock all health bar");
        case 7: return UnlockAllCosmetics<SelectedTouchEffectResource>("toucheffect-", "Unlock all touch effect");
        case 8: return UnlockAllCosmetics<SelectedComboTextResource>("combotext-", "Unlock all combotext");
        case 9: return UnlockAllCosmetics<SelectedCountDownStartGameResource>("countdown-", "Unlock all count down start game");
        default: return "";
    }
}

void DebugList::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listTestEntity", listTestEntity);
}

}  // namespace starcue
#endif
