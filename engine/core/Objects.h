#pragma once
// Queries over every loaded scene, and cloning.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Calls `f` for each object of every loaded scene (the persistent one included), roots in
// scene order, each tree depth-first.
void ForEachLoadedObject(const std::function<void(GameObject*)>& f, bool includeInactive);

// First object of type T (or implementing T) among the active objects of the loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachLoadedObject(
        [&](GameObject* g) {
            if (!found) found = g->GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachLoadedObject(
        [&](GameObject* g) {
            for (T* t : g->GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
int CountObjectsOfType(bool includeInactive = false) {
    return static_cast<int>(FindObjectsOfType<T>(includeInactive).size());
}

// Deep copy of an entity tree and its components' fields; references inside the copy point to
// the copy. The root is named with " (Clone)". Under `parent` (none: root of the active scene),
// keeping the template's local transform unless worldPositionStays.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    const GameObject* source = original.gameObject();
    // Find the component's index on its object so the clone's counterpart can be returned.
    size_t index = 0;
    for (; index < source->components().size(); ++index) {
        if (source->components()[index].get() == &original) break;
    }
    GameObject* clone = Instantiate(*source, parent, worldPositionStays);
    if (!clone || index >= clone->components().size()) return nullptr;
    return dynamic_cast<T*>(clone->components()[index].get());
}

}  // namespace engine
