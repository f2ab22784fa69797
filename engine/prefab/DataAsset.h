#pragma once
// Records stored as files of their own: cosmetic records, note-mapping tables, collections. A
// data asset is an object with reflected fields; a field may hold another asset by path
// ({"resource": "icons/star"}: a sprite, a prefab, another data asset), looked up where the file
// came from (its bundle first, then the packaged resources). Files are JSON, "<path>.asset":
//   {"type": "HealthBarCollection", "fields": {"collection": [{"resource": "cosmetics/bar-red"}]}}
// Types are known by name, like components, once registered at start-up:
//   DataAssets::Register<HealthBarCollection>();
//   Ref<HealthBarCollection> bars = Resources::Load<HealthBarCollection>("cosmetics/healthbars");
// A file whose type derives from the one asked for loads as its own type; any other type, an
// unknown one or a file that is not JSON gives none (logged). Fields of the wrong kind keep their
// defaults (warned), absent ones too. A downloaded data asset is data only: nothing in it is run.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/storage/AssetOrigin.h"

namespace engine {

class DataAsset : public Object, public std::enable_shared_from_this<DataAsset> {
public:
    const char* TypeName() const override = 0;  // ENGINE_DATA_ASSET supplies it
};

class DataAssets {
public:
    DataAssets() = delete;

    using Factory = std::unique_ptr<DataAsset> (*)();
    // Makes the type known by its name and lets resources and bundles load it (and, through it,
    // any data asset as DataAsset).
    template <class T>
    static void Register() {
        Register(T::StaticTypeName(), typeid(T), [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); },
                 [](const DataAsset& a) { return dynamic_cast<const T*>(&a) != nullptr; });
    }
    static void Register(std::string typeName, std::type_index type, Factory factory, bool (*isA)(const DataAsset&));

    static std::unique_ptr<DataAsset> Create(std::string_view typeName);  // none when unknown
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();

    // From a file's text; none (logged, naming `source`) when it is not a data asset of a
    // registered type.
    static std::unique_ptr<DataAsset> FromJson(std::string_view text, std::string_view source, const AssetOrigin& origin = {});
};

}  // namespace engine

// Declares the type name of a concrete data asset type (the name its files give as "type").
#define ENGINE_DATA_ASSET(Type)                                                                    \
public:                                                                                            \
    static constexpr const char* StaticTypeName() { return #Type; }                                \
    const char* TypeName() const override { return #Type; }
