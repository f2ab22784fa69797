#pragma once
// Inside the prefab library: reading the references of a file — {"ref": id} to an object of the
// same file, {"resource": path} to an asset — once every object of the file exists. Prefab and
// scene files and data assets share it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonArchive.h"

namespace engine::detail {

class FileReferenceReader final : public JsonReferenceResolver {
public:
    using Lookup = std::function<Object*(const std::string& path, const std::type_info& type)>;
    // `what` starts every message: "prefab stage", "data asset cosmetics/bars".
    FileReferenceReader(Lookup lookup, std::string what) : find(std::move(lookup)), source(std::move(what)) {}

    std::unordered_map<int64_t, Object*> objects;  // by the ids of the file

    void ReadReference(const nlohmann::ordered_json& value, const RefSlot& slot) override { pending.push_back({value, slot}); }
    nlohmann::ordered_json WriteReference(Object&) override { return nullptr; }

    // Fills every reference read so far (logging what cannot be found or has the wrong type).
    void Resolve();

private:
    struct Pending {
        nlohmann::ordered_json value;
        RefSlot slot;
    };
    std::vector<Pending> pending;
    Lookup find;
    std::string source;
};

}  // namespace engine::detail
