/*
 * Runs a compiled controller as one state machine per layer and poses the object from each layer's
 * current clip. AdvanceFrame picks the clock, Step walks the layers in order, and StepLayer
 * chooses transitions, moves time, fires events and then shows the result. The public calls that
 * need the controller go through Bind first, which rebuilds parameter values and layer states when
 * another controller was assigned. Events may call back into the animator or destroy it, so the
 * stepping code compares a self reference and the stateChanges counter after firing and drops the
 * rest of its work if either changed.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/CompiledController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Accepts the short name or the full path by comparing hashes. The name check keeps a
// default-constructed info, as returned for an invalid layer, from matching anything.
bool AnimatorStateInfo::IsName(std::string_view stateOrFullPath) const {
    int hash = detail::AnimatorNameHash(stateOrFullPath);
    return !name.empty() && (hash == shortNameHash || hash == fullPathHash);
}

int Animator::StringToHash(std::string_view name) { return detail::AnimatorNameHash(name); }

// --- binding -------------------------------------------------------------------------------------

bool Animator::Bind() {
    AnimatorController* controller = runtimeAnimatorController.get();
    int id = controller ? controller->GetInstanceID() : 0;
    // Nothing to do while the same controller is bound. If a controller is set but compiling gave
    // nothing, the test fails and each call tries again; Rebind clears both fields to force a
    // fresh start with the same controller.
    if (id == boundTo && (compiled || !controller)) return compiled != nullptr;
    boundTo = id;
    compiled = controller ? controller->Compiled() : nullptr;
    values.clear();
    layers.clear();
    binder.Reset();
    // Tells event loops and steps already under way that their layer and state indices belong to
    // the old binding.
    ++stateChanges;
    if (!compiled) return false;
    // `values` runs parallel to compiled->parameters, so an index from ParameterIndex, a condition
    // or a speedParameter fits both.
    for (const auto& p : compiled->parameters) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // Triggers start unset whatever their defaultBool says; just Bool parameters take it.
        v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        values.push_back(v);
    }
    layers.assign(compiled->layers.size(), LayerState{});
    return true;
}

// Returns parameters to their defaults and drops the layers' current states, even when the
// controller has not changed.
void Animator::Rebind() {
    boundTo = 0;
    compiled.reset();
    Bind();
}

// Logs each pair of problem and name once per animator, so a script that sets a missing parameter
// every frame does not flood the log. Binding another controller does not clear the set.
void Animator::Warn(std::string_view name, const char* what) {
    std::string key = std::string(what) + ":" + std::string(name);
    if (!warned.insert(key).second) return;
    std::string owner = gameObject() ? gameObject()->ToString() : std::string("an animator");
    Log::Warning("animator on " + owner + ": " + what + " \"" + std::string(name) + "\"");
}

// Every failure, whether no controller, an unknown name or the wrong type, warns and gives -1.
// Setters then do nothing and getters return 0 or false.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) {
    if (!Bind()) {
        Warn(name, "no controller for parameter");
        return -1;
    }
    auto it = compiled->parameterIndex.find(std::string(name));
    if (it == compiled->parameterIndex.end()) {
        Warn(name, "no parameter");
        return -1;
    }
    if (compiled->parameters[it->second].type != type) {
        Warn(name, "wrong type for parameter");
        return -1;
    }
    return it->second;
}

// --- parameters ----------------------------------------------------------------------------------

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition with a condition on it is taken or ResetTrigger
    // clears it, so it can be set some time before a state reacts to it.
    if (int p = ParameterIndex(name, AnimatorParameterType::Trigger); p >= 0) values[p].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int p = ParameterIndex(name, AnimatorParameterType::Trigger); p >= 0) values[p].b = false;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int p = ParameterIndex(name, AnimatorParameterType::Float); p >= 0) values[p].f = value;
}
float Animator::GetFloat(std::string_view name) {
    int p = ParameterIndex(name, AnimatorParameterType::Float);
    return p >= 0 ? values[p].f : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int p = ParameterIndex(name, AnimatorParameterType::Int); p >= 0) values[p].i = value;
}
int Animator::GetInteger(std::string_view name) {
    int p = ParameterIndex(name, AnimatorParameterType::Int);
    return p >= 0 ? values[p].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int p = ParameterIndex(name, AnimatorParameterType::Bool); p >= 0) values[p].b = value;
}
bool Animator::GetBool(std::string_view name) {
    int p = ParameterIndex(name, AnimatorParameterType::Bool);
    return p >= 0 && values[p].b;
}
// Does not warn, unlike the getters, so it suits probing for an optional parameter. The type is
// not checked.
bool Animator::HasParameter(std::string_view name) {
    return Bind() && compiled->parameterIndex.count(std::string(name)) > 0;
}
// The definitions with their default values, not the current ones; changing the returned copy does
// not affect the animator.
std::vector<AnimatorParameter> Animator::parameters() {
    if (!Bind()) return {};
    return compiled->parameters;
}

// --- states --------------------------------------------------------------------------------------

int Animator::FindState(std::string_view name, int layer, int* stateIndex) {
    // A negative `layer` searches all layers and the lowest one with a match wins. `stateIndex` is
    // written on success alone, and the caller must have bound a controller, since `compiled` is
    // used unchecked.
    for (int l = 0; l < static_cast<int>(compiled->layers.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        const auto& cl = compiled->layers[l];
        auto it = cl.byName.find(std::string(name));
        // The whole name is tried first, so a state with a dot in its own name is still found. For
        // layer "Base" and "Base.run", the dot is at index 4 and the text from 5 on, "run", is
        // looked up.
        if (it == cl.byName.end() && name.size() > cl.name.size() + 1 && name.substr(0, cl.name.size()) == cl.name &&
            name[cl.name.size()] == '.') {
            it = cl.byName.find(std::string(name.substr(cl.name.size() + 1)));  // "Layer.State"
        }
        if (it != cl.byName.end()) {
            *stateIndex = it->second;
            return l;
        }
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!Bind()) {
        Warn(stateName, "no controller to play state");
        return;
    }
    int state = -1;
    int l = FindState(stateName, layer, &state);
    if (l < 0) {
        Warn(stateName, "no state");
        return;
    }
    // With kKeepTime, asking for the state that is already current leaves it running undisturbed,
    // while another state starts from 0.
    if (normalizedTime == kKeepTime) {
        if (layers[l].state == state) return;
        normalizedTime = 0.f;
    }
    EnterState(l, state, std::isfinite(normalizedTime) ? normalizedTime : 0.0);
    // Poses the object now instead of at the next step. `entered` stays true, so that step still
    // fires the events at the start time, and `posed` keeps it from showing the state as new a
    // second time.
    Show(l, true);
    layers[l].posed = true;
}

// The state is assigned before the time because StateLength reads it. Start points turn into
// seconds: 0.25 in a state of 0.8 s gives 0.2 s. Negative ones become 0, and ones above 1 begin in
// a later pass.
void Animator::EnterState(int layer, int state, double normalizedTime) {
    LayerState& L = layers[layer];
    L.state = state;
    L.entered = true;
    L.posed = false;
    L.time = std::max(normalizedTime, 0.0) * StateLength(layer);
    ++stateChanges;
}

double Animator::StateLength(int layer) const {
    const LayerState& L = layers[layer];
    return L.state < 0 ? 1.0 : compiled->layers[layer].states[L.state].Length();
}

// The fixed speed times the parameter's current value, if the state names one: 2 with a parameter
// at 0.5 gives 1. The parameter is read anew on each call, so changes apply from the next step.
double Animator::StateSpeed(int layer) const {
    const LayerState& L = layers[layer];
    if (L.state < 0) return 1.0;
    const auto& s = compiled->layers[layer].states[L.state];
    return s.speed * (s.speedParameter >= 0 ? values[s.speedParameter].f : 1.f);
}

// Before a layer has entered a state, this reports the default state at time 0, the one the first
// step will enter. An invalid layer gives an info with an empty name.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    AnimatorStateInfo info;
    if (!Bind() || layer < 0 || layer >= static_cast<int>(layers.size())) return info;
    const auto& cl = compiled->layers[layer];
    int state = layers[layer].state >= 0 ? layers[layer].state : cl.defaultState;
    if (state < 0) return info;
    const auto& s = cl.states[state];
    double length = s.Length();
    info.name = s.name;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = static_cast<float>(length);
    // Counts whole passes as well: 2 s into a looping state of 0.8 s is 2.5, so the fraction is
    // the position within the pass.
    info.normalizedTime = layers[layer].state >= 0 ? static_cast<float>(layers[layer].time / length) : 0.f;
    info.speed = s.speed * (s.speedParameter >= 0 ? values[s.speedParameter].f : 1.f);
    info.loop = s.Loops();
    return info;
}

// At most one entry, since a state has one clip; empty for a state without a clip or an invalid
// layer.
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
    if (!Bind() || layer < 0 || layer >= static_cast<int>(layers.size())) return {};
    const auto& cl = compiled->layers[layer];
    int state = layers[layer].state >= 0 ? layers[layer].state : cl.defaultState;
    if (state < 0 || !cl.states[state].clip) return {};
    return {AnimatorClipInfo{cl.states[state].clip.get()}};
}

bool Animator::HasState(int layer, int stateHash) {
    if (!Bind() || layer < 0 || layer >= static_cast<int>(compiled->layers.size())) return false;
    return compiled->layers[layer].byHash.count(stateHash) > 0;
}

int Animator::layerCount() { return Bind() ? static_cast<int>(compiled->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) {
    if (!Bind() || layer < 0 || layer >= static_cast<int>(compiled->layers.size())) return {};
    return compiled->layers[layer].name;
}

// --- stepping ------------------------------------------------------------------------------------

namespace {

// Whether an exit time is reached while the state's normalised time goes from a to b. Below 1 it
// counts in every pass; from 1 on, once reached it stays reached.
bool ExitReached(double exitTime, double a, double b) {
    // k is the latest pass whose exit point lies at or before b. For an exit time of 0.75 and a
    // step from 1.5 to 1.8, k is floor(1.05) = 1 and the point 1.75 lies after 1.5, so it is
    // reached. The strict comparison with a keeps a step that starts on the point from counting it
    // again.
    if (exitTime < 1.0) {
        double k = std::floor(b - exitTime);
        return k >= 0 && k + exitTime > a;
    }
    return b >= exitTime;
}

// Where (in normalised time) the exit time was crossed between a and b.
double ExitPoint(double exitTime, double a, double b) {
    // From 1 on, a point already passed gives a, so no further events of the old state are due.
    if (exitTime >= 1.0) return std::max(exitTime, a);
    // The first crossing after a, even if the step covers several passes: 0.75 with a = 1.5 gives
    // floor(0.75) + 1 = 1, hence 1.75.
    double k = std::floor(a - exitTime) + 1.0;
    return std::min(k + exitTime, b);
}

}  // namespace

// All conditions must hold, so a transition without conditions always passes here and depends on
// its exit time alone.
bool Animator::ConditionsHold(const detail::CompiledTransition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = values[c.parameter];
        bool isInt = compiled->parameters[c.parameter].type == AnimatorParameterType::Int;
        double number = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v.b; break;
        case AnimatorConditionMode::IfNot: ok = !v.b; break;
        case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
        case AnimatorConditionMode::Less: ok = number < c.threshold; break;
        // Equality works on whole numbers and cuts the threshold towards zero, so a threshold of
        // 2.9 compares as 2.
        case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
        case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// The first eligible transition wins, with any-state transitions ahead of the state's own and each
// list in its stored order. The layer must already be in a state, as `current` is used as an
// index.
const detail::CompiledTransition* Animator::PickTransition(int layer, double a, double b) const {
    const auto& cl = compiled->layers[layer];
    const int current = layers[layer].state;
    auto eligible = [&](const detail::CompiledTransition& t) {
        if (!ConditionsHold(t)) return false;
        return !t.hasExitTime || ExitReached(t.exitTime, a, b);
    };
    for (const auto& t : cl.anyState) {
        // Without this, an any-state transition whose bool condition stays true would restart its
        // own destination on every step.
        if (t.destination == current && !t.canTransitionToSelf) continue;
        if (eligible(t)) return &t;
    }
    for (const auto& t : cl.states[current].transitions) {
        if (eligible(t)) return &t;
    }
    return nullptr;
}

// Uses up the triggers named in this transition's conditions and leaves other triggers set. Values
// are shared by all layers, so a trigger consumed here is gone for the layers stepped later in the
// same frame.
void Animator::TakeTransition(int layer, const detail::CompiledTransition& t) {
    for (const auto& c : t.conditions) {
        if (compiled->parameters[c.parameter].type == AnimatorParameterType::Trigger) values[c.parameter].b = false;
    }
    EnterState(layer, t.destination, t.offset);
}

void Animator::FireStateEvents(int layer, double from, double to, bool includeStart) {
    const LayerState& L = layers[layer];
    const auto& clip = compiled->layers[layer].states[L.state].clip;
    if (!clip || clip->events.empty()) return;
    // A called method may destroy this animator or change its state. keepGoing is handed to
    // FireEvents so that it can stop before the remaining events of a clip that is no longer
    // current.
    Ref<Animator> self(this);
    const int changes = stateChanges;
    auto keepGoing = [&] { return self && stateChanges == changes; };
    detail::FireEvents(*clip, from, to, includeStart, *gameObject(), keepGoing);
}

// Applies the clip at the layer's current time; a state without a clip leaves the object as it is.
// `newState` tells the binder that the state was just entered.
void Animator::Show(int layer, bool newState) {
    const LayerState& L = layers[layer];
    if (L.state < 0 || !gameObject()) return;
    const auto& clip = compiled->layers[layer].states[L.state].clip;
    if (clip) binder.Apply(*clip, detail::ClipTime(*clip, L.time), *gameObject(), newState);
}

void Animator::StepLayer(int layer, double deltaTime) {
    const auto& cl = compiled->layers[layer];
    if (cl.states.empty()) return;
    // A layer without a state enters its default one here, on its first step, so binding alone
    // fires no events.
    if (layers[layer].state < 0) EnterState(layer, cl.defaultState, 0);
    Ref<Animator> self(this);
    auto stillHere = [&] { return static_cast<bool>(self); };

    // Transitions that hold before any time passes (a trigger set this frame).
    double length = StateLength(layer);
    double now = layers[layer].time / length;
    bool took = false;
    // With an empty range, an exit time below 1 cannot be reached, since its point would have to
    // lie after `now` and not beyond it. Transitions without an exit time can pass, and so can
    // exit times from 1 on that were already reached.
    if (const auto* t = PickTransition(layer, now, now)) {
        TakeTransition(layer, *t);
        took = true;
    }
    // `entered` is cleared before the events fire, so if one of them calls Play, the flag set by
    // that call survives for the next step. The pose follows the events and is skipped when they
    // switched state.
    auto showEntry = [&] {
        layers[layer].entered = false;
        double at = layers[layer].time;
        int changes = stateChanges;
        FireStateEvents(layer, at, at, true);
        if (stillHere() && stateChanges == changes) Show(layer, !layers[layer].posed);
    };
    // The entry step does not add deltaTime: a new state shows its start point for one full step,
    // and its time begins to move on the next.
    if (layers[layer].entered) {
        showEntry();
        return;
    }

    LayerState& L = layers[layer];
    double from = L.time;
    // A negative speed runs the state backwards, but never past its start.
    double to = std::max(0.0, from + deltaTime * StateSpeed(layer));
    // Stored before events fire, so a method they call that asks for the state info sees the time
    // at the end of this step.
    L.time = to;
    if (!took) {
        length = StateLength(layer);
        if (const auto* t = PickTransition(layer, from / length, to / length)) {
            if (t->hasExitTime) {
                int changes = stateChanges;
                // The old state fires its events up to the exit point and no further. In a state
                // of 1 s with exit time 0.6, a step from 0.5 to 0.7 fires an event at 0.55 but not
                // one at 0.65.
                FireStateEvents(layer, from, ExitPoint(t->exitTime, from / length, to / length) * length, false);
                // An event that switched the state itself takes precedence, and `t` is dropped.
                if (!stillHere() || stateChanges != changes) return;
            }
            // The part of the step beyond the exit point is not carried over; the next state
            // begins exactly at its offset.
            TakeTransition(layer, *t);
            showEntry();
            return;
        }
    }
    int changes = stateChanges;
    // The start is left out because the previous step already fired events at that time; including
    // it would call them twice.
    FireStateEvents(layer, from, to, false);
    if (stillHere() && stateChanges == changes) Show(layer, false);
}

void Animator::Step(float deltaTime) {
    if (!Bind()) return;
    Ref<Animator> self(this);
    // A non-finite delta counts as 0, so it cannot spoil the stored times, yet entries and
    // transitions that need no time still happen.
    double delta = std::isfinite(deltaTime) ? static_cast<double>(deltaTime) * speed : 0.0;
    for (int l = 0; l < static_cast<int>(layers.size()) && self; ++l) StepLayer(l, delta);
}

void Animator::AdvanceFrame(float scaledDelta, float unscaledDelta) {
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

// Registers with the AnimatorSystem on the first enable; the flag keeps later enables from adding
// this animator again.
void Animator::OnEnable() {
    if (registered) return;
    registered = true;
    detail::AnimatorSystem::Get().Add(this);
}

// The methods declared here can be called by name, from animation events too. A clip can therefore
// set a trigger or play another state on its own animator, which is the case the stateChanges
// checks handle.
void Animator::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("runtimeAnimatorController", runtimeAnimatorController);
    r.Field("speed", speed);
    r.Field("updateMode", updateMode);
    r.Method("SetTrigger", &Animator::SetTriggerByName, this);
    r.Method("ResetTrigger", &Animator::ResetTriggerByName, this);
    r.Method("Play", &Animator::PlayByName, this);
}

void RegisterAnimationComponents() {
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<Animation>();
}

}  // namespace engine
