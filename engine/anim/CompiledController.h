#pragma once
// Inside the animation library: a controller with names resolved to indices, as animators run it.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine::detail {

struct CompiledCondition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
};

struct CompiledTransition {
    int destination;
    std::vector<CompiledCondition> conditions;
    bool hasExitTime;
    float exitTime;
    float offset;
    bool canTransitionToSelf;
};

struct CompiledState {
    std::string name;
    int nameHash;
    int fullPathHash;
    std::shared_ptr<AnimationClip> clip;  // may be none
    float speed;
    int speedParameter;  // -1: none
    std::vector<CompiledTransition> transitions;

    // A state without a clip lasts a second; a clip of no length, one of its frames.
    double Length() const {
        if (!clip) return 1.0;
        double length = clip->length();
        return length > 0 ? length : 1.0 / clip->frameRate;
    }
    bool Loops() const { return clip && clip->loop; }
};

struct CompiledLayer {
    std::string name;
    int defaultState = -1;  // -1: the layer has no states
    std::vector<CompiledState> states;
    std::vector<CompiledTransition> anyState;
    std::unordered_map<std::string, int> byName;
    std::unordered_map<int, int> byHash;  // short and full-path hashes
};

struct CompiledController {
    std::vector<AnimatorParameter> parameters;
    std::unordered_map<std::string, int> parameterIndex;
    std::vector<CompiledLayer> layers;
};

// The hash animators use for state names (also "Layer.State" full paths).
int AnimatorNameHash(std::string_view name);

}  // namespace engine::detail
