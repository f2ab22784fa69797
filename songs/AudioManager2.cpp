/*
 * Plays the menu music on one source and effects and voices on two pools of sources that grow on
 * demand. Volumes and the loop flag live in the key-value store and are read back from there when
 * a source is set up, so a setter stores first and then applies. Music changes go through
 * SwitchBGMusic, either at once or as a cross-fade coroutine. menuClip remembers the last lasting
 * choice, which is resumed after a menu scene loads if nothing is playing by then.
 */
#include "songs/AudioManager2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "foundation/DelayedAction.h"
#include "foundation/SceneNames.h"

namespace starcue {

namespace {

// These serve both as the values for settings not yet stored and as the levels that MusicOn and
// EffectOn switch back to.
constexpr float kDefaultMusicVolume = 0.3f;
constexpr float kDefaultEffectVolume = 0.5f;
constexpr float kFadeSeconds = 0.3f;

engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

}  // namespace

// --- stored settings -------------------------------------------------------------------------

float AudioManager2::musicVolume() { return Store().GetFloat(AudioPrefKeys::MUSIC_VOLUME_KEY, kDefaultMusicVolume); }
void AudioManager2::SetMusicVolume(float value) { Store().SetFloat(AudioPrefKeys::MUSIC_VOLUME_KEY, value); }
float AudioManager2::sfxVolume() { return Store().GetFloat(AudioPrefKeys::SFX_VOLUME_KEY, kDefaultEffectVolume); }
void AudioManager2::SetSfxVolume(float value) { Store().SetFloat(AudioPrefKeys::SFX_VOLUME_KEY, value); }
float AudioManager2::voiceVolume() { return Store().GetFloat(AudioPrefKeys::VOICES_VOLUME_KEY, kDefaultEffectVolume); }
void AudioManager2::SetVoiceVolume(float value) { Store().SetFloat(AudioPrefKeys::VOICES_VOLUME_KEY, value); }
bool AudioManager2::bgmISLOOP() {
    // Stored as a float; a missing key means looping, and any stored value other than 1 means not.
    return !Store().HasKey(AudioPrefKeys::BGM_ISLOOP_KEY) || Store().GetFloat(AudioPrefKeys::BGM_ISLOOP_KEY) == 1.f;
}
void AudioManager2::SetBgmISLOOP(bool value) { Store().SetFloat(AudioPrefKeys::BGM_ISLOOP_KEY, value ? 1.f : 0.f); }
float AudioManager2::AllSoundValue() { return Store().GetFloat(AudioPrefKeys::ALL_SOUND_KEY, 1.f); }
void AudioManager2::SetAllSoundValue(float value) { Store().SetFloat(AudioPrefKeys::ALL_SOUND_KEY, value); }

// --- lifecycle -------------------------------------------------------------------------------

void AudioManager2::Awake() {
    // An instance that CheckInstance refuses sets up nothing: it has no music source and does not
    // listen for scene loads.
    if (!CheckInstance()) return;
    // The menu source: authored on the object, or made here when the manager was created by
    // its accessor.
    engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) {
        source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    bgmSource.Reset(source);
    // Feeding the stored volumes through the Change methods applies them to the source. It also
    // writes them back, so a first run saves the defaults.
    ChangeBGMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    ChangeVoiceVolume(voiceVolume());
    engine::Ref<AudioManager2> self(this);
    sceneLoadedListener = engine::SceneManager::sceneLoaded().AddListener([self](const std::string& name) {
        if (self) self->OnSceneLoaded(name);
    });
}

void AudioManager2::OnDestroy() {
    if (sceneLoadedListener >= 0) engine::SceneManager::sceneLoaded().RemoveListener(sceneLoadedListener);
    sceneLoadedListener = -1;
}

// --- clips -----------------------------------------------------------------------------------

std::string AudioManager2::GetChannelFolder(AudioChannel channel) {
    switch (channel) {
        case AudioChannel::SFX: return AudioPrefKeys::SFX_FOLDER;
        case AudioChannel::Voice: return AudioPrefKeys::VOICE_FOLDER;
        case AudioChannel::Background: return AudioPrefKeys::BACKGROUND_FOLDER;
    }
    return "";
}

engine::Ref<engine::AudioClip> AudioManager2::LoadClip(AudioChannel channel, const std::string& name,
                                                        const std::string& folder) {
    // A given folder replaces the channel's own. The name is appended directly, so the folder must
    // end with its own separator.
    const std::string& base = folder.empty() ? GetChannelFolder(channel) : folder;
    // Resources refuses paths that would leave the resources folder.
    return engine::Resources::Load<engine::AudioClip>(base + name);
}

// --- menu music ------------------------------------------------------------------------------

void AudioManager2::PlayBGMusic(const std::string& name) {
    engine::Ref<engine::AudioClip> clip = LoadClip(AudioChannel::Background, name, "");
    if (!clip) {
        engine::Log::Warning("Not found BGMusic: " + name);
        return;
    }
    PlayBGMusic(clip.get(), true);
}

void AudioManager2::PlayBGMusic(engine::AudioClip* clip, bool fade) {
    SwitchBGMusic(clip, fade);
    // A null clip stops the music but leaves menuClip alone, so ResumeMenuMusic can still bring
    // the earlier choice back.
    if (clip) menuClip.Reset(clip);
}

// Leaves menuClip untouched, so the next resume returns to the lasting menu music and not to this
// clip.
void AudioManager2::PlayBGMusicTemp(engine::AudioClip* clip, bool fade) { SwitchBGMusic(clip, fade); }

void AudioManager2::StopBGM() {
    if (bgmSource) bgmSource->Stop();
}

void AudioManager2::PauseBGM() {
    if (bgmSource) bgmSource->Pause();
}

void AudioManager2::PlayBGM() {
    if (!bgmSource) return;
    // Play restarts the clip; a paused menu music goes on where it stopped.
    if (bgmSource->time() > 0.f && !bgmSource->isPlaying()) {
        bgmSource->UnPause();
        if (bgmSource->isPlaying()) return;
    }
    bgmSource->Play();
}

bool AudioManager2::IsPlayingBGM() const { return bgmSource && bgmSource->isPlaying(); }

engine::AudioClip* AudioManager2::GetBgmClip() const { return bgmSource ? bgmSource->clip() : nullptr; }

void AudioManager2::SetBGMLoop(bool loop) {
    SetBgmISLOOP(loop);
    if (bgmSource) bgmSource->SetLoop(bgmISLOOP());
}

void AudioManager2::SwitchBGMusic(engine::AudioClip* clip, bool fade) {
    if (!bgmSource) return;
    // Asking again for the clip that is already playing must not restart it.
    if (bgmSource->clip() == clip && bgmSource->isPlaying()) return;
    if (fade) {
        StartCoroutine(CrossFadeBGMusic(engine::Ref<engine::AudioClip>(clip)));
        return;
    }
    bgmSource->SetClip(clip);
    if (!clip) {
        bgmSource->Stop();
        return;
    }
    bgmSource->Play();
    bgmSource->SetVolume(MenuMusicVolume());
    bgmSource->SetLoop(bgmISLOOP());
}

// The target is a Ref taken by value, so the coroutine keeps its own copy across the waits. The
// source can be destroyed during any wait, which is why bgmSource is tested again after each one.
engine::Routine AudioManager2::CrossFadeBGMusic(engine::Ref<engine::AudioClip> target) {
    // The factor is the remaining time itself: the fades run between 0 and 30 % of the volume
    // and the full volume comes in one step at the end. Unscaled time: fades run during pause.
    float remaining = 0.f;
    if (bgmSource && bgmSource->clip()) {
        remaining = kFadeSeconds;
        while (remaining > 0.f) {
            if (!bgmSource) co_return;
            // With a menu volume of 0.5 the fade-out starts at 0.3 * 0.5 = 0.15; the fade-in
            // climbs from 0 to just under 0.15 before the end sets 0.5.
            bgmSource->SetVolume(remaining * MenuMusicVolume());
            remaining -= engine::Time::unscaledDeltaTime();
            co_await engine::WaitForNextFrame{};
        }
    }
    if (!bgmSource) co_return;
    bgmSource->SetClip(target.get());
    if (!target) {
        bgmSource->Stop();
        co_return;
    }
    remaining = 0.f;
    if (!bgmSource->isPlaying()) bgmSource->Play();
    while (remaining < kFadeSeconds) {
        if (!bgmSource) co_return;
        bgmSource->SetVolume(remaining * MenuMusicVolume());
        remaining += engine::Time::unscaledDeltaTime();
        co_await engine::WaitForNextFrame{};
    }
    if (!bgmSource) co_return;
    bgmSource->SetVolume(MenuMusicVolume());
    bgmSource->SetLoop(bgmISLOOP());
}

engine::Routine AudioManager2::SetRangeBGMMusic(bool loop, float loopStart, float loopEnd) {
    if (!bgmSource || !bgmSource->isPlaying()) co_return;
    // Two zeros mean the whole clip: the music goes back to its start, the loop argument is
    // ignored and the stored flag decides.
    if (loopStart == 0.f && loopEnd == 0.f) {
        bgmSource->SetTime(0.f);
    } else {
        SetBgmISLOOP(loop);
        bgmSource->SetTime(loopStart);
        // A range from 10 to 25 plays for 15 seconds before the flag is looked at. The flag is
        // read from the store after the wait, so SetBGMLoop(false) during a round ends the music
        // when that round is over.
        co_await engine::WaitForSeconds(loopEnd - loopStart);
        if (!bgmSource) co_return;
        if (bgmISLOOP()) {
            // The next round seeks back to loopStart at once, so the range repeats seamlessly.
            loopRangeRoutine = StartCoroutine(SetRangeBGMMusic(loop, loopStart, loopEnd));
        } else {
            bgmSource->Stop();
            // Without a clip, the last line of this routine does not start the source again.
            bgmSource->SetClip(nullptr);
        }
    }
    if (!bgmSource) co_return;
    bgmSource->SetLoop(bgmISLOOP());
    if (bgmSource->clip() && !bgmSource->isPlaying()) bgmSource->Play();
}

void AudioManager2::ResumeMenuMusic() {
    // Music that is already playing wins. The clip is set again below because the source may still
    // hold a temporary one.
    if (!bgmSource || bgmSource->isPlaying() || !menuClip) return;
    bgmSource->SetClip(menuClip.get());
    bgmSource->Play();
    bgmSource->SetVolume(MenuMusicVolume());
    bgmSource->SetLoop(bgmISLOOP());
}

void AudioManager2::OnSceneLoaded(const std::string& sceneName) {
    if (!SceneNames::Get().IsMenuScene(sceneName)) return;
    // The delay gives the new scene a second to start music of its own, in which case
    // ResumeMenuMusic does nothing.
    StartCoroutine(DelayedAction::WaitAndInvoke(1.f, [this] { ResumeMenuMusic(); }));
}

// --- effects and voices ----------------------------------------------------------------------

engine::AudioSource* AudioManager2::TakeFromPool(std::vector<engine::Ref<engine::AudioSource>>& pool, int max,
                                                 float volume) {
    // Destroyed sources have to go first, since the code below uses the entries without testing
    // them.
    std::erase_if(pool, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    for (auto& source : pool) {
        if (!source->isPlaying()) return source.get();
    }
    // A cap below 1 would leave no source to cut off: the pool then holds one.
    if (!pool.empty() && static_cast<int>(pool.size()) >= max) {
        // With a cap of 3 and three busy sources, the first is cut off and handed out. It keeps
        // its place at the front, so it is cut off again next time if all are still busy.
        pool.front()->Stop();
        return pool.front().get();
    }
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // Only a new source gets the volume here; a reused one keeps its old level, so the callers set
    // the volume themselves.
    source->SetVolume(volume);
    pool.emplace_back(source);
    return source;
}

engine::AudioSource* AudioManager2::GetAudioSourceSFX() {
    return TakeFromPool(audioSourcesSFX, maxSfxSources, sfxVolume() * MuteFactor());
}

engine::AudioSource* AudioManager2::GetAudioSourceVoice() {
    return TakeFromPool(audioSourcesVoices, maxVoiceSources, voiceVolume() * MuteFactor());
}

void AudioManager2::PlaySFX(const std::string& name, const std::string& folder, float volume) {
    engine::Ref<engine::AudioClip> clip = LoadClip(AudioChannel::SFX, name, folder);
    if (!clip) {
        engine::Log::Warning("Not found");
        return;
    }
    // Switched off or muted: no effect starts, not even one with its own volume.
    if (muted || sfxVolume() <= 0.f) return;
    engine::AudioSource* source = GetAudioSourceSFX();
    // A positive volume replaces the stored one instead of scaling it: 0.8 plays at 0.8 even if
    // 0.5 is stored. Zero or less selects the stored volume. A later volume change or Mute call
    // overwrites it on all pooled sources.
    source->SetVolume(volume > 0.f ? volume : sfxVolume());
    source->PlayOneShot(clip.get());
}

void AudioManager2::PlaySFX(engine::AudioClip* clip, const std::string& /*folder*/) {
    if (!clip) {
        engine::Log::Warning("Not found");
        return;
    }
    if (muted || sfxVolume() <= 0.f) return;
    engine::AudioSource* source = GetAudioSourceSFX();
    source->SetVolume(sfxVolume());
    source->PlayOneShot(clip);
}

void AudioManager2::PlayVoiceClip(const std::string& name) {
    engine::Ref<engine::AudioClip> clip = LoadClip(AudioChannel::Voice, name, "");
    if (!clip) {
        engine::Log::Warning("Not found");
        return;
    }
    engine::AudioSource* source = GetAudioSourceVoice();
    // Unlike an effect, a voice is not skipped while muted. It starts with the mute factor in its
    // volume, and if Mute is called while it plays, ApplyVolumes sets its level again.
    source->SetVolume(voiceVolume() * MuteFactor());
    source->PlayOneShot(clip.get());
}

// --- volumes ---------------------------------------------------------------------------------

void AudioManager2::ApplyVolumes() {
    if (bgmSource) bgmSource->SetVolume(MenuMusicVolume());
    for (auto& s : audioSourcesSFX) {
        // Sources destroyed since the last TakeFromPool are still listed, hence the test.
        if (s) s->SetVolume(sfxVolume() * MuteFactor());
    }
    for (auto& s : audioSourcesVoices) {
        if (s) s->SetVolume(voiceVolume() * MuteFactor());
    }
}

void AudioManager2::ChangeBGMusicVolume(float volume) {
    SetMusicVolume(volume);
    if (bgmSource) bgmSource->SetVolume(MenuMusicVolume());
}

void AudioManager2::ChangeSFXVolume(float volume) {
    // Stored first, because the loop reads the new value back through sfxVolume().
    SetSfxVolume(volume);
    for (auto& s : audioSourcesSFX) {
        if (s) s->SetVolume(sfxVolume() * MuteFactor());
    }
}

void AudioManager2::ChangeVoiceVolume(float volume) {
    SetVoiceVolume(volume);
    for (auto& s : audioSourcesVoices) {
        if (s) s->SetVolume(volume * MuteFactor());
    }
}

void AudioManager2::ChangeMasterVolume(float volume) {
    // Overwrites the three stored volumes, so their balance is lost: music at 0.3 and effects at
    // 0.5 both become 0.8 after a call with 0.8.
    ChangeBGMusicVolume(volume);
    ChangeSFXVolume(volume);
    ChangeVoiceVolume(volume);
}

// Off stores 0 and on stores the default, so a volume the player had chosen before does not come
// back.
void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? kDefaultMusicVolume : 0.f); }

void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? kDefaultEffectVolume : 0.f); }

void AudioManager2::Mute(bool mute) {
    // Only the flag changes and the stored volumes stay, so unmuting returns to the levels set
    // before.
    muted = mute;
    ApplyVolumes();
}

bool AudioManager2::IsMute() const {
    // Three zero volumes also count as mute, so after ChangeMasterVolume(0) this stays true even
    // when Mute(false) is called.
    return muted || (musicVolume() == 0.f && voiceVolume() == 0.f && sfxVolume() == 0.f);
}

}  // namespace starcue
