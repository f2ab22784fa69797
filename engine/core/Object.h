#pragma once
// Base of everything that lives in a scene or is loaded as an asset, and the handle to it.
// A Ref<T> never dangles: once its object is destroyed it reads as none everywhere.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Reflection.h"
#include "engine/core/SmallBlockPool.h"

namespace engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object dies.
struct ObjectHandle {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    Object(const Object& other);  // a copy is a new object: own id, own handles
    Object& operator=(const Object& other);
    virtual ~Object();

    // Scene objects are many, small and short-lived: their memory comes from the engine's pool.
    static void* operator new(std::size_t size) { return SmallBlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SmallBlockPool::Free(block, size); }

    std::string name;

    int GetInstanceID() const { return instanceId; }
    const std::shared_ptr<ObjectHandle>& handle() const { return handleBlock; }
    // False from the moment destruction ran (OnDestroy) until the memory is gone.
    bool IsAlive() const { return handleBlock->object != nullptr; }

    // Text form "name (kind)".
    virtual std::string ToString() const;
    virtual const char* TypeName() const { return "Object"; }

    // Fields for files, clones and copies; call the base first.
    virtual void Reflect(Reflector&) {}

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* object, float delay = 0.f);
    // At once: lifecycle calls run now and handles read none on return.
    static void DestroyImmediate(Object* object);

protected:
    // Makes every Ref read none; called once by the owner when the object dies.
    void InvalidateHandles() { handleBlock->object = nullptr; }
    friend class World;
    friend class RectTransform* ConvertToRect(class GameObject*);

private:
    std::shared_ptr<ObjectHandle> handleBlock;
    int instanceId;
    mutable unsigned cloneEpoch = 0;  // scratch for reference remapping while cloning
    mutable Object* cloneTarget = nullptr;
};

// Non-owning handle. T may be an interface that an Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a none handle reads naturally as nullptr
    Ref(T* pointer) { Reset(pointer); }  // NOLINT
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.get());
    }

    T* get() const { return handle && handle->object ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Object* object() const { return handle ? handle->object : nullptr; }

    void Reset(T* pointer = nullptr) {
        ptr = pointer;
        Object* o = nullptr;
        if (pointer) {
            if constexpr (std::is_base_of_v<Object, T>) o = pointer;
            else o = dynamic_cast<Object*>(pointer);
        }
        handle = o ? o->handle() : nullptr;
        if (!o) ptr = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<ObjectHandle> handle;
    T* ptr = nullptr;
};

// Casts an object to T (none when it is not one).
template <class T>
T* As(Object* object) {
    return object ? dynamic_cast<T*>(object) : nullptr;
}

template <class T>
struct FieldTraits<Ref<T>> {
    static void Serialize(Archive& a, Ref<T>& v) {
        a.Reference(RefSlot{&v,
                            [](const void* r) { return static_cast<const Ref<T>*>(r)->object(); },
                            [](void* r, Object* o) {
                                T* typed = o ? dynamic_cast<T*>(o) : nullptr;
                                static_cast<Ref<T>*>(r)->Reset(typed);
                                return typed != nullptr || o == nullptr;
                            },
                            &typeid(T)});
    }
    static void Remap(Ref<T>& v, const RefRemap& remap) {
        Object* o = v.object();
        if (!o) return;
        Object* to = remap(o);
        if (to == o) return;
        if (to && typeid(*to) == typeid(*o)) {
            // A clone has its original's type, so T sits at the same place inside it.
            const auto offset = reinterpret_cast<const char*>(v.get()) - reinterpret_cast<const char*>(o);
            v.Reset(reinterpret_cast<T*>(reinterpret_cast<char*>(to) + offset));
            return;
        }
        v.Reset(to ? dynamic_cast<T*>(to) : nullptr);
    }
    static constexpr bool hasRefs = true;
};

}  // namespace engine
