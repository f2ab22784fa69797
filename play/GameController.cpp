// The play controller's life cycle and data: waking, the start step, initGame, tuning read at
// start, the play record, the full-combo rating and the teardown.
#include "play/GameController.h"

#include <string>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/Logger.h"
#include "foundation/PlayerSettings.h"
#include "engine/render/Camera.h"
#include "play/BoxBase.h"
#include "play/GameUI.h"
#include "play/HealthBar.h"
#include "play/ImageAnimate.h"
#include "play/TapAreaController.h"
#include "songs/TextScoreBonusEffect.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"
#include "play/PlayResultRecord.h"
#include "play/TutorialController.h"
#include "songs/AudioManager2.h"
#include "songs/BluetoothAudioProbe.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/MusicTimeBar.h"

namespace starcue {

// Looks the controller up through GameStatic on each call; the result is null when there is no
// GameStatic instance or it holds no controller, so callers have to test it.
GameController* GameController::Held() {
    const GameStatic* holder = GameStatic::ins();
    return holder ? holder->gameController.get() : nullptr;
}

GameController::GameController() = default;
GameController::~GameController() = default;

// --- pool table ----------------------------------------------------------------------------------

ObjectCache* GameController::PoolTable::Find(const std::string& key) const {
    // Linear search by exact key; null means that no pool has been made for it yet.
    for (const auto& [name, pool] : list) {
        if (name == key) return pool.get();
    }
    return nullptr;
}

// The callback is used only when the pool is created. For a key that already has a pool it is
// dropped, so the first caller decides what happens to new objects.
ObjectCache& GameController::PoolTable::GetOrAdd(const std::string& key, ObjectCache::CreatedCallback onCreated) {
    if (ObjectCache* found = Find(key)) return *found;
    // The pool lives on the heap behind its pointer, so references handed out earlier stay valid
    // when the list grows.
    list.emplace_back(key, std::make_unique<ObjectCache>(std::move(onCreated)));
    return *list.back().second;
}

// --- life cycle ----------------------------------------------------------------------------------

void GameController::Awake() {
    SceneController::Awake();
    IRunningPlay::SetLatest(this);
    if (const LevelController* level = LevelController::ins()) {
        Logger::Log("Time loaded scene game : " +
                    std::to_string(engine::Time::realtimeSinceStartup() - static_cast<double>(level->timeStartLoadGame)));
    }
}

// Starts the play in a fixed order: old stage assets go first, then initGame creates the record
// and starts the level load, and only then are the score display, music stop, progression event
// and listeners handled.
void GameController::Start() {
    SceneController::Start();
    // Has to come before initGame, whose load routine brings in the assets for this play.
    StageAssets::UnloadAll();
    // Auto play shifts the bottom line to local y -2.85. The cached bottomLinePosition is a world
    // position, so it is read after the move; reading it earlier would keep the old height.
    if (GameConfig::AUTO_PLAY && bottom1Transform) {
        engine::Vector3 p = bottom1Transform->localPosition();
        p.y = -2.85f;
        bottom1Transform->SetLocalPosition(p);
        bottomLinePosition = bottom1Transform->position();
    }
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    // Without a song the method ends here: no record or level load is started, the background
    // music keeps playing and neither listener is registered.
    if (!song) {
        engine::Log::Warning("GameController: no game state or no current song; there is nothing to play");
        return;
    }
    initGame(*song, "", 0);
    if (gameUI) gameUI->UpdateScoreInfo();
    AudioManager2::Instance()->StopBGM();
    SendProgressionStartEvent();

    // Both callbacks hold this reference and test it before calling in, rather than capturing a
    // bare this.
    const engine::Ref<GameController> self(this);
    if (IBannerArea* banner = ServicePort<IBannerArea>::Get()) {
        bannerListener = banner->Subscribe([self] {
            if (self) self->OnBannerSizeChanged();
        });
    }
    audioOutputListener = engine::AudioSettings::OnAudioConfigurationChanged().AddListener([self](bool changed) {
        if (self) self->OnAudioOutputChanged(changed);
    });
}

// Undoes what Start and the play set up. A listener id of zero or more means registered; each is
// set to -1 after removal, so running this again would not remove it twice.
void GameController::OnDestroy() {
    engine::Tween::Kill(this);
    if (musicController) musicController->Dispose();
    if (bannerListener >= 0) {
        // The provider is fetched again because it may have gone since Start; the id is cleared
        // either way.
        if (IBannerArea* banner = ServicePort<IBannerArea>::Get()) banner->Unsubscribe(bannerListener);
        bannerListener = -1;
    }
    if (audioOutputListener >= 0) {
        engine::AudioSettings::OnAudioConfigurationChanged().RemoveListener(audioOutputListener);
        audioOutputListener = -1;
    }
    StopAutoPlay();
    UnbindLaneKeys();
}

// Sets up one play of the song. The level load runs as a coroutine, so the level need not be ready
// when this returns.
void GameController::initGame(const Song& song, const std::string& /*text*/, int /*value*/) {
    const LevelController* level = LevelController::ins();
    // Falls back to normal difficulty when there is no LevelController.
    const GameDifficulty difficulty = level ? level->gameDifficultMode : GameDifficulty::normal;
    SetPlayResultRecord(CreatePlayResultRecord(song.id, song.week, song.weekId, difficulty));
    songID = song.id;
    isSongDataSwap = song.isDataSwap;
    GetPoolEntity("", false);
    GetPoolEntity("", true);
    // Box speed, tap area position and note delay are set before the load routine starts, so it
    // can rely on them from its first step.
    LoadConfig();
    StartCoroutine(LoadLevelRoutine(song));
    // The tutorial controller is added only for the tutorial song in story mode; the same song in
    // another mode plays without it.
    if (song.id == Song::TutorialId && level && level->gameMode == GameMode::StoryMode) {
        gameObject()->AddComponent<TutorialController>();
    }
}

void GameController::LoadConfig() {
    LoadTapAreaPositionConfig();
    baseBoxSpeed = GameConfig::DEFAULT_BOX_SPEED;
    LoadNoteTimeDelayConfig();
}

// Picks the note delay for the current audio output. Bluetooth is probed only when latency
// adjustment is 1 or more, and its own delay is used only if such an output is connected; all
// other cases share one lookup.
void GameController::LoadNoteTimeDelayConfig() {
    std::string output;
    if (GameConfig::ADJUST_LATENCY_ENABLE >= 1) {
        const bool bluetooth = BluetoothAudioProbe::IsBluetoothOutputConnected();
        Logger::Log(std::string("isConnectedBluetooth : ") + (bluetooth ? "True" : "False"));
        if (bluetooth) output = PlayerSettings::BLUETOOTH_OUTPUT;
    }
    noteTimeDelay = PlayerSettings::GetTimeNoteDelay(output);
}

// Fills in only the song's identity and the difficulty; the remaining fields keep the record's
// defaults.
std::shared_ptr<PlayResultRecord> GameController::CreatePlayResultRecord(const std::string& songId, int week,
                                                                         const std::string& weekId, GameDifficulty difficulty) {
    auto record = std::make_shared<PlayResultRecord>();
    record->songId = songId;
    record->week = week;
    record->weekId = weekId;
    record->difficulty = difficulty;
    return record;
}

// Rates the play by its worst judgement, so the tests run from worst to best and their order
// matters. With 200 perfects, 10 misses give "Clear", 3 misses give "SDCB", a single cool or bad
// without misses gives "FC", and a single good gives "GFC". "?" means nothing has been counted
// yet.
std::string GameController::GetRatingFC() const {
    if (missCount >= 10) return "Clear";
    if (missCount > 0) return "SDCB";
    if (coolCount > 0 || badCount > 0) return "FC";
    if (goodCount > 0) return "GFC";
    if (perfectCount > 0) return "SFC";
    return "?";
}

// Does nothing when the stage has no health bar.
void GameController::UpdateHealthBar(bool isAnimate) {
    if (healthBar) healthBar->UpdateBar(isAnimate);
}

float GameController::GetHealthShare() const {
    // A missing bar or a maximum of zero or less counts as no health, which also avoids dividing
    // by zero. Otherwise 50 of 200 gives 0.25.
    if (!healthBar || healthBar->MAX_HEALTH <= 0.f) return 0.f;
    return healthBar->currentHealth / healthBar->MAX_HEALTH;
}

// Registers the stage references and settings under string names, base class first. Values worked
// out at run time, such as songID, noteTimeDelay and the listener ids, are left out because Start
// and initGame set them.
void GameController::Reflect(engine::Reflector& r) {
    SceneController::Reflect(r);
    r.Field("boxsContainer", boxsContainer);
    r.Field("boxSquareTemplate", boxSquareTemplate);
    r.Field("boxSquareLongTemplate", boxSquareLongTemplate);
    r.Field("touchEffectTemplate", touchEffectTemplate);
    r.Field("defaulBoxPos", defaulBoxPos);
    r.Field("mainCamera", mainCamera);
    r.Field("mapCamera", mapCamera);
    r.Field("bottom1Transform", bottom1Transform);
    r.Field("topTransform", topTransform);
    r.Field("tTapArea", tTapArea);
    r.Field("tTapArea2", tTapArea2);
    r.Field("perfectArea", perfectArea);
    r.Field("gDefaultTapArea", gDefaultTapArea);
    r.Field("defaultTextScoreBonusEffect", defaultTextScoreBonusEffect);
    r.Field("listTouchEffect", listTouchEffect);
    r.Field("listNoteTargetEffect", listNoteTargetEffect);
    r.Field("tapAreaController", tapAreaController);
    r.Field("tapAreaController2", tapAreaController2);
    r.Field("background", background);
    r.Field("healthBar", healthBar);
    r.Field("timeBar", timeBar);
    r.Field("gGameOver", gGameOver);
    r.Field("gameUI", gameUI);
    r.Field("musicController", musicController);
    r.Field("skillContainer", skillContainer);
    r.Field("isNoteDownToUp", isNoteDownToUp);
    r.Field("isTwoCroonerMode", isTwoCroonerMode);
    // These actions are bound to this instance and found by name, so a changed string breaks
    // whatever refers to the old one.
    r.Method("PauseGame", &GameController::PauseGame, this);
    r.Method("ResumeGame", &GameController::ResumeGame, this);
    r.Method("SkipAnimation", &GameController::SkipAnimation, this);
    r.Method("ReplayLevel", &GameController::ReplayLevel, this);
    r.Method("GoToHome", &GameController::GoToHome, this);
    r.Method("OnBtnNextClick", &GameController::OnBtnNextClick, this);
    r.Method("OnBtnClearWeekClick", &GameController::OnBtnClearWeekClick, this);
}

}  // namespace starcue
