#pragma once
// The lighter base of process-wide components: no lock, no log, no creation hook. Instance()
// finds the first active T in the loaded scenes, or creates an object named after the type, and
// keeps it across scene loads. Once an instance exists, any other T removes its own component
// (not its object) when it wakes; the removal takes effect at the end of the frame, so an
// overriding Awake that called this one first still finishes its own set-up.
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        engine::Ref<T>& instance = singleton_detail::InstanceOf<T>();
        if (instance) return instance.get();
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            // Its Awake comes back here and finds it, so it keeps its component.
            found = engine::GameObject::Create(T::StaticTypeName())->template AddComponent<T>();
        }
        instance.Reset(found);
        engine::DontDestroyOnLoad(found->gameObject());
        return found;
    }

    // True when this component is the instance; otherwise removes this component and says false.
    bool CheckInstance() {
        if (Instance() == this) return true;
        engine::Object::Destroy(this);
        return false;
    }

    void Awake() override { CheckInstance(); }
};

}  // namespace starcue
