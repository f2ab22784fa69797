#pragma once
// Which methods animation events may call. By default an event may call any method a component
// declares for calls by name in its Reflect (r.Method); the game can narrow that for a component
// type to a fixed table, so that the authored animations of a downloaded stage reach only those
// operations. An event naming a method that is not allowed is logged (once per world) and not
// called; the other components of the object still receive it.
//
//   AnimationEventPolicy::Narrow<AnimationTool>({"AddGameScore", "SetCameraZoom", "PlaySound"});
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AnimationEventPolicy {
public:
    AnimationEventPolicy() = delete;

    // Events may call only these methods on components of that type name (the exact type, not
    // its subclasses). Replaces an earlier narrowing of the type.
    static void Narrow(std::string componentType, std::vector<std::string> methods);
    template <class T>
    static void Narrow(std::vector<std::string> methods) {
        Narrow(T::StaticTypeName(), std::move(methods));
    }
    // Back to every declared method.
    static void Widen(std::string_view componentType);

    static bool Allows(const Component& component, std::string_view method);
};

}  // namespace engine
