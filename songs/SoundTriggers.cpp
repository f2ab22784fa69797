/*
 * Turns scene events (a trigger, showing, hiding, a button click) into calls on the shared
 * AudioManager2. Clips held by reference are passed directly, while ButtonSound and PlayOnEnable
 * pass a clip name for the manager to look up.
 */
#include "songs/SoundTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/DelayedAction.h"
#include "songs/AudioManager2.h"

namespace starcue {

namespace {

void PlayAllAsEffects(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    for (const auto& clip : clips) AudioManager2::Instance()->PlaySFX(clip.get(), "");
}

}  // namespace

void PlaySoundTrigger::Trigger() { PlayAllAsEffects(listAudioClip); }

void PlaySoundTrigger::Reflect(engine::Reflector& r) {
    DoTrigger::Reflect(r);
    r.Field("listAudioClip", listAudioClip);
}

void PlaySoundOnEnable::OnEnable() {
    // A zero or negative delay plays within this call. After a wait, Play reads the list as it is
    // then.
    if (timeDelay > 0.f) {
        // Hosted here: a delayed play is lost when the object is hidden first.
        StartCoroutine(DelayedAction::WaitAndInvoke(timeDelay, [this] { Play(); }));
    } else {
        Play();
    }
}

void PlaySoundOnEnable::Play() {
    AudioManager2* manager = AudioManager2::Instance();
    for (const auto& clip : listAudioClip) {
        // The comparison is strict, so a clip of exactly 10 seconds is an effect. An empty slot
        // takes the effect branch too, as its length must not be read.
        if (clip && clip->length() > kMusicMinLength) {
            manager->PlayBGMusic(clip.get(), true);
        } else {
            manager->PlaySFX(clip.get(), "");
        }
    }
}

void PlaySoundOnEnable::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listAudioClip", listAudioClip);
    r.Field("timeDelay", timeDelay);
}

void PlaySoundOnDisable::OnDisable() { PlayAllAsEffects(listAudioClip); }

void PlaySoundOnDisable::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listAudioClip", listAudioClip);
}

std::string ButtonSound::ClipName(ButtonSoundType type) {
    switch (type) {
        case ButtonSoundType::se_bt: return "se_bt";
        case ButtonSoundType::se_bt_ok: return "se_bt_ok";
        case ButtonSoundType::se_bt_cancel: return "se_bt_cancel";
    }
    // Reached only for a value outside the enum, such as 7.
    return "se_bt";
}

void ButtonSound::Start() {
    button.Reset(gameObject()->GetComponent<engine::Button>());
    if (!button) return;
    // The button keeps the listener and may outlive this component, so the lambda checks a
    // reference instead of capturing this.
    engine::Ref<ButtonSound> self(this);
    button->onClick.AddListener([self] {
        // The type is read at each click, so a change after Start takes effect.
        if (self) AudioManager2::Instance()->PlaySFX(ClipName(self->buttonType), "", -1.f);
    });
}

void ButtonSound::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("buttonType", buttonType);
}

void PlayOnEnable::OnEnable() {
    if (auto* particles = gameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
    if (!soundFx.empty()) AudioManager2::Instance()->PlaySFX(soundFx, "", -1.f);
}

void PlayOnEnable::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("soundFx", soundFx);
}

}  // namespace starcue
