/*
 * Keeps one process-wide table from component type name to the methods that animation events may
 * call on it. A type without an entry is unrestricted, while an entry with an empty list blocks
 * every method of that type.
 */
#include "engine/anim/AnimationEventPolicy.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// std::less<> lets find() take a string_view directly, without building a string for each lookup.
std::map<std::string, std::vector<std::string>, std::less<>>& Narrowed() {
    static std::map<std::string, std::vector<std::string>, std::less<>> table;
    return table;
}

}  // namespace

void AnimationEventPolicy::Narrow(std::string componentType, std::vector<std::string> methods) {
    Narrowed()[std::move(componentType)] = std::move(methods);
}

void AnimationEventPolicy::Widen(std::string_view componentType) {
    if (auto it = Narrowed().find(componentType); it != Narrowed().end()) Narrowed().erase(it);
}

bool AnimationEventPolicy::Allows(const Component& component, std::string_view method) {
    auto it = Narrowed().find(std::string_view(component.TypeName()));
    if (it == Narrowed().end()) return true;  // whatever it declares
    return std::find(it->second.begin(), it->second.end(), method) != it->second.end();
}

}  // namespace engine
