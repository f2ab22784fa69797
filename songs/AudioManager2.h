#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// The app-wide audio manager: here only a given clip played once as a sound effect.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/SingletonComponent.h"

namespace starcue {

class AudioManager2 : public SingletonComponent<AudioManager2> {
    ENGINE_COMPONENT(AudioManager2)

public:
    // Plays `clip` once on the effect source; nothing for none.
    void PlaySFX(engine::AudioClip* clip, const std::string& /*name*/ = "") {
        if (!clip) return;
        if (!effectSource) {
            effectSource = gameObject()->AddComponent<engine::AudioSource>();
            effectSource->playOnAwake = false;
        }
        effectSource->PlayOneShot(clip);
    }

private:
    engine::Ref<engine::AudioSource> effectSource;
};

}  // namespace starcue
