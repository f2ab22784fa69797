#pragma once
// Runs an animator controller on its object: keeps the parameter values, moves through the
// states as transitions fire, shows the current state's clip (sprite frames and curves) and
// fires its events. Animators advance once a frame after Update, in game time unless
// updateMode is UnscaledTime, and not at all while disabled or inactive.
//
// Rules worth knowing: a trigger stays set until a transition that tests it fires (it is then
// consumed) or it is reset; at most one transition per layer fires in a frame; the frame a state
// is entered shows its entry time, and time runs on from the next frame. Changing
// `runtimeAnimatorController` starts over in the new controller's default states with its
// default parameter values.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {
struct CompiledController;
struct CompiledTransition;
class AnimatorSystem;
}  // namespace detail

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;   // of "Layer.State"
    float normalizedTime = 0;  // passes played: 1.5 is halfway through the second pass
    float length = 0;       // seconds of one pass
    float speed = 1;        // the state's speed times its speed parameter
    bool loop = false;

    bool IsName(std::string_view stateOrFullPath) const;
};

struct AnimatorClipInfo {
    Ref<AnimationClip> clip;
};

class Animator final : public Component {
    ENGINE_COMPONENT(Animator)

public:
    Ref<AnimatorController> runtimeAnimatorController;
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // --- parameters (unknown names are warned about once and ignored) --------------------------
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    bool HasParameter(std::string_view name);
    std::vector<AnimatorParameter> parameters();  // with their defaults

    // --- states -----------------------------------------------------------------------------
    // Goes to the state now (a name, or "Layer.State"); layer -1 searches every layer. Without a
    // normalised time a state already playing goes on, any other starts from 0. The pose at the
    // new time is shown at once, so even a disabled animator shows it.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer = 0);
    bool HasState(int layer, int stateHash);
    int layerCount();
    std::string GetLayerName(int layer);
    static int StringToHash(std::string_view name);

    // Advances by `deltaTime` seconds now (the frame does this by itself).
    void Step(float deltaTime);
    // Starts over in the default states with default parameter values.
    void Rebind();

    void OnEnable() override;
    void Reflect(Reflector& r) override;

private:
    friend class detail::AnimatorSystem;
    struct LayerState {
        int state = -1;
        double time = 0;       // seconds into the state, at its speed, not wrapped
        bool entered = true;   // the state's entry frame is still to come
        bool posed = false;    // Play already showed the entry pose
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    bool Bind();  // false without a controller
    // -1 (warned once) when there is no parameter of that name and type.
    int ParameterIndex(std::string_view name, AnimatorParameterType type);
    int FindState(std::string_view name, int layer, int* stateIndex);
    void EnterState(int layer, int state, double normalizedTime);
    void StepLayer(int layer, double deltaTime);
    const detail::CompiledTransition* PickTransition(int layer, double fromNormalized, double toNormalized) const;
    bool ConditionsHold(const detail::CompiledTransition& transition) const;
    void TakeTransition(int layer, const detail::CompiledTransition& transition);
    double StateLength(int layer) const;
    double StateSpeed(int layer) const;
    void FireStateEvents(int layer, double from, double to, bool includeStart);
    void Show(int layer, bool newState);
    void Warn(std::string_view name, const char* what);
    void AdvanceFrame(float scaledDelta, float unscaledDelta);
    // For calls by name from scene events.
    void SetTriggerByName(std::string name) { SetTrigger(name); }
    void ResetTriggerByName(std::string name) { ResetTrigger(name); }
    void PlayByName(std::string name) { Play(name); }

    std::shared_ptr<const detail::CompiledController> compiled;
    int boundTo = 0;  // instance id of the controller the compiled form came from
    std::vector<Value> values;
    std::vector<LayerState> layers;
    detail::ClipBinder binder;
    std::unordered_set<std::string> warned;
    int stateChanges = 0;  // lets event firing notice a state change made by an event
    bool registered = false;
};

// Makes Animator and Animation known to prefab and scene files by their type names.
void RegisterAnimationComponents();

}  // namespace engine
