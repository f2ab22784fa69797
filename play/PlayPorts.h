#pragma once
// What the play asks of the folders above it, each through a small interface that the folder
// providing it fills in its Register…() function (see foundation/ServicePort.h). Without a
// provider each call does its documented safe default, so the play and its tests run alone:
// no boosts or lucky items, no banner, no gacha items. The player's cosmetic choices come
// through play/CosmeticChoices.h.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/DataTransaction.h"
#include "foundation/ServicePort.h"
#include "songs/CharacterBase.h"

namespace starcue {

// The pre-game boosts in force (progression).
class IActiveBoosts {
public:
    virtual ~IActiveBoosts() = default;
    virtual float GetSpeedRate() = 0;   // note score multiplier: 0.8 slow-down, 2 speed-up, else 1
    virtual float GetHealthRate() = 0;  // maximum health multiplier: 2 with the health boost, else 1
    virtual bool IsGhostTapBoost() = 0;
    virtual bool TakeLuckyStarBoost() = 0;  // true once when the lucky-star boost is pending
    virtual void Reset() = 0;
    virtual bool IsHealthBoost() { return GetHealthRate() > 1.f; }
    virtual bool IsLuckyStarBoost() { return false; }  // in force, without taking it

    static float SpeedRate();   // 1 without boosts
    static float HealthRate();  // 1 without boosts
    static bool GhostTapBoost();
    static bool HealthBoost();
    static bool LuckyStarBoost();
    static bool LuckyStarBoostPending();
    static void ResetAll();
};

// The lucky items of a play (progression); there is no manager without a provider.
class ILuckyItems {
public:
    virtual ~ILuckyItems() = default;
    virtual float GetScoreBoost() = 0;  // 1 while no lucky item is active
    virtual bool IsNotLoseHpWhenTouchWrong() = 0;
    virtual bool IsNotLoseHpWhenMissNote() = 0;
    // A press on the hit line at (x, y): true when it hit a lucky item.
    virtual bool HandleTouch(float x, float y, float z, bool isDownToUp) = 0;
    virtual void GenerateLuckyStar() = 0;
    virtual void GenerateLuckyStarItemBoost() = 0;
};

// The auto-play skill's switch (progression sets it through the play's AutoPlay).
struct AutoPlaySkill {
    static inline bool TRIGGERED_AUTO_PLAY = false;
};

// The advert banner's place on screen (online/); none without a provider.
class IBannerArea {
public:
    virtual ~IBannerArea() = default;
    virtual float HeightPixels() = 0;  // 0 while no banner shows
    virtual float WidthPixels() = 0;
    // Calls `listener` whenever the banner's size changes; returns an id for Unsubscribe.
    virtual int Subscribe(std::function<void()> listener) = 0;
    virtual void Unsubscribe(int id) = 0;
};

// The item bonus of a won play (progression: the gacha collection); nothing without it.
class IGachaItemBonus {
public:
    virtual ~IGachaItemBonus() = default;
    // Grants and lists the play's item rewards in `transaction`.
    virtual void GrantItems(DataTransaction& transaction) = 0;
};

// The stages of a play as the stage delivery (songs/MapDelivery.h, provided by content/) gives
// them. Without a delivery, as in play/'s own tests, a built-in song's stage is the packaged
// "maps/" + id (with the difficulty suffix first) and nothing is fetched or freed.
class MapData;
class Song;

struct StageAssets {
    // Makes the song's stage obtainable (downloads it when needed).
    static engine::Routine MakePresent(Song song);
    static engine::GameObject* Map(const Song& song);
    // An asset of the stage bundle in use; none without one.
    static engine::GameObject* BundleAsset(const std::string& name);
    // Frees the assets of the previous song.
    static void UnloadAll();
    // Waits until the stage's medley loader has loaded its first stages, then lets it put the
    // current one on the stage; at once without a loader.
    static engine::Routine WaitForModLoader(MapData& map);
};

// Dialogue boxes of the stage layer (stage/: the story dialogue box). A sequence object or a
// tutorial lesson that carries one plays its script and waits for its end.
class IDialogBoxes {
public:
    virtual ~IDialogBoxes() = default;
    // `object` or one of its children is a dialogue box.
    virtual bool HasDialog(engine::GameObject* object) = 0;
    // Loads the script `name` ("" its own) into the box of `object` and shows it; `onEnd` runs
    // once, when the box has hidden itself after its last line.
    virtual void Load(engine::GameObject* object, const std::string& name, std::function<void()> onEnd) = 0;

    // Without a provider no object counts as a dialogue box.
    static bool Has(engine::GameObject* object);
    // Without a provider (or without a box on the object) `onEnd` runs at once: nothing waits
    // for a box that cannot be shown.
    static void Play(engine::GameObject* object, const std::string& name, std::function<void()> onEnd);
};

}  // namespace starcue
