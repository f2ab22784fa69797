#pragma once
// An entity of a scene: name, tag, layer, own active flag, a transform (always the first
// component) and further components. A game object in no scene is a template (prefab): it can
// be cloned but never wakes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

enum class TransformKind { Plain, Rect };

class GameObject final : public Object {
public:
    // A new, active object at the root of the active scene, or under `parent` (in its scene;
    // a child of a template is part of the template).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);
    // A template in no scene; its owner decides its lifetime.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name, TransformKind kind = TransformKind::Plain);

    ~GameObject() override;

    Transform* transform() const;
    RectTransform* rectTransform() const;  // none for a plain transform
    Scene* scene() const;                  // none for a template
    bool IsTemplate() const { return scene() == nullptr; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return activeInTree; }
    void SetActive(bool active);

    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);  // wakes it when active
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Its memory comes from the engine's pool, as the object's does.
    using ComponentList = std::vector<std::unique_ptr<Component>, SmallBlockAllocator<std::unique_ptr<Component>>>;
    const ComponentList& components() const { return componentList; }

    // An active object by name, or by path "a/b/c"; a leading "/" means a root object.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

    // Calls the method on every component that has it; logs an error when none has it and a
    // receiver is required.
    void SendMessage(std::string_view method, const MethodArg& arg = {}, bool requireReceiver = true);
    void BroadcastMessage(std::string_view method, const MethodArg& arg = {}, bool requireReceiver = true);

    std::string ToString() const override;
    const char* TypeName() const override { return "GameObject"; }
    void Reflect(Reflector& r) override;

    // Depth-first walk of this object and its descendants (pre-order).
    template <class F>
    void ForEachInTree(F&& f, bool includeInactive = true);

private:
    friend class World;
    friend class Transform;
    friend RectTransform* ConvertToRect(GameObject*);
    GameObject(std::string name, TransformKind kind);

    ComponentList componentList;  // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> children;
    GameObject* parent = nullptr;
    Scene* ownScene = nullptr;  // set on roots; children ask their root
    bool activeFlag = true;
    bool activeInTree = false;
};

// --- templates -------------------------------------------------------------------------------

template <class T>
T* GameObject::AddComponent() {
    if constexpr (std::is_same_v<T, RectTransform>) {
        return ConvertToRect(this);
    } else {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : componentList) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : componentList) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    }
    return out;
}

template <class F>
void GameObject::ForEachInTree(F&& f, bool includeInactive) {
    if (!includeInactive && !activeInTree) return;
    f(this);
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->IsAlive()) children[i]->ForEachInTree(f, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInTree && !IsTemplate()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children) {
        if (!child->IsAlive()) continue;
        if (!includeInactive && !child->activeFlag) continue;
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->ForEachInTree(
        [&](GameObject* g) {
            if (!includeInactive && !g->activeFlag) return;
            for (auto* t : g->GetComponents<T>()) out.push_back(t);
        },
        true);
    if (!includeInactive) {
        // Drop anything under an inactive ancestor.
        std::erase_if(out, [](T* t) {
            for (auto* g = dynamic_cast<Component*>(t)->gameObject(); g; g = g->parent) {
                if (!g->activeFlag) return true;
            }
            return false;
        });
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->parent) {
        if (!includeInactive && !g->activeInTree && !g->IsTemplate()) continue;
        if (auto* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}

}  // namespace engine
