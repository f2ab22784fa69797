#pragma once
// Base of the process-wide managers that exist once and are made on first use. Instance()
// finds the object of type T in the loaded scenes, or creates "(singleton) T", calls its Init()
// once and keeps it across scene loads. An instance that woke in a scene registers itself
// (replacing any earlier one) but is not kept: it dies with its scene.
//
//     class ToastManager final : public Singleton<ToastManager> {
//         ENGINE_COMPONENT(ToastManager)
//         ...
//     };
//
// A subclass that declares its own Awake() and does not call this one never registers itself.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

template <class T>
class Singleton : public engine::Component {
public:
    // The instance, found or created; with more than one object of T in the scenes, the error is
    // logged and the first one found is returned as it is (not created, not made persistent).
    static T* Instance();

    // Creation hook: called once on an instance that Instance() created, never on one it found.
    virtual void Init() {}

    void Awake() override { singleton_detail::InstanceOf<T>().Reset(static_cast<T*>(this)); }

private:
    // Re-entrant, so an Awake or Init that reaches Instance() again does not block.
    static inline std::recursive_mutex instanceLock;
};

template <class T>
T* Singleton<T>::Instance() {
    std::lock_guard lock(instanceLock);
    engine::Ref<T>& instance = singleton_detail::InstanceOf<T>();
    if (instance) return instance.get();

    const std::vector<T*> found = engine::FindObjectsOfType<T>();
    instance.Reset(found.empty() ? nullptr : found.front());
    if (found.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
    } else if (found.empty()) {
        const std::string typeName = T::StaticTypeName();
        engine::GameObject* object = engine::GameObject::Create("(singleton) " + typeName);
        T* created = object->template AddComponent<T>();
        instance.Reset(created);
        created->Init();
        engine::DontDestroyOnLoad(object);
        engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                          object->ToString() + "' was created with KeepForever.");
    } else {
        engine::GameObject* object = found.front()->gameObject();
        engine::Log::Info("[Singleton] Using instance already created: " + object->name);
        engine::DontDestroyOnLoad(object);
    }
    return instance.get();
}

}  // namespace starcue
