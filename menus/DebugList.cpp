#include "menus/DebugList.h"

#if defined(STARCUE_DEV_TOOLS)
#include <chrono>
#include <cstdio>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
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

namespace starcue {

namespace {

using IntCommand = std::string (*)(int);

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
    if (text.size() != 19 || std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &day, &month, &year, &hour, &minute, &second, &used) != 6 ||
        used != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) return false;
    out = DateTime{std::chrono::local_days{date}} + std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second};
    return true;
}

}  // namespace

void DebugList::Start() {
    for (const auto& entity : listTestEntity) {
        if (entity) entity->SetActive(false);
    }
    DebugConsole::Register("uw", "Unlock Story Mode", WithInt(&DebugList::UnlockStoryModeWeek));
    DebugConsole::Register("un", "Unlock Note Up Mode", WithInt(&DebugList::UnlockNoteUpModeWeek));
    DebugConsole::Register("sc", "Swap Character", [](const std::string&) { return SwapCharacter(); });
    DebugConsole::Register("uac", "Unlock all Challenge", [](const std::string&) { return UnlockAllChallenge(); });
    DebugConsole::Register("dct", "Debug Change Time", [](const std::string& date) { return DebugChangeTime(date); });
    DebugConsole::Register("drt", "Debug Reset Time", [](const std::string&) { return DebugResetTime(); });
    DebugConsole::Register("dsc", "Debug Set Player Coin", WithInt(&DebugList::DebugSetPlayerCoin));
    DebugConsole::Register("dgpp", "Debug Get SavedPref", [](const std::string& key) { return DebugGetSavedPrefInfo(key); });
    DebugConsole::Register("duac", "Debug Unlock All Character", WithInt(&DebugList::DebugUnlockAllCharacter));
}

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

std::string DebugList::SwapCharacter() {
    LevelController* level = LevelController::ins();
    if (!level) return "no game state";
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
    const std::string text = "(int)" + key + "=" + std::to_string(store.GetInt(key, 0)) + "\n(float)" + key + "=" +
                             std::to_string(store.GetFloat(key, 0.f)) + "\n(string)" + key + "=" + store.GetString(key, "");
    engine::Log::Info(text);
    return text;
}

std::string DebugList::DebugUnlockAllCharacter(int kind) {
    struct Kind {
        const char* prefix;
        const char* done;
    };
    // Kinds 4 and 5 are the songs of the catalogue; the others are the cosmetic collections.
    if (kind == 4 || kind == 5) {
        const LevelController* level = LevelController::ins();
        if (!level || !level->songData) return "no song catalogue";
        const Kind k = kind == 4 ? Kind{"MAP-", "Unlock all custom map"} : Kind{"SONG-", "Unlock all custom song"};
        for (const Song& song : level->songData->listSong) PrefsStore::SetCharacterUnlockedFor(k.prefix, song.id, 1);
        engine::Log::Info(k.done);
        return k.done;
    }
    if (kind < 0 || kind > 9) return "";
    // The collections of characters, note themes and the other cosmetics are not in the game yet.
    return "no collection of kind " + std::to_string(kind) + " in this build";
}

void DebugList::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listTestEntity", listTestEntity);
}

}  // namespace starcue
#endif
