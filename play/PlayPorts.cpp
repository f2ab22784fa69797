/*
 * Gives the play one place to reach boosts, dialogue boxes and stages that other folders provide.
 * Each call asks the service port anew and falls back to a neutral result without a provider.
 * Stages come from the delivery when there is one, otherwise from the packaged maps.
 */
#include "play/PlayPorts.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "songs/ContentId.h"
#include "songs/IAllModLoader.h"
#include "songs/MapData.h"
#include "songs/MapDelivery.h"
#include "songs/Song.h"

namespace starcue {

// The neutral value is 1 because the rate is a multiplier: 0 would wipe out the score.
float IActiveBoosts::SpeedRate() {
    IActiveBoosts* boosts = ServicePort<IActiveBoosts>::Get();
    return boosts ? boosts->GetSpeedRate() : 1.f;
}

float IActiveBoosts::HealthRate() {
    IActiveBoosts* boosts = ServicePort<IActiveBoosts>::Get();
    return boosts ? boosts->GetHealthRate() : 1.f;
}

bool IActiveBoosts::GhostTapBoost() {
    IActiveBoosts* boosts = ServicePort<IActiveBoosts>::Get();
    return boosts && boosts->IsGhostTapBoost();
}

bool IActiveBoosts::HealthBoost() {
    IActiveBoosts* boosts = ServicePort<IActiveBoosts>::Get();
    return boosts && boosts->IsHealthBoost();
}

bool IActiveBoosts::LuckyStarBoost() {
    IActiveBoosts* boosts = ServicePort<IActiveBoosts>::Get();
    return boosts && boosts->IsLuckyStarBoost();
}

// Unlike the query above, this takes the pending boost, so a second call gets false. Call it once,
// at the point where the boost is spent.
bool IActiveBoosts::LuckyStarBoostPending() {
    IActiveBoosts* boosts = ServicePort<IActiveBoosts>::Get();
    return boosts && boosts->TakeLuckyStarBoost();
}

void IActiveBoosts::ResetAll() {
    if (IActiveBoosts* boosts = ServicePort<IActiveBoosts>::Get()) boosts->Reset();
}

bool IDialogBoxes::Has(engine::GameObject* object) {
    IDialogBoxes* boxes = ServicePort<IDialogBoxes>::Get();
    return object && boxes && boxes->HasDialog(object);
}

void IDialogBoxes::Play(engine::GameObject* object, const std::string& name, std::function<void()> onEnd) {
    // A true answer also means that the provider exists, so the pointer is used unchecked. The
    // early return keeps the end callback from running a second time below.
    if (Has(object)) {
        ServicePort<IDialogBoxes>::Get()->Load(object, name, std::move(onEnd));
        return;
    }
    engine::Log::Warning("no dialogue box to play \"" + name + "\" on " + (object ? object->name : std::string("nothing")));
    if (onEnd) onEnd();
}

namespace {

// The name is checked before it becomes part of a resource path; a refused name is logged and
// gives null.
engine::GameObject* PackagedMap(const std::string& name) {
    if (!ContentId::IsValid(name)) {
        engine::Log::Error("\"" + name + "\" may not name a stage");
        return nullptr;
    }
    return engine::Resources::Load<engine::GameObject>("maps/" + name).get();
}

}  // namespace

// The song is taken by value, so the routine owns it while it is suspended.
engine::Routine StageAssets::MakePresent(Song song) {
    co_await IMapDelivery::Current().CheckAndDownloadMap(std::move(song), false, false);
}

engine::GameObject* StageAssets::Map(const Song& song) {
    if (ServicePort<IMapDelivery>::Get()) return IMapDelivery::Current().GetMap(song);
    if (!song.isIncludeInBuild) return nullptr;
    const std::string withDifficulty = song.GetIdWithDifficulty();
    // The variant is tried only if its id differs and its file exists. Otherwise the stage under
    // the plain id serves all difficulties.
    if (withDifficulty != song.id && engine::Resources::Find("maps/" + withDifficulty, {".json"})) return PackagedMap(withDifficulty);
    return PackagedMap(song.id);
}

engine::GameObject* StageAssets::BundleAsset(const std::string& name) { return IMapDelivery::Current().GetMapAssetFromBunlde(name); }

void StageAssets::UnloadAll() { IMapDelivery::Current().UnloadAllCurrentAssets(); }

engine::Routine StageAssets::WaitForModLoader(MapData& map) {
    // Copied out at the start, so the wait does not touch the map data again. The reference is
    // tested on every pass and once more after the loop, because frames go by in between.
    const engine::Ref<IAllModLoader> loader = map.allModLoader;
    while (loader && !loader->IsLoadMapDone()) co_await engine::WaitForNextFrame{};
    if (loader) loader->SetCurrentMap();
}

}  // namespace starcue
