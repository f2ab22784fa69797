#pragma once
// A component lives on a game object and receives the lifecycle calls, in this order:
// Awake (inside AddComponent or at first activation, also when disabled), OnEnable (when enabled
// and active in the hierarchy), Start (before its first Update), Update / LateUpdate /
// FixedUpdate (only while enabled and active), OnDisable, OnDestroy (only if it woke).
// Activation runs Awake and OnEnable synchronously, so a panel shown mid-function sees the
// state it was shown with.
#include <memory>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // A new, default-constructed component of the same type (ENGINE_COMPONENT supplies it).
    virtual std::unique_ptr<Component> NewInstance() const = 0;
    virtual size_t InstanceSize() const = 0;  // sizeof the concrete type
    const char* TypeName() const override = 0;
    std::string ToString() const override;

    template <class T>
    T* GetComponent() const;

    // Stepwise routines hosted on this component. The first step runs inside StartCoroutine;
    // the routine ends silently when this object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle, empty by default.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Component* /*otherCollider*/) {}

private:
    friend class World;
    friend class GameObject;
    friend RectTransform* ConvertToRect(GameObject*);
    GameObject* owner = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool onEnableRan = false;
    int updateSlot = -1;  // index in the world's list of enabled components
};

}  // namespace engine

// Declares the type name and factory of a concrete component type.
#define ENGINE_COMPONENT(Type)                                                                     \
public:                                                                                            \
    static constexpr const char* StaticTypeName() { return #Type; }                                \
    const char* TypeName() const override { return #Type; }                                        \
    std::unique_ptr<engine::Component> NewInstance() const override { return std::make_unique<Type>(); } \
    size_t InstanceSize() const override { return sizeof(Type); }
