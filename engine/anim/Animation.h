#pragma once
// A simple clip player without a state machine: plays one of its clips by name, from the start,
// once or looping as the clip says, showing sprite frames and curves and firing events like an
// animator does. With playAutomatically the default clip starts whenever the component is
// enabled. A clip that does not loop stops on its last pose.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {
class AnimatorSystem;
}

class Animation final : public Component {
    ENGINE_COMPONENT(Animation)

public:
    Ref<AnimationClip> clip;  // the default clip
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;
    bool unscaledTime = false;

    bool Play();                       // the default clip; false without one
    bool Play(std::string_view name);  // false when no clip has that name
    void Stop();                       // the pose stays as it is
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    AnimationClip* GetClip(std::string_view name) const;  // among `clips` and the default clip
    int GetClipCount() const;

    void OnEnable() override;
    void Reflect(Reflector& r) override;

private:
    friend class detail::AnimatorSystem;
    bool Start(AnimationClip* which);
    void AdvanceFrame(float scaledDelta, float unscaledDelta);
    void PlayDefault() { Play(); }
    void PlayNamed(std::string name) { Play(name); }

    Ref<AnimationClip> current;
    double time = 0;
    bool playing = false;
    bool entered = false;
    bool registered = false;
    detail::ClipBinder binder;
};

}  // namespace engine
