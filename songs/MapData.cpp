#include "songs/MapData.h"

#include <algorithm>

#include "songs/IAllModLoader.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SkeletonRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/PlayOptions.h"
#include "songs/BoxBaseData.h"
#include "songs/GameAccuracyHandler.h"
#include "songs/GameHealthChangeEventHandler.h"
#include "songs/IntroData.h"
#include "songs/MusicController.h"
#include "songs/RunningPlay.h"
#include "songs/TextAnimation.h"
#include "songs/TextScoreBonusEffect.h"

namespace starcue {
namespace {

bool SingsTag(const CharacterBase& singer, const std::string& tag) {
    return singer.tag == tag || std::find(singer.tags.begin(), singer.tags.end(), tag) != singer.tags.end();
}

std::vector<CharacterBase*> SingersFor(const engine::Ref<CharacterBase>& main,
                                       const std::vector<engine::Ref<CharacterBase>>& side, const std::string& tag) {
    std::vector<CharacterBase*> singers;
    if (!tag.empty()) {
        for (const auto& singer : side) {
            if (singer && singer->gameObject()->activeInHierarchy() && SingsTag(*singer, tag)) singers.push_back(singer.get());
        }
    }
    if (singers.empty() && main) singers.push_back(main.get());
    return singers;
}

CharacterBase* FirstOrNone(const std::vector<CharacterBase*>& singers) {
    return singers.empty() ? nullptr : singers.front();
}

// Scale ratio of two singers' selection scales; a zero divisor from a stage file counts as 1.
float SelectionRatio(const CharacterBase& numerator, const CharacterBase& denominator) {
    if (denominator.characterSelectionScale == 0.f) {
        engine::Log::Error("singer " + denominator.gameObject()->name + " has a selection scale of 0; using 1");
        return numerator.characterSelectionScale;
    }
    return numerator.characterSelectionScale / denominator.characterSelectionScale;
}

float Facing(const CharacterBase& a, const CharacterBase& b) {
    return a.isBoyfriendTemplate == b.isBoyfriendTemplate ? 1.f : -1.f;
}

}  // namespace

MapData::MapData() = default;
MapData::~MapData() = default;

void MapData::Start() {
    if (noteMappingData) noteMappingData->listRuntime.clear();
    if (videoPlayer) videoDefaultPosition = videoPlayer->transform()->position();
    listGameAccuracyChangeHandlers.clear();
    for (auto* handler : gameObject()->GetComponentsInChildren<GameAccuracyHandler>(true)) {
        listGameAccuracyChangeHandlers.emplace_back(handler);
    }
    listGameHealthChangeHandlers.clear();
    for (auto* handler : gameObject()->GetComponentsInChildren<GameHealthChangeEventHandler>(true)) {
        listGameHealthChangeHandlers.emplace_back(handler);
    }
}

CharacterBase* MapData::CurrentMyPlayer() const { return singingMyPlayer ? singingMyPlayer.get() : myPlayer.get(); }
CharacterBase* MapData::CurrentOpPlayer() const { return singingOpPlayer ? singingOpPlayer.get() : opPlayer.get(); }
CharacterBase* MapData::CurrentGirlFriendPlayer() const {
    return singingGirlFriendPlayer ? singingGirlFriendPlayer.get() : girlFriendPlayer.get();
}

std::vector<CharacterBase*> MapData::GetMyPlayer(const std::string& tag) const { return SingersFor(myPlayer, myPlayers, tag); }
std::vector<CharacterBase*> MapData::GetOpPlayer(const std::string& tag) const { return SingersFor(opPlayer, opPlayers, tag); }
std::vector<CharacterBase*> MapData::GetGirlFriendPlayer(const std::string& tag) const {
    return SingersFor(girlFriendPlayer, girlFriendPlayers, tag);
}

std::vector<CharacterBase*> MapData::GetPlayer(const std::string& tag) const {
    std::vector<CharacterBase*> singers = GetMyPlayer(tag);
    for (auto* singer : GetOpPlayer(tag)) singers.push_back(singer);
    for (auto* singer : GetGirlFriendPlayer(tag)) singers.push_back(singer);
    if (singers.empty() && myPlayer) singers.push_back(myPlayer.get());
    return singers;
}

std::vector<CharacterBase*> MapData::GetPlayers(const BoxBaseData& note) {
    if (isUseGfSection && note.gfSection && girlFriendPlayer) {
        auto singers = GetGirlFriendPlayer(note.note_tag);
        singingGirlFriendPlayer = FirstOrNone(singers);
        return singers;
    }
    if (note.mustHitSection) {
        auto singers = GetMyPlayer(note.note_tag);
        singingMyPlayer = FirstOrNone(singers);
        return singers;
    }
    auto singers = GetOpPlayer(note.note_tag);
    singingOpPlayer = FirstOrNone(singers);
    return singers;
}

void MapData::ChangeMyPlayerInMap(engine::GameObject* entity) { ChangePlayerInMap(entity, Slot::My, "ChangeMyPlayerInMap "); }
void MapData::ChangeOpPlayerInMap(engine::GameObject* entity) { ChangePlayerInMap(entity, Slot::Op, "ChangeOpPlayerInMap "); }
void MapData::ChangeGirlfriendInMap(engine::GameObject* entity) {
    ChangePlayerInMap(entity, Slot::Girlfriend, "ChangeGirlfriendInMap ");
}

void MapData::ChangePlayerInMap(engine::GameObject* entity, Slot slot, const char* what) {
    if (!entity) return;
    IRunningPlay* play = IRunningPlay::OfScene();
    if (!play) return;
    Logger::Log(what + entity->name);
    CharacterBase* replacement = entity->GetComponent<CharacterBase>();
    if (!replacement) {
        engine::Log::Warning("Doi nhan vat khong thanh cong - kiem tra lai - null");
        return;
    }
    const PlayOptions* options = PlayOptions::Current();
    const bool swapped = options && options->isSwapCharacter;
    engine::Ref<CharacterBase>* target = &girlFriendPlayer;
    if (slot == Slot::My) target = swapped ? &opPlayer : &myPlayer;
    if (slot == Slot::Op) target = swapped ? &myPlayer : &opPlayer;

    // The singer already in place stays shown when it is asked for again.
    if (CharacterBase* old = target->get(); old && old != replacement) {
        old->ResetSpritePosition();
        old->gameObject()->SetActive(false);
    }
    *target = replacement;
    if (MusicController* ticker = play->GetMusicController()) ticker->Add(entity);
    if (slot == Slot::My) singingMyPlayer = replacement;
    if (slot == Slot::Op) singingOpPlayer = replacement;
    if (slot == Slot::Girlfriend) singingGirlFriendPlayer = replacement;
    if (slot != Slot::Girlfriend) play->UpdateHealthBar(true);
}

void MapData::SwapCharacter() {
    if (myPlayer) myPlayer->SetSwapDirection(CharacterSide::Boyfriend);
    for (auto& singer : myPlayers) {
        if (singer) singer->SetSwapDirection(CharacterSide::Boyfriend);
    }
    if (opPlayer) opPlayer->SetSwapDirection(CharacterSide::Opponent);
    for (auto& singer : opPlayers) {
        if (singer) singer->SetSwapDirection(CharacterSide::Opponent);
    }
    std::swap(myPlayer, opPlayer);
    std::swap(myPlayers, opPlayers);
    singingMyPlayer = myPlayer;
    singingOpPlayer = opPlayer;
}

void MapData::SwapCharacter(CharacterBase* a, CharacterBase* b, bool scaleBySelection) {
    if (!a || !b) return;
    a->LoadSpriteRenderer();
    b->LoadSpriteRenderer();
    engine::Transform* ta = a->transform();
    engine::Transform* tb = b->transform();
    const engine::Vector3 aFoot = a->GetFootPosition(), bFoot = b->GetFootPosition();
    const int aOrder = a->GetSortingOrder(), bOrder = b->GetSortingOrder();
    engine::Transform* aParent = ta->parent();
    engine::Transform* bParent = tb->parent();
    const engine::Vector3 aScale = ta->localScale(), bScale = tb->localScale();
    const std::string aName = a->gameObject()->name, bName = b->gameObject()->name;
    const float facing = Facing(*a, *b);

    ta->SetParent(bParent);
    a->SetPosition(bFoot);
    if (scaleBySelection) {
        const float r = SelectionRatio(*a, *b);
        ta->SetLocalScale({r * bScale.x * facing, r * bScale.y, 0.f});
    } else {
        const engine::Vector3 now = ta->localScale();
        ta->SetLocalScale({-now.x, now.y, 0.f});
    }
    a->SetSortingOrder(bOrder);
    a->gameObject()->name = bName;

    tb->SetParent(aParent);
    b->SetPosition(aFoot);
    if (scaleBySelection) {
        const float r = SelectionRatio(*b, *a);
        tb->SetLocalScale({r * aScale.x * -facing, r * aScale.y, 0.f});
    } else {
        const engine::Vector3 now = tb->localScale();
        tb->SetLocalScale({-now.x, now.y, 0.f});
    }
    b->SetSortingOrder(aOrder);
    b->gameObject()->name = aName;
}

void MapData::ReplaceCharacterObject(CharacterBase* old, CharacterBase* replacement) {
    if (!old || !replacement) return;
    engine::Transform* to = old->transform();
    engine::Transform* tr = replacement->transform();
    tr->SetParent(to->parent());
    const float r = SelectionRatio(*replacement, *old);
    const engine::Vector3 oldScale = to->localScale();
    tr->SetLocalScale({r * oldScale.x * Facing(*old, *replacement), r * oldScale.y, 0.f});
    replacement->SetPosition(old);
    replacement->SetSortingOrder(old->GetSortingOrder());
    replacement->gameObject()->name = old->gameObject()->name;
}

void MapData::ChangeCharacterInfo(CharacterBase* inMap, CharacterBase* loaded, CharacterSide side) {
    if (!inMap || !loaded) return;
    engine::Transform* ti = inMap->transform();
    engine::Transform* tl = loaded->transform();
    engine::Transform* foot = inMap->footTranform.get();
    if (foot) foot->SetParent(ti->parent());

    auto* ownRenderer = inMap->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    auto* loadedRenderer = loaded->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (ownRenderer && loadedRenderer) ownRenderer->gameObject()->name = loadedRenderer->gameObject()->name;
    if (inMap->animator && loaded->animator) {
        inMap->animator->runtimeAnimatorController = loaded->animator->runtimeAnimatorController;
    }

    const float r = SelectionRatio(*loaded, *inMap);
    const engine::Vector3 scale = ti->localScale();
    ti->SetLocalScale({r * scale.x * Facing(*inMap, *loaded), r * scale.y, 0.f});

    tl->SetParent(ti->parent());
    tl->SetLocalScale(ti->localScale());
    if (foot) foot->SetParent(ti);

    loaded->SetPosition(inMap);
    ti->SetPosition(tl->position());

    inMap->CopyFieldsFrom(*loaded);
    inMap->SetFootTransform(loaded->footTranform.get());
    inMap->animator = inMap->GetComponent<engine::Animator>();
    inMap->LoadSpriteRenderer();
    inMap->SetSwapDirection(side);
}

bool MapData::IsValidCharacterFormat(CharacterBase* character) {
    if (!character) return false;
    engine::GameObject* object = character->gameObject();
    auto* renderer = object->GetComponentInChildren<engine::SpriteRenderer>(true);
    const bool valid = !object->GetComponentInChildren<engine::SkeletonRig>(true) && renderer &&
                       renderer->transform()->parent() == character->transform();
    if (!valid) Logger::LogError("Character invalid format :: " + object->name);
    return valid;
}

bool MapData::HasVoicePlayer() const {
    return voiceData && ((myPlayer && myPlayer->IsVoiceEnabled()) || (opPlayer && opPlayer->IsVoiceEnabled()));
}

bool MapData::HasBothVoicePlayer() const {
    return voiceData && myPlayer && myPlayer->IsVoiceEnabled() && opPlayer && opPlayer->IsVoiceEnabled();
}

float MapData::CameraWidth() const { return cameraWidth > 0.f ? cameraWidth : GameConfig::CAMERA_DEFAULT_WIDTH; }
float MapData::DataOffsetTime() const { return noteMappingData ? noteMappingData->dataOffsetTime : 0.f; }

void MapData::ResetVideoPlayerPositionToDefault() {
    if (videoPlayer) videoPlayer->transform()->SetPosition(videoDefaultPosition);
}

void MapData::DisableAllInGameTextAnimation() {
    for (auto* text : gameObject()->GetComponentsInChildren<TextAnimation>(false)) text->gameObject()->SetActive(false);
}

bool MapData::IsConvertBfToOpId4_7() const { return noteMappingData && noteMappingData->isConvertBfToOpId4_7; }
bool MapData::IsConvertOpToBfId4_7() const { return noteMappingData && noteMappingData->isConvertOpToBfId4_7; }

bool MapData::ApplyNoteMapping(int noteId, const std::string& tag, bool ownSide, BoxBaseData& note) const {
    if (!noteMappingData) return false;
    const NoteMappingItem* row = noteMappingData->FindMapping(noteId, tag, ownSide);
    if (!row) return false;
    row->ApplyTo(note);
    return true;
}

float MapData::VoiceBpmBefore() const { return voiceBpmDeltaBefore > 0.f ? voiceBpmDeltaBefore : GameConfig::VOICE_BPM_BEFORE; }
float MapData::VoiceBpmAfter() const { return voiceBpmDeltaAfter > 0.f ? voiceBpmDeltaAfter : GameConfig::VOICE_BPM_AFTER; }

void MapData::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("myPlayer", myPlayer);
    r.Field("opPlayer", opPlayer);
    r.Field("girlFriendPlayer", girlFriendPlayer);
    r.Field("myPlayers", myPlayers);
    r.Field("opPlayers", opPlayers);
    r.Field("girlFriendPlayers", girlFriendPlayers);
    r.Field("textScoreBonusEffect", textScoreBonusEffect);
    r.Field("listStartAnimation", listStartAnimation);
    r.Field("listEndAnimation", listEndAnimation);
    r.Field("listLoseAnimation", listLoseAnimation);
    r.Field("listTick", listTick);
    r.Field("tapArea", tapArea);
    r.Field("perfectArea", perfectArea);
    r.Field("shortNote", shortNote);
    r.Field("longNote", longNote);
    r.Field("tapEffect", tapEffect);
    r.Field("backgroundMusicStart", backgroundMusicStart);
    r.Field("backgroundMusicEnd", backgroundMusicEnd);
    r.Field("musicInst", musicInst);
    r.Field("musicVoice", musicVoice);
    r.Field("noteDatas", noteDatas);
    r.Field("voiceData", voiceData);
    r.Field("voiceBpmDeltaBefore", voiceBpmDeltaBefore);
    r.Field("voiceBpmDeltaAfter", voiceBpmDeltaAfter);
    r.Field("voiceBpmMaxTime", voiceBpmMaxTime);
    r.Field("noteMappingData", noteMappingData);
    r.Field("videoPlayer", videoPlayer);
    r.Field("isYoutubeVideoOnly", isYoutubeVideoOnly);
    r.Field("enemyDamage", enemyDamage);
    r.Field("minHPRemainWhenEnemyDamage", minHPRemainWhenEnemyDamage);
    r.Field("hpReduceWhenPressWrong", hpReduceWhenPressWrong);
    r.Field("maxHealth", maxHealth);
    r.Field("isAllowChangeCharacter", isAllowChangeCharacter);
    r.Field("animCustomGameOver", animCustomGameOver);
    r.Field("allModLoader", allModLoader);
    r.Field("healthBarCustom", healthBarCustom);
    r.Field("timeBarCustom", timeBarCustom);
    r.Field("mapDataConfig", mapDataConfig);
    r.Field("mapDataConfigV2", mapDataConfigV2);
    r.Field("food", food);
    r.Field("isShowOpNote", isShowOpNote);
    r.Field("isUseGfSection", isUseGfSection);
    r.Field("videoDefaultPosition", videoDefaultPosition);
    r.Field("cameraWidth", cameraWidth);
    r.Field("listGameAccuracyChangeHandlers", listGameAccuracyChangeHandlers);
    r.Field("listGameHealthChangeHandlers", listGameHealthChangeHandlers);
    r.Field("singingMyPlayer", singingMyPlayer);
    r.Field("singingOpPlayer", singingOpPlayer);
    r.Field("singingGirlFriendPlayer", singingGirlFriendPlayer);
    r.Field("introAsset", introAsset);
    r.Field("youtubeUrl", youtubeUrl);
    r.Field("startYoutubeTime", startYoutubeTime);
    r.Field("endYoutubeTime", endYoutubeTime);
}

}  // namespace starcue
