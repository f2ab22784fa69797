/*
 * Finds scene objects by name and creates them when absent. The by-name FindChild wraps
 * IsNameMatch in a predicate for the template search in the header, which walks the tree through
 * ChildTransforms. FindOrCreate compares names exactly and, under a parent, looks one level deep,
 * so the two can differ on the same object.
 */
#include "foundation/SceneObjectUtil.h"

#include <algorithm>
#include <string>

#include "engine/core/Objects.h"

namespace starcue {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Bytes outside A to Z pass unchanged, so accented letters match only when identical.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SceneObjectUtil::IsNameMatch(std::string_view name, std::string_view exactName) {
    const std::string_view a = Trim(name);
    const std::string_view b = Trim(exactName);
    // The size check must come first: std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

engine::GameObject* SceneObjectUtil::FindOrCreate(std::string_view name, engine::Transform* parent,
                                                  engine::GameObject* templateObject) {
    if (parent == nullptr) {
        if (engine::GameObject* found = engine::GameObject::Find("/" + std::string(name))) return found;
    } else {
        for (engine::Transform* child : ChildTransforms(parent)) {
            if (child->gameObject()->name == name) return child->gameObject();
        }
    }
    engine::GameObject* made = templateObject != nullptr ? engine::Instantiate(*templateObject, parent)
                                                         : engine::GameObject::Create(std::string(name), parent);
    // A clone must take the requested name, or the next call would not find it and would make
    // another.
    if (made != nullptr) made->name = std::string(name);
    return made;
}

engine::Transform* SceneObjectUtil::FindChild(engine::Transform* root, std::string_view exactName) {
    return FindChild(root, [&](engine::Transform* t) { return IsNameMatch(t->gameObject()->name, exactName); });
}

std::vector<engine::Transform*> SceneObjectUtil::ChildTransforms(engine::Transform* node) {
    std::vector<engine::Transform*> children;
    const int count = node->childCount();
    children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) children.push_back(node->GetChild(i));
    return children;
}

}  // namespace starcue
