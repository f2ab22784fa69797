#pragma once
// The app-wide audio manager: menu music on one source, effects and voices by name or clip on
// two small pools of one-shot sources, three stored volumes and a loop switch. The song audio
// of a play does not go through it (the music players own that).
//
// Mute is a run-time factor: it silences every source and stops effects from starting, but the
// stored volumes stay what the player set. An effect never starts while effects are switched off
// (stored effect volume 0), whatever volume the caller asks for.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "foundation/SingletonComponent.h"

namespace starcue {

enum class AudioChannel { Background = 0, Voice = 1, SFX = 2 };

// The resource folders of the channels and the stored keys.
struct AudioPrefKeys {
    static inline const std::string BACKGROUND_FOLDER = "Audio/";
    static inline const std::string VOICE_FOLDER = "Audio/";
    static inline const std::string SFX_FOLDER = "Audio/";
    static inline const std::string MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
    static inline const std::string SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
    static inline const std::string VOICES_VOLUME_KEY = "VOICES_VOLUME_KEY";
    static inline const std::string BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
    static inline const std::string ALL_SOUND_KEY = "ALL_SOUND_KEY";
};

// The platform audio session is the engine's affair here: nothing to set.
class AudioSessionSetter : public engine::Component {
    ENGINE_COMPONENT(AudioSessionSetter)

public:
    void Awake() override {}
    void SetAudioSession() {}
};

class AudioManager2 : public SingletonComponent<AudioManager2> {
    ENGINE_COMPONENT(AudioManager2)

public:
    // --- menu music ---------------------------------------------------------------------
    void PlayBGMusic(const std::string& name);
    // Also remembers a clip that is not none as the menu music resumed on menu scenes.
    void PlayBGMusic(engine::AudioClip* clip, bool fade);
    // Plays without changing the remembered menu music (previews, play start and end music).
    void PlayBGMusicTemp(engine::AudioClip* clip, bool fade);
    void StopBGM();
    void PauseBGM();
    void PlayBGM();
    bool IsPlayingBGM() const;
    engine::AudioClip* GetBgmClip() const;
    void SetBGMLoop(bool loop);
    // Plays loopStart..loopEnd of the current music, again while the loop switch is on; the
    // caller starts the routine.
    engine::Routine SetRangeBGMMusic(bool loop, float loopStart, float loopEnd);

    // --- effects and voices -------------------------------------------------------------
    // `volume` above 0 replaces the stored effect volume for this effect; -1 uses it.
    void PlaySFX(const std::string& name, const std::string& folder, float volume = -1.f);
    void PlaySFX(engine::AudioClip* clip, const std::string& folder = "");
    void PlayVoiceClip(const std::string& name);

    // --- volumes ------------------------------------------------------------------------
    void ChangeBGMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    void ChangeVoiceVolume(float volume);
    void ChangeMasterVolume(float volume);
    void MusicOn(bool on);   // stores 0.3 or 0
    void EffectOn(bool on);  // stores 0.5 or 0
    // Silences everything for now, or lifts that; the stored volumes are not touched.
    void Mute(bool mute);
    // Muted now, or every stored volume exactly 0.
    bool IsMute() const;
    void SetAudioSourceSFXMax(int count) { maxSfxSources = count; }
    void SetAudioSourceVoiceMax(int count) { maxVoiceSources = count; }

    // Stored settings, read from the store on every access and written at once.
    static float musicVolume();
    static void SetMusicVolume(float value);
    static float sfxVolume();
    static void SetSfxVolume(float value);
    static float voiceVolume();
    static void SetVoiceVolume(float value);
    static bool bgmISLOOP();
    static void SetBgmISLOOP(bool value);
    static float AllSoundValue();
    static void SetAllSoundValue(float value);

    // A free source of the pool; when all are busy and the pool is full, the oldest is cut off.
    engine::AudioSource* GetAudioSourceSFX();
    engine::AudioSource* GetAudioSourceVoice();

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::AudioSource> bgmSource;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcesSFX;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcesVoices;
    float musicVolumeScale = 1.f;
    int maxSfxSources = 6;
    int maxVoiceSources = 6;
    engine::Ref<engine::AudioClip> menuClip;
    engine::RoutineHandle loopRangeRoutine;

private:
    engine::Ref<engine::AudioClip> LoadClip(AudioChannel channel, const std::string& name, const std::string& folder);
    static std::string GetChannelFolder(AudioChannel channel);
    void SwitchBGMusic(engine::AudioClip* clip, bool fade);
    engine::Routine CrossFadeBGMusic(engine::Ref<engine::AudioClip> target);
    void OnSceneLoaded(const std::string& sceneName);
    void ResumeMenuMusic();
    engine::AudioSource* TakeFromPool(std::vector<engine::Ref<engine::AudioSource>>& pool, int max, float volume);
    float MuteFactor() const { return muted ? 0.f : 1.f; }
    float MenuMusicVolume() const { return musicVolume() * musicVolumeScale * MuteFactor(); }
    void ApplyVolumes();

    bool muted = false;
    int sceneLoadedListener = -1;
};

}  // namespace starcue
