#pragma once
// Asset fields (sprites, textures, fonts) are shared handles: whoever shows an asset keeps it
// alive. In prefab files they read and write like references to resources by path.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
    requires(std::is_base_of_v<Object, T> && requires(T& t) { t.weak_from_this(); })
struct FieldTraits<std::shared_ptr<T>> {
    static void Serialize(Archive& a, std::shared_ptr<T>& v) {
        a.Reference(RefSlot{&v,
                            [](const void* r) -> Object* { return static_cast<const std::shared_ptr<T>*>(r)->get(); },
                            [](void* r, Object* o) {
                                auto& slot = *static_cast<std::shared_ptr<T>*>(r);
                                T* typed = o ? dynamic_cast<T*>(o) : nullptr;
                                slot = typed ? std::static_pointer_cast<T>(typed->weak_from_this().lock()) : nullptr;
                                return slot != nullptr || o == nullptr;
                            },
                            &typeid(T)});
    }
    static constexpr bool hasRefs = false;  // assets live outside the cloned tree
};

}  // namespace engine
