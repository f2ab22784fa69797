#pragma once
// The services of the folders above play/ as the game state and the scene flow reach them:
// the song leaderboard and the own week banners (online/), the week
// select screen (menus/) and the activity bus of the progression (progression/). Each folder provides its service in its
// Register…() function (see foundation/ServicePort.h); without one the calls below do their
// documented safe default, so play/ and its tests run on their own.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/GameMode.h"
#include "foundation/ServicePort.h"

namespace engine {
class GameObject;
}

namespace starcue {

class PlayResultRecord;
class Song;

class ISongLeaderboard {
public:
    virtual ~ISongLeaderboard() = default;
    // The modes that have song leaderboards.
    virtual std::vector<GameMode> AvailableGameModes() = 0;
    // Sends the score without waiting for an answer.
    virtual void PostSongScore(const Song& song, GameMode mode, float score) = 0;
};

class IWeekBanners {
public:
    virtual ~IWeekBanners() = default;
    // Own banners that stand for weeks past the local ones.
    virtual int WeekBannerCount() = 0;
    // The title of banner `index` (its week text), its record as JSON for the log, and showing
    // it in a banner widget of the week select.
    virtual std::string WeekTitle(int /*index*/) { return ""; }
    virtual std::string BannerJson(int /*index*/) { return "{}"; }
    virtual void ShowBanner(engine::GameObject* /*widget*/, int /*index*/) {}

    static int Count();  // 0 without the banner service
    static IWeekBanners* Get() { return ServicePort<IWeekBanners>::Get(); }
};

class IWeekSelectScreen {
public:
    virtual ~IWeekSelectScreen() = default;
    // The week select screen exists and is active in the scene.
    virtual bool IsActiveInScene() = 0;

    static bool Shown();  // false without the screen
};

class IPlayActivitySink {
public:
    virtual ~IPlayActivitySink() = default;
    // Queues a finished-song or a game-over activity carrying the play's record (shared, not
    // copied: later fills of the record are seen by the activity).
    virtual void PushFinishedSong(std::shared_ptr<PlayResultRecord> record) = 0;
    virtual void PushGameOver(std::shared_ptr<PlayResultRecord> record) = 0;

    // Without the progression's bus the activity is logged and dropped.
    static void FinishedSong(std::shared_ptr<PlayResultRecord> record);
    static void GameOver(std::shared_ptr<PlayResultRecord> record);
};

}  // namespace starcue
