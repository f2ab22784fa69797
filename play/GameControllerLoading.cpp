// Level loading: the routine that turns the current song into a ready stage (stage, singers,
// music and chart, cosmetics, cameras, pools, difficulty), and its singer and cosmetic steps.
// Every choice of the player that is missing or cannot be had falls back to what the stage
// brings, and the scene's default tap area.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/ServiceLocator.h"
#include "foundation/ObjectLoader.h"
#include "play/BoxBase.h"
#include "play/CosmeticChoices.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/HealthBar.h"
#include "play/ImageAnimate.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"
#include "play/PlayServices.h"
#include "play/TapAreaController.h"
#include "songs/BPMTick.h"
#include "songs/CharacterBase.h"
#include "songs/DataEventHandler.h"
#include "songs/EventHandler.h"
#include "songs/IntroData.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/TestMap.h"
#include "songs/TextScoreBonusEffect.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {

namespace {

constexpr const char* kDefaultMap = "default-map";
constexpr const char* kDefaultSong = "default-song";
constexpr const char* kSongInUseKey = "SONG-InUseCharacter";

IPlayerSelectionStore& Selections() { return ServiceLocator::Instance().GetPlayerSelectionStore(); }

bool CustomMapAllowed() {
    // While this is false, LoadLevelRoutine plays on the song's own stage without looking at the
    // stored choice.
    return GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == GameConfig::ENABLE_ALL ||
           GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == GameConfig::CUSTOM_MAP_ENABLE;
}

bool CustomSongAllowed() {
    // While this is false, a stored song choice is neither used nor deleted.
    return GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == GameConfig::ENABLE_ALL ||
           GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == GameConfig::CUSTOM_SONG_ENABLE;
}

// The song-specific part a stage lends another: clips, charts and the note remapping.
void TakeSongPart(MapData& to, const MapData& from) {
    to.musicInst = from.musicInst;
    to.musicVoice = from.musicVoice;
    to.noteDatas = from.noteDatas;
    to.voiceData = from.voiceData;
    to.noteMappingData = from.noteMappingData;
}

// A template (in no scene) is cloned; an object already in the scene is used in place.
engine::GameObject* InstanceOf(engine::GameObject* object, engine::Transform* parent) {
    if (!object) return nullptr;
    // The parent applies to a clone alone. An object already in the scene comes back where it was,
    // so callers that need it elsewhere set its parent themselves.
    if (object->IsTemplate()) return engine::Instantiate(*object, parent);
    return object;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The length is compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than its tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The entity a finished load holds: the loaded template, or the template of a loaded component.
engine::GameObject* EntityOf(engine::Object* loaded) {
    // A null load passes through both casts and comes out as null, so the callbacks have to test
    // what they are given.
    if (auto* object = dynamic_cast<engine::GameObject*>(loaded)) return object;
    if (auto* component = dynamic_cast<engine::Component*>(loaded)) return component->gameObject();
    return nullptr;
}

// Runs a cosmetic loader of the player's choices to its end: each finished load goes to
// `onLoaded`, every other step is passed on as a wait.
engine::Routine RunChoiceLoader(engine::Routine load, std::function<void(engine::GameObject*)> onLoaded) {
    while (load.MoveNext()) {
        // A finished load is handled within the same step and costs no wait. If the loader
        // delivers several, the callback runs for each of them in turn.
        if (const auto* done = load.Current().As<LoadedObjectResult>()) {
            onLoaded(EntityOf(done->LoadedObject.get()));
            continue;
        }
        co_yield load.TakeCurrent();
    }
}

using ChoiceLoad = engine::Routine (ICosmeticChoices::*)();

// The chosen cosmetic of one kind; nothing without the player's choices.
engine::Routine LoadChosen(ChoiceLoad load, std::function<void(engine::GameObject*)> onLoaded) {
    ICosmeticChoices* choices = ICosmeticChoices::Current();
    // Leaving here changes nothing, so what the stage brought stays in use.
    if (!choices) co_return;
    engine::Routine run = RunChoiceLoader((choices->*load)(), std::move(onLoaded));
    co_await std::move(run);
}

}  // namespace

// Builds the stage step by step over many frames. The song is taken by value because the routine
// outlives the call that started it. isLevelLoaded is false from the start and becomes true in the
// last line, so an early exit leaves it false. The stage may disappear during a wait, which is why
// mapData is tested again after waits before it is used.
engine::Routine GameController::LoadLevelRoutine(Song song) {
    isLevelLoaded = false;
    selectedMapId = CustomMapAllowed() ? Selections().GetMapInUse() : std::string(kDefaultMap);
    engine::GameObject* tMap = nullptr;
    // Holds the song's own stage if another one takes its place, so that its singers can still be
    // moved over. It is a Ref because several waits lie between here and its last use.
    engine::Ref<engine::GameObject> tMapCharacter;
    LevelController* level = LevelController::ins();
    // Read once, so that a change in the level controller during the load does not mix two
    // difficulties.
    const GameDifficulty difficulty = level ? level->gameDifficultMode : GameDifficulty::normal;

    // Without a background no stage is created here, and a stage already held in mapData is used
    // as it is.
    if (background) {
        TestMap* test = TestMap::Instance();
        MapData* testStage = test ? test->TakeStage() : nullptr;
        if (testStage) {
            // A stage handed over by the test map wins over the preloaded one and over the song's
            // own, and needs no wait.
            tMap = testStage->gameObject();
        } else if (level && level->mapPreload && EndsWith(level->mapPreloadId, song.id) && difficulty == GameDifficulty::normal) {
            // The preloaded stage is taken when its id ends with this song's id and the difficulty
            // is normal; any other case goes through StageAssets.
            tMap = engine::Instantiate(*level->mapPreload);
        } else {
            // The assets have to be present before the start animation and the stage are asked for
            // below.
            co_await StageAssets::MakePresent(song);
            if (!song.isIncludeInBuild && !song.StartAnimationTemplateId.empty()) {
                if (engine::GameObject* start = StageAssets::BundleAsset(song.StartAnimationTemplateId)) {
                    // The start animation goes up before the stage is instantiated, so it can
                    // already run while the rest is loading.
                    engine::GameObject* clone = engine::Instantiate(*start, background->transform());
                    startAnimations = {clone};
                    startAnimationsSet = true;
                    PlayStartAnimations();
                }
            }
            engine::GameObject* stageTemplate = StageAssets::Map(song);
            if (!stageTemplate) {
                OnMapDownloadFailed(song);
                co_return;
            }
            tMap = engine::Instantiate(*stageTemplate);
        }
        mapData = tMap ? tMap->GetComponent<MapData>() : nullptr;
        // A stage object without a MapData is handled like a failed download, since nothing after
        // this point can work without the record.
        if (!mapData) {
            engine::Log::Error("the stage of \"" + song.id + "\" has no stage record");
            OnMapDownloadFailed(song);
            co_return;
        }
    }
    if (!mapData) {
        engine::Log::Error("no stage for \"" + song.id + "\": the scene has neither a stage nor a background to put one in");
        OnMapDownloadFailed(song);
        co_return;
    }
    OnMapLoaded(mapData.get());

    // A stage the player chose on the dressing screen, for this play only.
    if (!selectedMapId.empty() && selectedMapId != kDefaultMap && mapData->isAllowChangeCharacter && level) {
        const Song* mapSong = level->GetSong(selectedMapId);
        engine::GameObject* chosen = nullptr;
        if (mapSong) {
            // The pointer leads into the level controller's songs, which may change during the
            // wait below, so the routine goes on with a copy.
            const Song copy = *mapSong;
            co_await StageAssets::MakePresent(copy);
            chosen = StageAssets::Map(copy);
        }
        if (chosen && mapData) {
            // The song's own stage is hidden and not destroyed: its clips and charts are copied
            // below, and its singers are taken over further down.
            tMapCharacter = mapData->gameObject();
            tMapCharacter->SetActive(false);
            const engine::Ref<MapData> own = mapData;
            tMap = engine::Instantiate(*chosen);
            mapData = tMap->GetComponent<MapData>();
            if (mapData && own) {
                // The chosen stage keeps its look and receives this song's music and notes.
                TakeSongPart(*mapData, *own);
                isUseCustomMap = true;
            } else {
                // The chosen stage has no record, so it is thrown away and the song's own stage is
                // shown again. tMapCharacter has to be cleared as well, or the stage in use would
                // be destroyed after the singers are loaded.
                mapData = own;
                engine::Object::Destroy(tMap);
                tMap = own->gameObject();
                tMapCharacter = nullptr;
                if (tMap) tMap->SetActive(true);
            }
        } else {
            // The play goes on with the song's own stage; the player just gets the message.
            IToastService::Show(ITextTranslator::Text("text_3006", "Download failed"));
        }
        // Deleted whether or not the stage could be had, so that the choice holds for one play and
        // a failing one is not tried again next time.
        Selections().DeleteMapInUse();
    }
    if (!mapData) co_return;

    if (background && tMap) {
        engine::Transform* stage = tMap->transform();
        // The local placement is read before the parent changes and written back afterwards, so
        // the stage sits under the background with the values it was built with.
        const engine::Vector3 position = stage->localPosition();
        const engine::Quaternion rotation = stage->localRotation();
        const engine::Vector3 scale = stage->localScale();
        stage->SetParent(background->transform(), false);
        stage->SetLocalPosition(position);
        stage->SetLocalRotation(rotation);
        stage->SetLocalScale(scale);
        tMap->SetActive(true);
    }
    // The scene's default text fills in, so the position and scale below can be taken from it.
    // They are read after the stage has its parent, because the position is a world position, and
    // before LoadComboTextRoutine can put another text in its place, so a chosen text appears
    // where the stage's own would.
    if (!mapData->textScoreBonusEffect) mapData->textScoreBonusEffect = defaultTextScoreBonusEffect;
    if (mapData->textScoreBonusEffect) {
        textEffectPosition = mapData->textScoreBonusEffect->transform()->position();
        textEffectScale = mapData->textScoreBonusEffect->transform()->localScale();
    }
    // Hidden until LoadSingerRoutine has settled who sings each role; otherwise the stage's
    // singers would show first and then be exchanged in view.
    for (CharacterBase* singer : {mapData->myPlayer.get(), mapData->opPlayer.get(), mapData->girlFriendPlayer.get()}) {
        if (singer) singer->gameObject()->SetActive(false);
    }
    ISceneLoading::End();
    co_await LoadCountDownRoutine(mapData.get());

    PlayStartAnimations();
    // With no start animation to play, the step that follows the animations is called directly.
    if (startAnimations.empty()) OnStartAnimationsDone();
    if (mapData && mapData->allModLoader) co_await StageAssets::WaitForModLoader(*mapData);

    // Another song's music on this stage, chosen for this play only.
    Song playedSong = song;
    // From here on `playedSong` is the song that is heard, while `song` still names the level in
    // messages and for the swap.
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    const std::string chosenSong = store.GetString(kSongInUseKey, kDefaultSong);
    if (CustomSongAllowed() && level && level->CanCustomMusicSong() && chosenSong != kDefaultSong) {
        if (const Song* musicSong = level->GetSong(chosenSong)) {
            playedSong = Song::Copy(*musicSong);
            const Song copy = *musicSong;
            co_await StageAssets::MakePresent(copy);
            engine::GameObject* musicStage = StageAssets::Map(copy);
            const MapData* from = musicStage ? musicStage->GetComponent<MapData>() : nullptr;
            // Clips, charts and note mapping are overwritten together, so the notes fit the music.
            // If the other stage cannot be had, the present ones stay in place and the player gets
            // the message.
            if (from && mapData) TakeSongPart(*mapData, *from);
            else IToastService::Show(ITextTranslator::Text("text_3006", "Download failed"));
        }
        // The key goes away even if the song was not found, which limits the choice to one play.
        store.DeleteKey(kSongInUseKey);
    }
    if (!mapData) co_return;

    // The singers are loaded one after another. tMapCharacter is null unless a chosen stage has
    // replaced the song's own, and then offers the singers of that hidden stage.
    co_await LoadPlayerCharacterRoutine(tMapCharacter.get());
    co_await LoadGirlfriendCharacterRoutine(tMapCharacter.get());
    co_await LoadOpponentCharacterRoutine(tMapCharacter.get());
    if (!mapData || !musicController) {
        engine::Log::Error("GameController: no music clock for \"" + song.id + "\"");
        co_return;
    }
    musicController->Init(playedSong, this);
    musicController->LoadMusic(playedSong);
    // Needs the chart that LoadMusic has just provided.
    if (musicController->levelData) ApplyNoteSortingOrder(*musicController->levelData);
    // A missing or zero tempo is replaced, as the next line divides by it. At 120 beats a minute
    // one beat lasts 0.5 seconds, and the focus interval is that times the configured number of
    // beats.
    const int bpm = musicController->bpm > 0 ? musicController->bpm : BPMTick::SAFE_BPM;
    focusSwitchInterval = static_cast<float>(GameConfig::NUM_BPM_CHANGE_FOCUS_CHARACTER) * 60.f / static_cast<float>(bpm);
    // The hidden stage can go now that its singers have been moved or copied; any earlier and they
    // would have gone with it.
    if (tMapCharacter) engine::Object::Destroy(tMapCharacter.get());
    // Swaps the sides after the singers are final, so a chosen singer changes sides too.
    ApplySwapCharacter(song);

    // The theme comes before the touch effect, because the effect is written into the note
    // templates that the theme selects.
    co_await LoadNoteThemeRoutine();
    co_await LoadTouchEffectRoutine();
    AddTick(mapData.get());
    co_await LoadSelectedHealthBarRoutine(mapData.get());
    co_await LoadComboTextRoutine(mapData.get());
    if (!mapData) co_return;

    // The colours and the onDie listener belong to the bar that is finally in use, so both follow
    // the health bar routine, which may have destroyed the scene's own bar.
    LoadCustomCharacterHealthBar(mapData->myPlayer.get(), mapData->opPlayer.get());
    if (healthBar) {
        // The bar may outlive the controller, so the listener holds a Ref and tests it.
        const engine::Ref<GameController> self(this);
        healthBar->onDie.AddListener([self] {
            if (self) self->PreGameOver();
        });
    }
    ApplyCustomTimeBar();
    if (Vyn::EventHandler* hooks = Vyn::EventHandler::ins()) {
        hooks->playController = this;
        // The stage's own component is preferred, then one among its children, then the handler
        // already registered.
        DataEventHandler* handler = mapData->GetComponent<DataEventHandler>();
        if (!handler) handler = mapData->gameObject()->GetComponentInChildren<DataEventHandler>(true);
        if (!handler) handler = DataEventHandler::ins();
        if (handler) {
            // Registering the handler makes DisableTouchAndMissEvents, which asks for the
            // registered one, work on the events of this stage.
            DataEventHandler::SetIns(handler);
            handler->musicClock = musicController.get();
            hooks->AppendNoteEventListener(handler->listNoteEvents);
        }
    }
    // Started beside this routine and not awaited, so slow videos do not hold up the start.
    StartCoroutine(PreloadMapVideosRoutine());
    FitCamerasToScreen();
    CalculateDistanceMoving();
    resetSpeed();
    // Comes after the theme, touch effect and combo text routines, when the note templates and
    // texts have been settled.
    PrewarmPools();
    if (level) {
        // Dropped after the load, so the preloaded stage serves this play and is not kept for the
        // next.
        level->mapPreload = nullptr;
        level->mapPreloadId.clear();
    }
    // The difficulty's figures, the maximum health among them, are set before the bar is reset for
    // the stage.
    ApplyDifficultyConfig(static_cast<int>(difficulty));
    if (healthBar) healthBar->Reset(mapData.get());
    if (gameUI) gameUI->UpdateScoreInfo();
    OnLevelLoaded();
    if (mapData->animCustomGameOver && background) {
        // Moved beside the background and no longer under it, so what is done to the background's
        // object does not carry over to it. The `true` keeps its place in the world.
        mapData->animCustomGameOver->transform()->SetParent(background->transform()->parent(), true);
    }
    isLevelLoaded = true;
}

void GameController::ApplySwapCharacter(const Song& /*song*/) {
    LevelController* level = LevelController::ins();
    if (level && level->isSwapCharacter) {
        // Exchanges the singers as they stand at this moment, so this has to be called after all
        // three singer routines.
        if (mapData) mapData->SwapCharacter();
    } else if (level) {
        level->isSwapCharacter = false;
    }
}

// The order is worked out for the speed at the start of the song, using the notes of the chart
// just loaded.
void GameController::ApplyNoteSortingOrder(LevelData& levelData) { levelData.CalculateOffsetSortingOrderForEachNote(GetStartSpeed()); }

// --- the countdown asset ---------------------------------------------------------------------

engine::Routine GameController::LoadCountDownRoutine(MapData* map) {
    // Without a chosen countdown the stage keeps its own, and the routine still takes one frame.
    if (GameConfig::COUNT_DOWN_START_GAME_ENABLE < 1 || !Selections().IsCountDownChanged()) {
        co_yield engine::WaitForNextFrame{};
        co_return;
    }
    // A second call does nothing, so a countdown is loaded once per controller.
    if (isCountDownLoaded) co_return;
    const engine::Ref<MapData> stage(map);
    std::function<void(engine::GameObject*)> take = [stage](engine::GameObject* loaded) {
        if (!stage || !loaded) return;
        // A loaded object without IntroData is ignored, and the stage keeps the countdown it came
        // with.
        if (auto* intro = loaded->GetComponent<IntroData>()) stage->introAsset = intro;
    };
    engine::Routine load = LoadChosen(&ICosmeticChoices::LoadCountDown, std::move(take));
    co_await std::move(load);
    // Set even if the loader delivered nothing, so a failed choice is not tried again by this
    // controller.
    isCountDownLoaded = true;
    co_yield engine::WaitForNextFrame{};
}

// --- singers ---------------------------------------------------------------------------------

namespace {

// Both pointers lead into a MapData and are good for as long as that stage exists; do not keep
// them across a wait.
struct RoleSlots {
    engine::Ref<CharacterBase>* singer;
    std::vector<engine::Ref<CharacterBase>>* list;
};

RoleSlots SlotsOf(MapData& map, CharacterRole role) {
    switch (role) {
        case CharacterRole::Opponent: return {&map.opPlayer, &map.opPlayers};
        case CharacterRole::Girlfriend: return {&map.girlFriendPlayer, &map.girlFriendPlayers};
        // An unknown role is treated as the player's own singer, here and in IsChanged, so the two
        // agree on whose choice counts.
        case CharacterRole::Boyfriend:
        default: return {&map.myPlayer, &map.myPlayers};
    }
}

bool IsChanged(CharacterRole role) {
    IPlayerSelectionStore& store = Selections();
    switch (role) {
        case CharacterRole::Opponent: return store.IsOpponentChanged();
        case CharacterRole::Girlfriend: return store.IsGirlfriendChanged();
        case CharacterRole::Boyfriend:
        default: return store.IsCharacterChanged();
    }
}

void AddOnce(std::vector<engine::Ref<CharacterBase>>& list, CharacterBase* singer) {
    // A singer already listed is left alone, since a second entry would make loops over the list
    // handle it twice.
    if (std::none_of(list.begin(), list.end(), [singer](const auto& ref) { return ref.get() == singer; })) list.emplace_back(singer);
}

void RemoveFrom(std::vector<engine::Ref<CharacterBase>>& list, CharacterBase* singer) {
    std::erase_if(list, [singer](const auto& ref) { return ref.get() == singer; });
}

// Puts `replacement` in the place of the stage's singer of the role.
void Replace(MapData& map, CharacterRole role, CharacterBase* replacement, bool fromSongStage) {
    RoleSlots slots = SlotsOf(map, role);
    CharacterBase* stageSinger = slots.singer->get();
    if (!stageSinger || !replacement) return;
    // When both singers have a valid format, the stage's singer object stays and takes over the
    // replacement's data. The slot and the list then need no change, and the replacement object is
    // destroyed.
    if (MapData::IsValidCharacterFormat(stageSinger) && MapData::IsValidCharacterFormat(replacement)) {
        map.ChangeCharacterInfo(stageSinger, replacement, role);
        engine::Object::DestroyImmediate(replacement->gameObject());
        return;
    }
    // Otherwise the objects themselves are exchanged. The old singer leaves the list before it is
    // destroyed, so no dead entry stays behind, and slot and list receive the new one at the end.
    RemoveFrom(*slots.list, stageSinger);
    if (fromSongStage) map.SwapCharacter(replacement, stageSinger, true);
    else map.ReplaceCharacterObject(stageSinger, replacement);
    engine::Object::DestroyImmediate(stageSinger->gameObject());
    *slots.singer = replacement;
    AddOnce(*slots.list, replacement);
}

}  // namespace

static engine::Routine LoadSingerRoutine(engine::Ref<MapData> map, CharacterRole role, engine::Ref<engine::GameObject> songStage,
                                         engine::Component* host) {
    // Settles one role in one of two ways: without a usable choice the song's own singer or the
    // stage's is shown, with one the chosen singer is loaded and put in place. Map and song stage
    // are Refs held by value, because either may be destroyed while the singer loads.
    if (!map) co_return;
    // A stage without a girlfriend gets none, even if the player has chosen one.
    if (role == CharacterRole::Girlfriend && !map->girlFriendPlayer) co_return;
    if (!IsChanged(role) || !map->isAllowChangeCharacter) {
        // songStage is set when a chosen stage has replaced the song's own. The song's singer then
        // moves over to the chosen stage; otherwise the stage's own singer is simply shown.
        MapData* own = songStage ? songStage->GetComponent<MapData>() : nullptr;
        if (own) {
            CharacterBase* theirs = SlotsOf(*own, role).singer->get();
            const bool bothHaveIt = role != CharacterRole::Girlfriend || (theirs && map->girlFriendPlayer);
            if (theirs && bothHaveIt) Replace(*map, role, theirs, true);
        }
        if (CharacterBase* singer = SlotsOf(*map, role).singer->get()) singer->gameObject()->SetActive(true);
        co_return;
    }
    // Hidden while the chosen singer loads. The end of the routine shows whoever then holds the
    // slot, which is the stage's own singer again if the load brought nothing.
    if (CharacterBase* singer = SlotsOf(*map, role).singer->get()) singer->gameObject()->SetActive(false);
    if (ICosmeticChoices* choices = ICosmeticChoices::Current()) {
        // Named first: g++ 12 destroys a closure made inside a co_await expression twice.
        std::function<void(engine::GameObject*)> place = [map, role](engine::GameObject* loaded) {
            if (!map || !loaded) return;
            engine::GameObject* clone = engine::Instantiate(*loaded);
            CharacterBase* singer = clone->GetComponent<CharacterBase>();
            if (!singer) {
                engine::Log::Error("the chosen singer \"" + loaded->name + "\" has no character");
                // The clone is of no use without a character and would otherwise stay in the
                // scene; the stage's singer keeps the role.
                engine::Object::DestroyImmediate(clone);
                return;
            }
            // Looked up again: the provider may have gone while the singer loaded.
            if (ICosmeticChoices* current = ICosmeticChoices::Current()) current->AttachChoice(role, *singer);
            // The choice is attached before this call because Replace may copy the clone's data
            // into the stage's singer and destroy the clone, which must not be touched afterwards.
            Replace(*map, role, singer, false);
            // The opponent's choice is removed once it has been placed, so it holds for one play.
            // The other two roles keep theirs.
            if (role == CharacterRole::Opponent) engine::KeyValueStore::Default().DeleteKey("OP-InUseCharacter");
        };
        engine::Routine load = RunChoiceLoader(choices->LoadCharacter(role, host), std::move(place));
        co_await std::move(load);
    }
    if (map) {
        if (CharacterBase* singer = SlotsOf(*map, role).singer->get()) singer->gameObject()->SetActive(true);
    }
}

// The stage is handed over as a Ref when the routine is created, so the singer goes to the stage
// held in mapData at that moment.
engine::Routine GameController::LoadPlayerCharacterRoutine(engine::GameObject* mapCharacter) {
    return LoadSingerRoutine(mapData, CharacterRole::Boyfriend, mapCharacter, this);
}

engine::Routine GameController::LoadGirlfriendCharacterRoutine(engine::GameObject* mapCharacter) {
    return LoadSingerRoutine(mapData, CharacterRole::Girlfriend, mapCharacter, this);
}

engine::Routine GameController::LoadOpponentCharacterRoutine(engine::GameObject* mapCharacter) {
    return LoadSingerRoutine(mapData, CharacterRole::Opponent, mapCharacter, this);
}

// --- note theme and tap areas ----------------------------------------------------------------

engine::Routine GameController::LoadNoteThemeRoutine() {
    if (!mapData) co_return;
    const std::string inUseNote = Selections().GetNoteInUse();
    std::optional<NoteThemeTemplates> theme;
    // An empty id and "default-note" both mean the stage's own notes, and no theme is loaded for
    // them.
    const bool chosen = !inUseNote.empty() && inUseNote != "default-note";
    if (ICosmeticChoices* choices = chosen ? ICosmeticChoices::Current() : nullptr) {
        engine::Routine load = choices->LoadNoteTheme();
        while (load.MoveNext()) {
            if (const auto* loaded = load.Current().As<NoteThemeTemplates>()) theme = *loaded;  // the last one counts
            else co_yield load.TakeCurrent();
        }
        // The last wait of this routine is behind us. The helpers below use mapData without
        // testing it, so a new wait further down would need a new test after it.
        if (!mapData) co_return;
    }
    if (chosen) {
        if (!theme) engine::Log::Error("note theme \"" + inUseNote + "\" is not in the packaged notes folder; the stage's own notes are used");
    }

    // `first` becomes the tap area that is used; `secondSource` is what a second tap area is
    // cloned from, if the play has one.
    engine::GameObject* first = nullptr;
    engine::GameObject* secondSource = nullptr;
    // Used for an area that already exists: it moves under the controller and gets a local
    // position. cloneAt below makes a new object and sets a world position.
    auto placeFirst = [this](engine::GameObject* area) {
        area->transform()->SetParent(transform(), false);
        area->transform()->SetLocalScale({1.f, 1.f, 1.f});
        area->transform()->SetLocalPosition({0.f, tapAreaPositionY, 0.f});
    };
    auto cloneAt = [this](engine::GameObject* source, float y) {
        engine::GameObject* clone = engine::Instantiate(*source, transform());
        clone->transform()->SetPosition({0.f, y, 0.f});
        clone->transform()->SetRotation(engine::Quaternion());
        return clone;
    };
    auto applyStageDefaults = [this] {
        // The order counts: the perfect area falls back to the tap area, which may itself have
        // just been filled with the scene's default. Note templates the stage does not bring are
        // left as they were.
        if (!mapData->tapArea) mapData->tapArea = gDefaultTapArea;
        if (!mapData->perfectArea) mapData->perfectArea = mapData->tapArea;
        if (mapData->shortNote) boxSquareTemplate = mapData->shortNote;
        if (mapData->longNote) boxSquareLongTemplate = mapData->longNote;
    };

    if (chosen && theme) {
        if (!mapData->tapArea) {
            // A theme without its own tap area: the scene's default one.
            engine::GameObject* source = theme->tapArea ? theme->tapArea.get() : gDefaultTapArea.get();
            if (source) first = cloneAt(source, tapAreaPositionY);
        } else {
            first = InstanceOf(mapData->tapArea.get(), transform());
            const TapAreaController* oldController = first ? first->GetComponent<TapAreaController>() : nullptr;
            // The theme's area replaces the stage's when the old one has a controller that can
            // tell its layer sprites apart. Children that are not layer sprites are the stage's
            // own additions and move over to the new area.
            if (oldController && theme->tapArea) {
                engine::GameObject* replacement = engine::Instantiate(*theme->tapArea, transform());
                // Collected first and moved afterwards, because changing a child's parent inside
                // the loop would shift the indexes and skip children.
                std::vector<engine::Transform*> keep;
                for (int i = 0; i < first->transform()->childCount(); ++i) {
                    engine::Transform* child = first->transform()->GetChild(i);
                    if (!oldController->IsLayerSprite(child)) keep.push_back(child);
                }
                for (engine::Transform* child : keep) child->SetParent(replacement->transform(), true);
                // Destroyed after the kept children have left, or they would be destroyed with it.
                engine::Object::DestroyImmediate(first);
                first = replacement;
            }
        }
        if (!mapData->tapArea) mapData->tapArea = theme->tapArea ? theme->tapArea : gDefaultTapArea;
        mapData->perfectArea = mapData->tapArea;
        // Written to the controller and to the stage, so both name the same template. A theme that
        // lacks one kind of note leaves the present template of that kind.
        if (theme->shortNote) boxSquareTemplate = mapData->shortNote = theme->shortNote;
        if (theme->longNote) boxSquareLongTemplate = mapData->longNote = theme->longNote;
        if (first) placeFirst(first);
        // The second area is cloned from the finished first one, so it has the theme's look and
        // the moved children too.
        secondSource = first;
    } else {
        applyStageDefaults();
        engine::GameObject* source = mapData->tapArea.get();
        // A missing theme, or no theme and a tap area that is a template: a new tap area.
        if (source && !source->IsTemplate() && !chosen) {
            // A tap area standing in the scene is used itself and not copied, which avoids two
            // areas on top of each other.
            first = source;
            placeFirst(first);
        } else if (source) {
            first = cloneAt(source, tapAreaPositionY);
        }
        if (HasSecondTapArea() && mapData->perfectArea) {
            engine::GameObject* perfect = mapData->perfectArea.get();
            // A separate perfect area in the scene becomes the second tap area itself. A template,
            // or the very object used as the tap area, has to be cloned, because it cannot stand
            // in both places.
            if (!perfect->IsTemplate() && perfect != mapData->tapArea.get()) {
                perfect->transform()->SetParent(transform(), false);
                perfect->transform()->SetLocalScale({1.f, 1.f, 1.f});
                perfect->transform()->SetPosition({0.f, perfectLinePositionY, 0.f});
                tTapArea2 = perfect->transform();
            } else {
                secondSource = perfect;
            }
        }
    }
    if (!first) {
        engine::Log::Error("GameController: no tap area (neither the stage's nor the scene's default)");
        co_return;
    }
    tTapArea = first->transform();
    // Skipped if the stage's own perfect area has already taken this role above.
    if (HasSecondTapArea() && !tTapArea2 && secondSource) tTapArea2 = cloneAt(secondSource, perfectLinePositionY)->transform();

    // Lane colours of the theme, white when never stored; each sprite keeps its alpha.
    std::vector<engine::Color> colours;
    // One stored colour per lane, under the theme id and the lane number: a theme "neon" is read
    // from neon_0 to neon_3.
    for (int lane = 0; lane < 4; ++lane) colours.push_back(PrefsStore::GetNoteColor(inUseNote + "_" + std::to_string(lane)));
    // Set on the templates, ahead of PrewarmPools in the load, so that notes made from them carry
    // the colours.
    for (engine::GameObject* templateObject : {boxSquareTemplate.get(), boxSquareLongTemplate.get()}) {
        if (!templateObject) continue;
        if (auto* box = templateObject->GetComponent<BoxBase>()) box->customColors = colours;
    }
    for (engine::Transform* area : {tTapArea.get(), tTapArea2.get()}) {
        const auto* controller = area ? area->GetComponent<TapAreaController>() : nullptr;
        if (!controller) continue;
        // Limited by both the four colours and the sprites present, so an area with fewer lanes is
        // not read past its end.
        for (size_t lane = 0; lane < 4 && lane < controller->sNotesLayer1.size(); ++lane) {
            engine::SpriteRenderer* sprite = controller->sNotesLayer1[lane].get();
            if (!sprite) continue;
            const float alpha = sprite->color.a;
            sprite->color = colours[lane];
            sprite->color.a = alpha;
        }
    }

    // The same closing steps for both areas: visibility, the list of effects, the controller and
    // the link to the music. A missing second area returns at once and leaves its list as it was.
    auto finish = [this](engine::Transform* area, std::vector<engine::Ref<ImageAnimate>>& effects,
                         engine::Ref<TapAreaController>& controller) {
        if (!area) return;
        // An area loaded before the game starts stays hidden until then. The search for effects
        // below passes `true` because the area may just have been made inactive.
        area->gameObject()->SetActive(isGameStarted);
        effects.clear();
        for (ImageAnimate* effect : area->gameObject()->GetComponentsInChildren<ImageAnimate>(true)) effects.emplace_back(effect);
        TapAreaController* tap = area->GetComponent<TapAreaController>();
        // A controller without an animator is treated as none, so later code can use the animator
        // wherever the controller is set.
        controller = tap && tap->animator ? tap : nullptr;
        if (musicController) musicController->Add(area->gameObject());
    };
    finish(tTapArea.get(), listTouchEffect, tapAreaController);
    finish(tTapArea2.get(), listNoteTargetEffect, tapAreaController2);
    // Taken after the last placement above. These are copies, so moving an area later does not
    // change them.
    tTapAreaPosition = tTapArea->position();
    if (tTapArea2) tTapArea2Position = tTapArea2->position();
    SetTapAreaTransparent();
    ResetTapAreaLayer();
    UseTapAreaAsPerfectArea();
}

// --- touch effect, health bar, combo text ----------------------------------------------------

engine::Routine GameController::LoadTouchEffectRoutine() {
    if (GameConfig::CUSTOM_TOUCH_EFFECT_ENABLE < 1 || !Selections().IsTouchEffectChanged()) {
        co_yield engine::WaitForNextFrame{};
        co_return;
    }
    const engine::Ref<GameController> self(this);
    std::function<void(engine::GameObject*)> take = [self](engine::GameObject* loaded) {
        // Both the controller and its stage may be gone by the time the effect arrives.
        if (!self || !loaded || !self->mapData) return;
        // The effect goes into the stage and into both note templates, so LoadNoteThemeRoutine has
        // to come first: it may exchange those templates, and the effect would be lost with the
        // old ones.
        self->mapData->tapEffect = loaded;
        for (engine::GameObject* templateObject : {self->boxSquareTemplate.get(), self->boxSquareLongTemplate.get()}) {
            if (!templateObject) continue;
            if (auto* box = templateObject->GetComponent<BoxBase>()) box->touchEffTemplate = loaded;
        }
    };
    engine::Routine load = LoadChosen(&ICosmeticChoices::LoadTouchEffect, std::move(take));
    co_await std::move(load);
}

engine::Routine GameController::LoadComboTextRoutine(MapData* map) {
    if (GameConfig::CUSTOM_COMBO_TEXT_ENABLE < 1 || !Selections().IsComboTextChanged()) {
        co_yield engine::WaitForNextFrame{};
        co_return;
    }
    const engine::Ref<MapData> stage(map);
    std::function<void(engine::GameObject*)> take = [stage](engine::GameObject* loaded) {
        if (!stage || !loaded) return;
        // Replaces the template alone. The position and scale taken from the stage's own text in
        // LoadLevelRoutine remain in force.
        if (auto* text = loaded->GetComponent<TextScoreBonusEffect>()) stage->textScoreBonusEffect = text;
    };
    engine::Routine load = LoadChosen(&ICosmeticChoices::LoadComboText, std::move(take));
    co_await std::move(load);
}

engine::Routine GameController::LoadSelectedHealthBarRoutine(MapData* map) {
    const engine::Ref<MapData> stage(map);
    // A chosen bar just overwrites the stage's entry, so the code below handles a bar from the
    // player and one from the stage in the same way. With neither, the scene's bar stays.
    if (GameConfig::CUSTOM_HEALTH_BAR_ENABLE >= 1 && Selections().IsHealthBarChanged()) {
        std::function<void(engine::GameObject*)> take = [stage](engine::GameObject* loaded) {
            if (stage && loaded) stage->healthBarCustom = loaded;
        };
        engine::Routine load = LoadChosen(&ICosmeticChoices::LoadHealthBar, std::move(take));
        co_await std::move(load);
    }
    if (!stage || !stage->healthBarCustom || !healthBar) co_return;
    HealthBar* old = healthBar.get();
    // A template is cloned beside the old bar. One already in the scene comes back as it is, and
    // the SetParent below brings it to the same parent.
    engine::GameObject* custom = InstanceOf(stage->healthBarCustom.get(), old->transform()->parent());
    HealthBar* bar = custom ? custom->GetComponent<HealthBar>() : nullptr;
    // The old bar has not been touched yet, so it simply stays in use.
    if (!bar) {
        engine::Log::Error("the stage's health bar \"" + stage->healthBarCustom->name + "\" has no health bar");
        co_return;
    }
    custom->transform()->SetParent(old->transform()->parent(), false);
    custom->SetActive(true);
    engine::RectTransform* from = old->gameObject()->rectTransform();
    // Anchors, scale and position are taken from the old bar, so a custom bar appears in the same
    // place whatever its own layout says. This needs a RectTransform on both.
    if (engine::RectTransform* to = custom->rectTransform(); to && from) {
        to->anchorMax = from->anchorMax;
        to->anchorMin = from->anchorMin;
        to->SetLocalScale(from->localScale());
        to->anchoredPosition = from->anchoredPosition;
    }
    // Keeps the old bar's place among its siblings, and with it what lies in front of and behind
    // it.
    custom->transform()->SetSiblingIndex(old->transform()->GetSiblingIndex());
    custom->SetActive(isGameStarted);
    // The old bar's state is copied while it still exists; it is destroyed further down, after its
    // last use.
    bar->Copy(*old);
    engine::GameObject* oldObject = old->gameObject();
    if (gameUI) {
        // The list of pieces for the start of the game still names the old bar. Its entry is
        // exchanged, or it would point at a destroyed object and the new bar, hidden until the
        // start, would not be reached through the list.
        for (auto& piece : gameUI->listStartGame) {
            if (piece && piece->GetComponent<HealthBar>()) {
                piece = custom;
                break;
            }
        }
    }
    engine::Object::DestroyImmediate(oldObject);
    healthBar = bar;
    if (musicController) {
        // The new bar has icons of its own, which have to be made known to the music controller
        // separately.
        if (bar->myIcon) musicController->Add(bar->myIcon->gameObject());
        if (bar->opIcon) musicController->Add(bar->opIcon->gameObject());
    }
}

// --- online videos ---------------------------------------------------------------------------

engine::Routine GameController::PreloadMapVideosRoutine() {
    // Without a network there is nothing to load ahead.
    if (engine::Network::reachability() == engine::NetworkReachability::NotReachable || !mapData) co_return;
    // Tells whether an object belongs to the start, end or lose animations. Those are left out of
    // the preload, because activating them here would interfere with their own time of showing.
    const auto listed = [this](engine::GameObject* object) {
        auto in = [object](const std::vector<engine::Ref<engine::GameObject>>& list) {
            return std::any_of(list.begin(), list.end(), [object](const auto& ref) { return ref.get() == object; });
        };
        return in(startAnimations) || (mapData && (in(mapData->listEndAnimation) || in(mapData->listLoseAnimation)));
    };
    // Kept as Refs because the loop waits between players, and the stage may lose some of them or
    // go away itself in the meantime.
    std::vector<engine::Ref<YoutubeVideoPlayer>> players;
    for (YoutubeVideoPlayer* player : mapData->gameObject()->GetComponentsInChildren<YoutubeVideoPlayer>(true)) players.emplace_back(player);
    for (const auto& player : players) {
        if (!player || !mapData) continue;
        engine::GameObject* object = player->gameObject();
        const bool own = mapData->videoPlayer && mapData->videoPlayer->gameObject() == object;
        if (listed(object) || own || player->isPlayed) continue;
        // The object is made active for the preload and, just below, scaled to nothing so that it
        // is not seen. Its real scale is kept for the end.
        object->SetActive(true);
        const engine::Vector3 scale = object->transform()->localScale();
        object->transform()->SetLocalScale({});
        player->Preload();
        // A destroyed player also ends the wait, otherwise the routine would hang on it. The
        // players are handled one at a time, so the next starts when this one is ready.
        engine::WaitUntil ready([player] { return !player || (player->isYoutubeReadyToStart && player->isVideoPlayerSeekComplete); });
        co_await std::move(ready);  // named: g++ 12 destroys closures made inside a co_await twice
        if (!player) continue;
        // Goes back to inactive unless the video was started during the wait, in which case it has
        // to stay visible.
        object->SetActive(player->isPlayed);
        object->transform()->SetLocalScale(scale);
    }
}

}  // namespace starcue
