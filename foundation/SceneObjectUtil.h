#pragma once
// Finding scene objects by name. The search rules live here, generic over the node type, so the
// scene forms (on transforms) are one-line wrappers over them.
#include <iterator>
#include <string_view>
#include <vector>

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

}  // namespace starcue
