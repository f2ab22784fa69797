#pragma once
// Finding and making scene objects and components. The search rules live in the generic
// FindChild over any node type; the scene forms on transforms wrap it.
#include <concepts>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace starcue {

class SceneObjectUtil {
public:
    SceneObjectUtil() = delete;

    // Names match when equal after trimming blanks and lower-casing (ASCII letters) both sides.
    static bool IsNameMatch(std::string_view name, std::string_view exactName);

    // Depth-first over the descendants of `root` (not root itself), children in order, a child's
    // subtree before its next sibling; the first node that satisfies `predicate`, or none.
    // `childrenOf(node)` gives a node's children as a range of Node pointers.
    template <class Node, class ChildrenOf, class Predicate>
    static Node* FindChild(Node* root, ChildrenOf childrenOf, Predicate predicate);

    // The object's T, or a new T added to it when it has none; none for no object.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* object);

    // Without a parent: the active root object called `name` (path "/" + name); with one: the
    // parent's direct child of exactly that name. When there is none, a clone of
    // `templateObject` (or, without one, an empty object) named `name`, under `parent`.
    static engine::GameObject* FindOrCreate(std::string_view name, engine::Transform* parent = nullptr,
                                            engine::GameObject* templateObject = nullptr);

    // The first descendant of `root` (inactive ones included, root itself not) whose name
    // matches `exactName` as IsNameMatch says, depth-first in child order; none when none does.
    static engine::Transform* FindChild(engine::Transform* root, std::string_view exactName);
    template <class Predicate>
        requires std::predicate<Predicate&, engine::Transform*>
    static engine::Transform* FindChild(engine::Transform* root, Predicate predicate);

private:
    static std::vector<engine::Transform*> ChildTransforms(engine::Transform* node);
};

template <class Node, class ChildrenOf, class Predicate>
Node* SceneObjectUtil::FindChild(Node* root, ChildrenOf childrenOf, Predicate predicate) {
    if (root == nullptr) return nullptr;
    // An explicit stack: deep hierarchies cannot exhaust the call stack.
    std::vector<Node*> pending;
    auto pushChildren = [&](Node* node) {
        const auto& children = childrenOf(node);
        for (auto it = std::rbegin(children); it != std::rend(children); ++it) pending.push_back(*it);
    };
    pushChildren(root);
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node == nullptr) continue;
        if (predicate(node)) return node;
        pushChildren(node);
    }
    return nullptr;
}

template <class T>
T* SceneObjectUtil::GetOrAddComponent(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
}

template <class Predicate>
    requires std::predicate<Predicate&, engine::Transform*>
engine::Transform* SceneObjectUtil::FindChild(engine::Transform* root, Predicate predicate) {
    return FindChild(root, &SceneObjectUtil::ChildTransforms, predicate);
}

}  // namespace starcue
