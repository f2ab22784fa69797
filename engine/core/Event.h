#pragma once
// Code events (listeners added at run time) and scene-bound events (calls to a method by name
// on an object, stored in prefab and scene files, plus run-time listeners).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = nextId++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t listenerCount() const { return listeners.size(); }

    // Listeners added or removed while invoking take effect from the next call.
    void Invoke(Args... args) const {
        auto snapshot = listeners;
        for (auto& e : snapshot) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
};

// Calls `method` on `target` (a component, or a game object's own methods such as SetActive).
// Returns false when the target has no method of that name.
bool InvokeMethod(Object* target, std::string_view method, const MethodArg& argument = {});
// The method of that name that the target declares for calls by name (among overloads, the one
// taking `argKind`); none when it has none.
std::optional<MethodInfo> FindMethod(Object* target, std::string_view method, MethodArgKind argKind = MethodArgKind::None);
// Runs a found method on its target, logging what it throws.
void CallMethod(const MethodInfo& method, const Object& target, const MethodArg& argument);
MethodArgKind KindOf(const MethodArg& argument);

// One stored call of a scene-bound event.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    MethodArg argument;     // the stored argument (none, int, float or text), used unless `dynamic`
    Ref<Object> objectArgument;  // an object argument, kept as a handle so it never dangles
    bool dynamic = false;   // pass the event's own argument instead
    bool enabled = true;

    void Reflect(Reflector& r);
};

template <>
struct FieldTraits<MethodArg> {
    static void Serialize(Archive& a, MethodArg& v);
    static constexpr bool hasRefs = false;
};

template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "scene events carry at most one argument");

public:
    std::vector<PersistentCall> persistentCalls;

    int AddListener(std::function<void(Args...)> listener) { return runtime.AddListener(std::move(listener)); }
    void RemoveListener(int id) { runtime.RemoveListener(id); }
    // Removes run-time listeners only; stored calls stay (they can be switched off one by one).
    void RemoveAllListeners() { runtime.RemoveAllListeners(); }
    void SetPersistentListenerState(size_t index, bool on) {
        if (index < persistentCalls.size()) persistentCalls[index].enabled = on;
    }
    size_t runtimeListenerCount() const { return runtime.listenerCount(); }

    void Invoke(Args... args) const {
        auto calls = persistentCalls;  // a call may change the list
        for (const auto& call : calls) {
            if (!call.enabled || !call.target) continue;
            MethodArg arg = call.argument;
            if (call.objectArgument) arg = call.objectArgument.object();
            if constexpr (sizeof...(Args) == 1) {
                if (call.dynamic) arg = ToArg(args...);
            }
            InvokeMethod(call.target.object(), call.method, arg);
        }
        runtime.Invoke(args...);
    }

private:
    template <class A>
    static MethodArg ToArg(const A& a) {
        if constexpr (std::is_same_v<A, std::string>) return a;
        else if constexpr (std::is_floating_point_v<A>) return static_cast<float>(a);
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) return static_cast<int>(a);
        else if constexpr (std::is_pointer_v<A>) return static_cast<Object*>(a);
        else return std::monostate{};
    }
    Event<Args...> runtime;
};

// Clones and files carry the stored calls only, never run-time listeners.
template <class... Args>
struct FieldTraits<SceneEvent<Args...>> {
    static void Serialize(Archive& a, SceneEvent<Args...>& v) { FieldTraits<std::vector<PersistentCall>>::Serialize(a, v.persistentCalls); }
    static void Remap(SceneEvent<Args...>& v, const RefRemap& r) { FieldTraits<std::vector<PersistentCall>>::Remap(v.persistentCalls, r); }
    static void Copy(SceneEvent<Args...>& dst, const SceneEvent<Args...>& src) { dst.persistentCalls = src.persistentCalls; }
    static constexpr bool hasRefs = true;
};

}  // namespace engine
