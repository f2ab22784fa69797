#pragma once
// Component types by name, for prefab and scene files.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register() {
        Register(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }
    static void Register(std::string name, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view name);  // none when unknown
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
