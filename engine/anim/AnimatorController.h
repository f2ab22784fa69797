#pragma once
// An animator controller: the state machine an Animator runs, as data. It holds parameters
// (float, int, bool, trigger) with defaults, clips, and layers of states; each state plays a clip
// at a speed, and transitions leave a state (or any state) when their conditions hold, optionally
// only once the state reached an exit time. A controller is an asset: build it (in code or from
// JSON) before animators use it; an animator takes the controller's form when it is given it.
//
// JSON form:
//   {"name": "bf",
//    "parameters": [{"name": "Sing0", "type": "trigger"}, {"name": "IdleSpeed", "type": "float", "default": 1}],
//    "clips": [{"name": "idle", "length": 0.5, "loop": true, "frameRate": 24,
//               "sprites": [{"path": "", "keys": [{"time": 0, "name": "idle0"}, {"time": 0.25, "index": 1}]}],
//               "curves": [{"path": "body", "property": "localPosition.y",
//                           "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1, "interpolation": "smooth"}]}],
//               "events": [{"time": 0.25, "function": "AddGameScore", "int": 10}]}],
//    "layers": [{"name": "Base Layer", "defaultState": "idle",
//                "states": [{"name": "idle", "clip": "idle", "speedParameter": "IdleSpeed",
//                            "transitions": [{"to": "hey", "exitTime": 1, "offset": 0,
//                                             "conditions": [{"parameter": "Sing0", "mode": "if"}]}]}],
//                "anyState": [{"to": "sing0", "conditions": [{"parameter": "Sing0", "mode": "if"}]}]}]}
// A transition with "exitTime" waits for it; an any-state transition may restart the state it
// leads to unless "canTransitionToSelf" is false. Condition modes are if, ifNot (bools and triggers),
// greater, less (floats and ints; "value" is the threshold), equals and notEqual (ints).
// Event arguments are "int", "float", "text" or "object" (a path, resolved when the event fires:
// see AnimationEvent). Sprite frames are "name", "index" or "sprite" (an asset path, such as the
// frame of a sprite sheet "chars/bf#idle0", loaded from where the controller came from).
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class JsonNode;

namespace detail {
struct CompiledController;
}

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;               // normalised time of the source state; below 1: every loop
    float offset = 0.f;                 // normalised time the destination starts at
    bool canTransitionToSelf = true;    // any-state transitions: may restart the current state

    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.f) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorTransition& AtExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::string clip;            // name of one of the controller's clips; empty: a state without clip
    float speed = 1.f;
    std::string speedParameter;  // a float parameter multiplying the speed; empty: none
    std::deque<AnimatorTransition> transitions;

    AnimatorTransition& AddTransition(std::string destinationState) {
        transitions.push_back({});
        transitions.back().destination = std::move(destinationState);
        return transitions.back();
    }
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> anyStateTransitions;  // checked before the current state's

    AnimatorState& AddState(std::string stateName, std::string clipName = {}, float speed = 1.f) {
        states.push_back({});
        AnimatorState& s = states.back();
        s.name = std::move(stateName);
        s.clip = std::move(clipName);
        s.speed = speed;
        return s;
    }
    AnimatorTransition& AddAnyStateTransition(std::string destinationState) {
        anyStateTransitions.push_back({});
        anyStateTransitions.back().destination = std::move(destinationState);
        return anyStateTransitions.back();
    }
};

class AnimatorController final : public Object {
public:
    AnimatorController();
    ~AnimatorController() override;
    const char* TypeName() const override { return "AnimatorController"; }

    // --- building (references stay valid while the controller lives) -------------------------
    AnimatorParameter& AddParameter(std::string parameterName, AnimatorParameterType type);
    AnimationClip* AddClip(std::unique_ptr<AnimationClip> clip);
    AnimatorLayer& AddLayer(std::string layerName);
    AnimatorLayer& BaseLayer();  // the first layer, made when there is none
    AnimatorLayer* FindLayer(std::string_view layerName);

    // --- reading ----------------------------------------------------------------------------
    const std::deque<AnimatorParameter>& parameters() const { return parameterList; }
    const std::deque<AnimatorLayer>& layers() const { return layerList; }
    // Every clip of the controller, in the order they were added.
    std::vector<AnimationClip*> animationClips() const;
    AnimationClip* FindClip(std::string_view clipName) const;

    // From JSON text or a node; none, with a logged error naming `source`, when it is not a
    // controller. Parts that are wrong (unknown states or parameters) are logged and left out.
    static std::unique_ptr<AnimatorController> FromJson(std::string_view text, std::string_view source,
                                                        const AssetOrigin& origin = {});
    static std::unique_ptr<AnimatorController> FromJson(const JsonNode& node, std::string_view source,
                                                        const AssetOrigin& origin = {});

    // The checked form animators run, made on first use after a change (problems logged once).
    std::shared_ptr<const detail::CompiledController> Compiled() const;

private:
    std::deque<AnimatorParameter> parameterList;
    std::deque<AnimatorLayer> layerList;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    mutable std::shared_ptr<const detail::CompiledController> compiled;
};

}  // namespace engine
