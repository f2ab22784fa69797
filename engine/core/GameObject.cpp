/*
 * Builds game objects, switches them on and off, finds them by name, path or tag, and delivers
 * messages to their components by method name. Creation in a scene, waking and putting to sleep
 * are handed to the World; this code keeps the object's own active flag and decides when the World
 * has to act. Lookups skip inactive objects, while messages reach them too.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName, TransformKind kind) {
    name = std::move(objectName);
    std::unique_ptr<Transform> t;
    if (kind == TransformKind::Rect) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    // The owner is set before the transform goes into slot 0. transform() casts that slot without
    // a check, so no other kind of component may take it.
    t->owner = this;
    componentList.reserve(4);  // the transform and the few components most objects have
    componentList.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName, Transform* parent, TransformKind kind) {
    return World::Get().CreateObject(std::move(objectName), parent, kind);
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string objectName, TransformKind kind) {
    // The constructor is private, so make_unique cannot reach it. ownScene stays null, which is
    // what makes the object a template.
    return std::unique_ptr<GameObject>(new GameObject(std::move(objectName), kind));
}

Transform* GameObject::transform() const { return static_cast<Transform*>(componentList[0].get()); }

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(componentList[0].get()); }

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent) g = g->parent;
    return g->ownScene;
}

void GameObject::SetActive(bool active) {
    if (activeFlag == active) return;
    activeFlag = active;
    // A root needs a scene in place of an active parent, so switching a template root on changes
    // only its flag. Likewise a child switched on under an inactive parent gets activeFlag true
    // but now false, and the World is not called.
    bool parentActive = parent ? parent->activeInTree : (ownScene != nullptr);
    bool now = active && parentActive && IsAlive();
    if (now == activeInTree) return;
    if (now) World::Get().ActivateTree(this);
    else World::Get().DeactivateTree(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    return World::Get().AddComponent(this, std::move(component));
}

std::string GameObject::ToString() const { return name + " (GameObject)"; }

void GameObject::Reflect(Reflector& r) {
    r.Method("SetActive", &GameObject::SetActive, this);
}

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Empty parts are dropped: "/a//b/" gives a and b, while "" and "/" give none. The last start
    // is size + 1, which ends the loop. The views point into the caller's text.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

GameObject* Descend(GameObject* from, const std::vector<std::string_view>& parts, size_t first) {
    Transform* t = from->transform();
    // Takes the first child of each name and never backtracks: with two children "a", of which
    // only the second holds "b", the path "a/b" gives null.
    for (size_t i = first; i < parts.size() && t; ++i) {
        Transform* next = nullptr;
        for (int c = 0; c < t->childCount(); ++c) {
            Transform* child = t->GetChild(c);
            if (child->gameObject()->name == parts[i]) {
                next = child;
                break;
            }
        }
        t = next;
    }
    return t ? t->gameObject() : nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    for (Scene* scene : World::Get().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (found) break;
            if (rooted) {
                if (root->name == parts[0]) {
                    GameObject* g = Descend(root, parts, 1);
                    if (g && g->activeInHierarchy()) found = g;
                }
                continue;
            }
            root->ForEachInTree(
                [&](GameObject* g) {
                    // Each active object of that name may start the path, so a failed descent at
                    // one lets the walk go on to the next.
                    if (found || g->name != parts[0]) return;
                    GameObject* target = Descend(g, parts, 1);
                    if (target && target->activeInHierarchy()) found = target;
                },
                false);
        }
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view wanted) {
    GameObject* found = nullptr;
    ForEachLoadedObject(
        [&](GameObject* g) {
            if (!found && g->tag == wanted) found = g;
        },
        false);
    return found;
}

void GameObject::SendMessage(std::string_view method, const MethodArg& arg, bool requireReceiver) {
    bool received = false;
    // Components added or removed by a receiver do not join this round.
    std::vector<Ref<Component>> targets;
    for (auto& c : componentList) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        // With |= the method is called on each remaining component even after one has answered; a
        // short-circuiting || would stop there.
        if (Component* c = ref.get()) received |= InvokeMethod(c, method, arg);
    }
    if (!received && requireReceiver) Log::Error("SendMessage " + std::string(method) + " has no receiver on " + ToString());
}

void GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg, bool requireReceiver) {
    // The tree is collected before the first call, as a receiver may destroy or move objects;
    // those gone by their turn are skipped.
    std::vector<Ref<GameObject>> tree;
    ForEachInTree([&](GameObject* g) { tree.emplace_back(g); }, true);
    bool any = false;
    for (auto& ref : tree) {
        GameObject* g = ref.get();
        if (!g) continue;
        for (auto& c : g->componentList) any |= InvokeMethod(c.get(), method, arg);
    }
    if (!any && requireReceiver) Log::Error("BroadcastMessage " + std::string(method) + " has no receiver under " + ToString());
}

}  // namespace engine
