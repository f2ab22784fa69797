/*
 * Takes a clip from rhythm analysis to a running game through a chain of coroutines and callbacks.
 * AnalyzeClip stores the clip and starts AnalyzeRoutine, which hands it to the play options and
 * opens the character selection. The choice leads to a rewarded advert, whose reward starts
 * StartGameRoutine; that settles the song and loads the game scene, directly or after an
 * interstitial. Callbacks handed to the selection and advert services hold an engine::Ref to this
 * component and test it first, since the component may be gone when they run.
 */
#include "songs/RhythmDataConverter.h"

#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/OnlineServices.h"
#include "foundation/PlayOptions.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "songs/AudioManager2.h"
#include "songs/Song.h"
#include "songs/SongGameState.h"

namespace starcue {

namespace {

constexpr const char* kInUseMapKey = "MAP-InUseCharacter";
constexpr const char* kDefaultMap = "default-map";

void DesignEvent(const std::string& eventId) { AnalyticsEventHub::Instance().CustomGameEvents().OnDesignEvent(eventId); }

// Ends the loading screen, and the fading overlay this component started, which the loading
// screen does not cover.
void EndLoading() {
    ISceneLoading::End();
    ILoadingOverlay::End(0.f);
}

}  // namespace

// Both parameters are taken by value so that the coroutine owns them while it is suspended;
// references could dangle by the time the load finishes.
engine::Routine RhythmDataConverter::LoadAudioClip(std::string address, ClipCallback callback) {
    // The loader refuses every address that is not a file, http or https one.
    engine::AudioClipRequest request = engine::AudioClipLoader::FromAddressAsync(address);
    co_await request;
    engine::AudioClipLoad& load = request.result();
    if (!load.ok()) {
        engine::Log::Error("File load error.\n" + load.error);
        if (callback) callback(nullptr);
        co_return;
    }
    // The clip is moved out of the load result, so from here it lives only as long as the
    // callback, or whoever it passes the pointer to, keeps it.
    if (callback) callback(std::shared_ptr<engine::AudioClip>(std::move(load.clip)));
}

void RhythmDataConverter::AnalyzeClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) {
        engine::Log::Error("RhythmDataConverter: no clip to analyse");
        return;
    }
    audioClip = std::move(clip);
    StartCoroutine(AnalyzeRoutine());
}

engine::Routine RhythmDataConverter::AnalyzeRoutine() {
    ILoadingOverlay::Start(0.5f);
    if (!analyzer) {
        engine::Log::Error("RhythmDataConverter: no rhythm analyser to analyse the clip with");
        EndLoading();
        co_return;
    }
    // Five seconds of audio per frame: a three-minute song takes about 36 frames (180 / 5).
    rhythmData = analyzer->Analyze(*audioClip, 5);
    // The analyser is tested too because it can be destroyed during the wait, which would
    // otherwise never end. The check below then finds the result not done, and reads its error
    // text only when it is done.
    co_await engine::WaitUntil([this] { return !analyzer || analyzer->IsDone(); });
    // A clip that cannot be analysed (no samples) would play as silence: keep the earlier music.
    if (!rhythmData.isDone() || !rhythmData.result().ok) {
        engine::Log::Error("RhythmDataConverter: the rhythm analysis failed: " +
                           (rhythmData.isDone() ? rhythmData.result().error : std::string("the analyser is gone")));
        EndLoading();
        co_return;
    }
    Logger::Log("Onset count " + std::to_string(rhythmData.result().onsets.size()));
    PlayOptions* options = PlayOptions::Current();
    if (!options) {
        engine::Log::Error("RhythmDataConverter: no game state to keep the custom music in");
        ISceneLoading::End();
        co_return;
    }
    // Shared ownership lets the clip outlive this component once the game scene takes over.
    options->customAudioClip = audioClip;
    AudioManager2::Instance()->PlaySFX("confirmMenu", "");
    if (characterSelect) {
        engine::Ref<RhythmDataConverter> self(this);
        characterSelect->Open([self] {
            if (self) self->OnCharacterChosen();
        });
    } else {
        engine::Log::Error("RhythmDataConverter: no character selection screen to open");
    }
    EndLoading();
    DesignEvent("DataConvert:end-load-data");
}

// Only the first callback starts a game; the second, for when no advert is available, just shows a
// toast.
void RhythmDataConverter::OnCharacterChosen() {
    engine::Ref<RhythmDataConverter> self(this);
    IAdvertService::RewardedAd(
        [self] {
            if (!self) return;
            self->StartCoroutine(self->StartGameRoutine(GameMode::FreePlay, false));
            DesignEvent("DataConvert:start-game");
        },
        [] {
            Logger::Log("No ads avaiable now");
            IToastService::Show(
                ITextTranslator::Text("text_3001", "No ads or network is not available, please try again later"));
        });
}

engine::Routine RhythmDataConverter::StartGameRoutine(GameMode mode, bool isTryWeek) {
    AudioManager2::Instance()->PlaySFX("confirmMenu", "");
    ILoadingOverlay::Start(0.5f);
    co_await engine::WaitForSeconds(1.f);

    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    ISongGameState* level = ISongGameState::Current();
    if (!level) {
        engine::Log::Error("RhythmDataConverter: no game state; no game to start");
        ISceneLoading::End();
        co_return;
    }
    // A missing key reads as the default map, so nothing stored, an empty id and "default-map" all
    // lead to a random song, while an id such as "tutorial" is used as it stands.
    std::string songId = store.GetString(kInUseMapKey, kDefaultMap);
    if (songId.empty() || songId == kDefaultMap) {
        const Song* song = level->SetRandomSong();
        if (!song) {
            engine::Log::Error("RhythmDataConverter: the song list is empty; no game to start");
            EndLoading();
            co_return;
        }
        songId = song->id;
        // Storing the drawn id makes the next start reuse this song instead of drawing again, as
        // long as the key keeps its value.
        store.SetString(kInUseMapKey, songId);
    }
    level->StartGame(mode, songId, isTryWeek);

    // The limit itself already counts as a frequent player: one play below it goes straight to the
    // scene, a count equal to it asks for the interstitial.
    if (PrefsStore::GetPlayCount() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
        LoadGameScene();
        co_return;
    }
    engine::Ref<RhythmDataConverter> self(this);
    IAdvertService::Interstitial(
        false,
        [self](bool shown) {
            // When the advert was shown, the scene waits for the second callback; when it was not,
            // loading starts here.
            if (!shown && self) self->LoadGameScene();
        },
        [self] {
            if (self) self->LoadGameScene();
        });
}

void RhythmDataConverter::LoadGameScene() {
    // The first request wins and later ones return, so two advert callbacks cannot load the scene
    // twice. The flag is not reset in this class.
    if (gameSceneRequested) return;
    gameSceneRequested = true;
    StartCoroutine(LoadGameSceneRoutine());
}

engine::Routine RhythmDataConverter::LoadGameSceneRoutine() {
    ISongGameState* level = ISongGameState::Current();
    if (!level) co_return;
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(level->GameSceneName());
    while (!load.isDone()) {
        // The fraction is cut, not rounded: a progress of 0.456 shows as "45%".
        ILoadingOverlay::ShowText(std::to_string(static_cast<int>(load.progress() * 100.f)) + "%");
        co_yield engine::WaitForNextFrame{};
    }
}

void RhythmDataConverter::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    // Only the two references come from files; the clip and the analysis result are run-time state
    // and are not reflected.
    r.Field("analyzer", analyzer);
    r.Field("characterSelect", characterSelect);
}

}  // namespace starcue
