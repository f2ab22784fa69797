/*
 * Builds an animator controller in code or from JSON and turns it into the checked, index-based
 * form that animators run. The building methods fill deques of plain data in which states, clips
 * and parameters refer to each other by name. Compiled() resolves those names through Compiler,
 * logs what does not fit and caches the result, and the building calls drop that cache. The JSON
 * path uses the same building methods and compiles once at the end, so names may be used in the
 * file before the things they name.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/anim/CompiledController.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"

namespace engine {

namespace detail {
int AnimatorNameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // The bytes are taken as unsigned char because a signed char above 127 would be sign-extended
    // before the xor and give non-ASCII names another hash on some platforms.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The unsigned arithmetic wraps modulo 2^32 and the cast keeps the bits, so hashes are often
    // negative: "a" hashes to 0xE40C292C, returned as -468965076.
    return static_cast<int>(h);
}
}  // namespace detail

AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

// The reference may be used to set defaults because a deque's push_back does not move its
// elements. Only this call drops the compiled form: a write through the reference after a later
// Compiled() is not picked up until something else drops it.
AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    compiled.reset();
    parameterList.push_back({});
    parameterList.back().name = std::move(parameterName);
    parameterList.back().type = type;
    return parameterList.back();
}

// A null clip changes nothing, so the compiled form is kept. The controller takes ownership, as a
// shared_ptr so that compiled states can share the clip and keep it alive; the returned pointer
// does not own it.
AnimationClip* AnimatorController::AddClip(std::unique_ptr<AnimationClip> clip) {
    if (!clip) return nullptr;
    compiled.reset();
    clips.push_back(std::shared_ptr<AnimationClip>(std::move(clip)));
    return clips.back().get();
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
    compiled.reset();
    layerList.push_back({});
    layerList.back().name = std::move(layerName);
    return layerList.back();
}

AnimatorLayer& AnimatorController::BaseLayer() {
    // Dropped even when the layer exists, since the caller gets a mutable reference and may edit
    // through it.
    compiled.reset();
    if (layerList.empty()) return AddLayer("Base Layer");
    return layerList.front();
}

AnimatorLayer* AnimatorController::FindLayer(std::string_view layerName) {
    for (auto& layer : layerList) {
        if (layer.name == layerName) {
            // The cache goes only when a layer is found and handed out for editing; a failed
            // search leaves it alone.
            compiled.reset();
            return &layer;
        }
    }
    return nullptr;
}

std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    out.reserve(clips.size());
    for (const auto& c : clips) out.push_back(c.get());
    return out;
}

// With two clips of one name the first added wins, as in Compiler::Clip, so both lookups agree.
AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& c : clips) {
        if (c->name == clipName) return c.get();
    }
    return nullptr;
}

// --- checking ------------------------------------------------------------------------------------

namespace {

// Does one compile and is then discarded. It holds references to the controller's data, so it must
// not outlive the controller. Faults are logged and the faulty part is skipped or replaced by a
// default; Run() itself returns a form in every case.
class Compiler {
public:
    Compiler(const AnimatorController& c, const std::vector<std::shared_ptr<AnimationClip>>& clipList)
        : controller(c), clips(clipList) {}

    std::shared_ptr<detail::CompiledController> Run() {
        auto out = std::make_shared<detail::CompiledController>();
        for (const auto& p : controller.parameters()) {
            // Skipped parameters make indices in the compiled list differ from those in the
            // controller: for A, A, B, the compiled B is 1, not 2. Conditions and speed parameters
            // must use the compiled index.
            if (p.name.empty() || out->parameterIndex.count(p.name)) {
                Problem("parameter \"" + p.name + "\" is unnamed or declared twice; the first one is kept");
                continue;
            }
            out->parameterIndex[p.name] = static_cast<int>(out->parameters.size());
            out->parameters.push_back(p);
        }
        // Set before the layers are compiled, because Parameter() and Transition() read the
        // finished parameter list through it.
        result = out.get();
        for (const auto& layer : controller.layers()) out->layers.push_back(Layer(layer));
        return out;
    }

private:
    void Problem(const std::string& what) const {
        Log::Error("animator controller " + controller.name + ": " + what);
    }

    std::shared_ptr<AnimationClip> Clip(const std::string& name) const {
        for (const auto& c : clips) {
            if (c->name == name) return c;
        }
        return nullptr;
    }

    detail::CompiledLayer Layer(const AnimatorLayer& layer) {
        detail::CompiledLayer out;
        out.name = layer.name;
        for (const auto& s : layer.states) {
            if (s.name.empty() || out.byName.count(s.name)) {
                Problem("state \"" + s.name + "\" in layer " + layer.name + " is unnamed or declared twice; skipped");
                continue;
            }
            int index = static_cast<int>(out.states.size());
            out.byName[s.name] = index;
            detail::CompiledState state;
            state.name = s.name;
            state.nameHash = detail::AnimatorNameHash(s.name);
            state.fullPathHash = detail::AnimatorNameHash(layer.name + "." + s.name);
            // Both hashes lead to the same index, so a state "idle" in "Base Layer" is found by
            // the hash of "idle" or of "Base Layer.idle".
            out.byHash.emplace(state.nameHash, index);
            out.byHash.emplace(state.fullPathHash, index);
            if (!s.clip.empty()) {
                // An unknown clip is reported but the state stays, with a null clip, so
                // transitions leading to it still resolve.
                state.clip = Clip(s.clip);
                if (!state.clip) Problem("state " + s.name + " plays clip \"" + s.clip + "\", which the controller does not have");
            }
            // Infinity and NaN become 1; zero and negative speeds pass unchanged.
            state.speed = std::isfinite(s.speed) ? s.speed : 1.f;
            state.speedParameter = -1;
            if (!s.speedParameter.empty()) {
                int p = Parameter(s.speedParameter);
                // The p >= 0 test must come first, as -1 would index outside the list. On a
                // mismatch the state keeps -1, meaning no speed parameter.
                if (p >= 0 && result->parameters[p].type == AnimatorParameterType::Float) state.speedParameter = p;
                else Problem("state " + s.name + ": speed parameter \"" + s.speedParameter + "\" is not a float parameter");
            }
            out.states.push_back(std::move(state));
        }
        // Transitions once every state is known.
        size_t i = 0;
        // Here i counts the states kept so far, to tell a kept state from a skipped one of the
        // same name. For A, A, B: the first A has index 0 and matches i = 0; the second A still
        // finds 0 while i is 1 and is passed over; B has index 1 and matches. Without this the
        // duplicate's transitions would be added to the first A.
        for (const auto& s : layer.states) {
            auto found = out.byName.find(s.name);
            if (found == out.byName.end() || found->second != static_cast<int>(i)) continue;  // a skipped duplicate
            ++i;
            for (const auto& t : s.transitions) Transition(t, out, s.name, out.states[found->second].transitions);
        }
        for (const auto& t : layer.anyStateTransitions) Transition(t, out, "any state", out.anyState);
        if (!out.states.empty()) {
            out.defaultState = 0;
            if (!layer.defaultState.empty()) {
                auto d = out.byName.find(layer.defaultState);
                if (d != out.byName.end()) out.defaultState = d->second;
                else Problem("default state \"" + layer.defaultState + "\" of layer " + layer.name + " does not exist; the first state is used");
            }
        }
        return out;
    }

    int Parameter(const std::string& name) const {
        auto it = result->parameterIndex.find(name);
        return it == result->parameterIndex.end() ? -1 : it->second;
    }

    // Checks one transition and appends it to `into` only when all of it is valid. `out` is local
    // until the last line, so an early return leaves nothing half built behind.
    void Transition(const AnimatorTransition& t, const detail::CompiledLayer& layer, const std::string& from,
                    std::vector<detail::CompiledTransition>& into) {
        auto dest = layer.byName.find(t.destination);
        std::string name = "transition from " + from + " to " + t.destination;
        if (dest == layer.byName.end()) {
            Problem(name + ": no such state; the transition is left out");
            return;
        }
        detail::CompiledTransition out{dest->second, {}, t.hasExitTime, t.exitTime, t.offset, t.canTransitionToSelf};
        // A negative or non-finite exit time becomes 0 while hasExitTime stays as it was; the
        // offset is only checked for being finite, not clamped.
        if (!std::isfinite(out.exitTime) || out.exitTime < 0.f) out.exitTime = 0.f;
        if (!std::isfinite(out.offset)) out.offset = 0.f;
        for (const auto& c : t.conditions) {
            int p = Parameter(c.parameter);
            // One bad condition drops the whole transition; dropping just the condition would let
            // the transition fire more easily than it was written to.
            if (p < 0) {
                Problem(name + ": no parameter \"" + c.parameter + "\"; the transition is left out");
                return;
            }
            auto type = result->parameters[p].type;
            bool boolean = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            bool fits = false;
            switch (c.mode) {
            case AnimatorConditionMode::If:
            case AnimatorConditionMode::IfNot: fits = boolean; break;
            case AnimatorConditionMode::Greater:
            case AnimatorConditionMode::Less: fits = !boolean; break;
            // Equality is accepted for ints only; a float parameter has to use Greater or Less.
            case AnimatorConditionMode::Equals:
            case AnimatorConditionMode::NotEqual: fits = type == AnimatorParameterType::Int; break;
            }
            if (!fits) {
                Problem(name + ": the condition does not fit the type of \"" + c.parameter + "\"; the transition is left out");
                return;
            }
            out.conditions.push_back({p, c.mode, c.threshold});
        }
        into.push_back(std::move(out));
    }

    const AnimatorController& controller;
    const std::vector<std::shared_ptr<AnimationClip>>& clips;
    // Not owned: it points into the shared_ptr held by Run() and is null until the parameters are
    // done.
    detail::CompiledController* result = nullptr;
};

}  // namespace

// Const, yet it may fill the mutable cache. Callers share ownership, so dropping the cache does
// not destroy a form still in use; its holder sees edits only after calling this again.
std::shared_ptr<const detail::CompiledController> AnimatorController::Compiled() const {
    if (!compiled) compiled = Compiler(*this, clips).Run();
    return compiled;
}

// --- JSON ----------------------------------------------------------------------------------------

namespace {

bool ReadParameterType(const std::string& text, AnimatorParameterType& out) {
    if (text == "float") out = AnimatorParameterType::Float;
    else if (text == "int") out = AnimatorParameterType::Int;
    else if (text == "bool") out = AnimatorParameterType::Bool;
    else if (text == "trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

// Leaves `out` untouched on an unknown text. ControllerReader::Transition relies on that: the
// condition keeps its initial mode, If, as the message says.
bool ReadConditionMode(const std::string& text, AnimatorConditionMode& out) {
    if (text == "if") out = AnimatorConditionMode::If;
    else if (text == "ifNot") out = AnimatorConditionMode::IfNot;
    else if (text == "greater") out = AnimatorConditionMode::Greater;
    else if (text == "less") out = AnimatorConditionMode::Less;
    else if (text == "equals") out = AnimatorConditionMode::Equals;
    else if (text == "notEqual") out = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

struct ControllerReader {
    std::string source;

    void Problem(const std::string& what) const { Log::Error("animator controller in " + source + ": " + what); }

    void Transition(const JsonNode& node, AnimatorTransition& t) {
        // The mere presence of a numeric "exitTime" turns waiting on. Without one the time is read
        // as 1 but hasExitTime is false.
        t.hasExitTime = node["exitTime"].IsNumber();
        t.exitTime = node["exitTime"].AsFloat(1.f);
        t.offset = node["offset"].AsFloat(0.f);
        t.canTransitionToSelf = node["canTransitionToSelf"].AsBool(true);
        for (JsonNode c : node["conditions"]) {
            AnimatorCondition condition;
            condition.parameter = c["parameter"].AsString();
            condition.threshold = c["value"].AsFloat(0.f);
            std::string mode = c["mode"].AsString("if");
            if (!ReadConditionMode(mode, condition.mode)) {
                Problem("unknown condition mode \"" + mode + "\" on " + condition.parameter + "; read as \"if\"");
            }
            t.conditions.push_back(std::move(condition));
        }
    }

    void Layer(const JsonNode& node, AnimatorLayer& layer) {
        layer.defaultState = node["defaultState"].AsString();
        for (JsonNode s : node["states"]) {
            AnimatorState& state = layer.AddState(s["name"].AsString(), s["clip"].AsString(), s["speed"].AsFloat(1.f));
            state.speedParameter = s["speedParameter"].AsString();
            for (JsonNode t : s["transitions"]) Transition(t, state.AddTransition(t["to"].AsString()));
        }
        // Destinations are not checked while reading; an unknown one is reported and left out when
        // the controller is compiled.
        for (JsonNode t : node["anyState"]) Transition(t, layer.AddAnyStateTransition(t["to"].AsString()));
    }
};

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string_view source,
                                                                 const AssetOrigin& origin) {
    JsonNode root = JsonNode::Parse(text, source);
    if (root.IsAbsent()) return nullptr;  // the parser logged why
    return FromJson(root, source, origin);
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const JsonNode& node, std::string_view source,
                                                                 const AssetOrigin& origin) {
    ControllerReader reader{std::string(source)};
    if (!node.IsObject() || !node["layers"].IsArray()) {
        reader.Problem("it needs an object with a \"layers\" list");
        return nullptr;
    }
    auto controller = std::make_unique<AnimatorController>();
    const std::string name = node["name"].AsString();
    // Problems are logged under the controller's name, so an unnamed one borrows the source name
    // until compiling is over.
    controller->name = name.empty() ? std::string(source) : name;  // for the messages below
    for (JsonNode p : node["parameters"]) {
        AnimatorParameterType type{};
        std::string typeName = p["type"].AsString();
        if (!ReadParameterType(typeName, type)) {
            reader.Problem("parameter \"" + p["name"].AsString() + "\" has unknown type \"" + typeName + "\"; skipped");
            continue;
        }
        AnimatorParameter& parameter = controller->AddParameter(p["name"].AsString(), type);
        // The single "default" value is read into all three fields, whatever the parameter's type.
        parameter.defaultFloat = p["default"].AsFloat(0.f);
        parameter.defaultInt = p["default"].AsInt(0);
        parameter.defaultBool = p["default"].AsBool(false);
    }
    for (JsonNode c : node["clips"]) {
        // A clip that fails to load is left out; a state that names it is then reported by the
        // compiler and plays no clip.
        if (auto clip = AnimationClip::FromJson(c, source, origin)) controller->AddClip(std::move(clip));
    }
    // Unnamed layers are all called "Base Layer", which also becomes part of their states' full
    // paths.
    for (JsonNode l : node["layers"]) reader.Layer(l, controller->AddLayer(l["name"].AsString("Base Layer")));
    controller->Compiled();  // reports what does not fit now, where the file is named
    // Must follow Compiled(), which uses the borrowed name in its messages. Setting the name does
    // not drop the cache, so the problems are not logged again on first use.
    controller->name = name;  // an unnamed one takes its asset's name when loaded as a resource
    return controller;
}

}  // namespace engine
