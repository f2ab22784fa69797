#pragma once
// Scene components that play their sounds through the app audio manager, so every effect
// follows the stored effect volume and the effects switch: a trigger action, a sound when an
// object is shown or hidden, a click sound of interface buttons, and a named effect (with the
// object's particle effect) when an object is shown.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/DoTrigger.h"

namespace engine {
class Button;
}

namespace starcue {

class PlaySoundTrigger : public DoTrigger {
    ENGINE_COMPONENT(PlaySoundTrigger)

public:
    std::vector<engine::Ref<engine::AudioClip>> listAudioClip;

    void Trigger() override;
    void Reflect(engine::Reflector& r) override;
};

class PlaySoundOnEnable : public engine::Component {
    ENGINE_COMPONENT(PlaySoundOnEnable)

public:
    std::vector<engine::Ref<engine::AudioClip>> listAudioClip;
    float timeDelay = 0.f;

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

private:
    // A clip longer than this is menu music rather than an effect.
    static constexpr float kMusicMinLength = 10.f;
    void Play();
};

class PlaySoundOnDisable : public engine::Component {
    ENGINE_COMPONENT(PlaySoundOnDisable)

public:
    std::vector<engine::Ref<engine::AudioClip>> listAudioClip;

    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;
};

// The member's name is the name of the clip under "Audio/".
enum class ButtonSoundType { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };

class ButtonSound : public engine::Component {
    ENGINE_COMPONENT(ButtonSound)

public:
    ButtonSoundType buttonType = ButtonSoundType::se_bt;

    static std::string ClipName(ButtonSoundType type);

    void Start() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Ref<engine::Button> button;
};

// Each time the object is shown: its particle effect plays, and the named effect when set.
class PlayOnEnable : public engine::Component {
    ENGINE_COMPONENT(PlayOnEnable)

public:
    std::string soundFx;

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
