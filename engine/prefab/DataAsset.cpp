/*
 * Keeps the table of data asset types by name and builds records from JSON text. Reading has two
 * steps: Parse turns text into a checked document, and Build makes the record and fills it. The
 * registered loaders run them as separate callbacks, with the document handed over in a std::any,
 * while FromJson runs both at once. Both steps report failure by throwing.
 */
#include "engine/prefab/DataAsset.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/json/JsonArchive.h"
#include "engine/prefab/FileReferences.h"
#include "engine/storage/AssetLoaders.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct DataType {
    DataAssets::Factory make;
    bool (*isA)(const DataAsset&);
};

// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, DataType, std::less<>>& Types() {
    static std::map<std::string, DataType, std::less<>> types;
    return types;
}

// Any thread: the file's document, checked for its shape.
std::shared_ptr<const Json> Parse(std::string_view text) {
    auto doc = std::make_shared<Json>();
    std::string error;
    if (!ParseJson(text, *doc, &error)) throw std::runtime_error("not valid JSON: " + error);
    // Build reads "type" without testing it again, so it relies on this check.
    if (!doc->is_object() || !doc->contains("type") || !(*doc)["type"].is_string()) {
        throw std::runtime_error("a data asset needs an object with a \"type\"");
    }
    return doc;
}

// Main thread: the record of the file's type, its fields read and its references looked up.
std::unique_ptr<DataAsset> Build(const Json& doc, std::string_view source, const AssetOrigin& origin,
                                 bool (*accepts)(const DataAsset&)) {
    std::string type = doc["type"].get<std::string>();
    auto asset = DataAssets::Create(type);
    if (!asset) throw std::runtime_error("unknown data asset type " + type);
    // Tested before any field is read, so a record of the wrong type doesn't load the assets it
    // refers to. A null accepts lets each type through.
    if (accepts && !accepts(*asset)) throw std::runtime_error("a " + type + " is not of the type asked for");
    if (doc.contains("fields")) {
        detail::FileReferenceReader references(
            [origin](const std::string& path, const std::type_info& wanted) { return origin.Load(path, std::type_index(wanted)); },
            "data asset " + std::string(source));
        Object& fields = *asset;
        // Each message is a field that could not be read; it is logged and the record is still
        // built.
        for (const auto& m : FromJsonValue<Object>(doc["fields"], fields, &references)) {
            Log::Warning("data asset " + std::string(source) + ": field " + type + "." + m);
        }
        // Comes after the fields are read, because the reader has by then met the references it
        // has to look up.
        references.Resolve();
    }
    return asset;
}

}  // namespace

void DataAssets::Register(std::string typeName, std::type_index type, Factory factory, bool (*isA)(const DataAsset&)) {
    // Registering a name again replaces its entry.
    Types()[typeName] = {factory, isA};
    auto kind = [typeName](std::type_index as, bool (*accepts)(const DataAsset&)) {
        return AssetKind{as, {".asset"},
                         [accepts](const AssetData& d, std::any& decoded) -> std::shared_ptr<Object> {
                             // The cast must name exactly the type Parse returns, or any_cast
                             // throws.
                             auto& doc = std::any_cast<std::shared_ptr<const Json>&>(decoded);
                             return std::shared_ptr<DataAsset>(Build(*doc, d.source, d.origin, accepts));
                         },
                         [](const AssetData& d) -> std::any { return Parse(d.text()); },
                         {}, {}, {}, kMaxTextAssetBytes};
    };
    AssetLoaders::Register(kind(type, isA));
    AssetLoaders::Register(kind(typeid(DataAsset), nullptr));  // any data asset, as its own type
}

std::unique_ptr<DataAsset> DataAssets::Create(std::string_view typeName) {
    auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : it->second.make();
}

bool DataAssets::Has(std::string_view typeName) { return Types().find(typeName) != Types().end(); }

// Sorted by name, as the map keeps them, not in order of registration.
std::vector<std::string> DataAssets::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) names.push_back(name);
    return names;
}

// Parse and Build run one after the other on the calling thread, and what they throw ends here as
// a log line and a null result.
std::unique_ptr<DataAsset> DataAssets::FromJson(std::string_view text, std::string_view source, const AssetOrigin& origin) {
    try {
        auto doc = Parse(text);
        return Build(*doc, source, origin, nullptr);
    } catch (const std::exception& e) {
        Log::Error("cannot read data asset " + std::string(source) + ": " + e.what());
    }
    return nullptr;
}

}  // namespace engine
