/*
 * Turns a load that finishes in one call into a routine that reports by callback and then yields
 * its result, and finds entries in a bundle by name and type.
 */
#include "foundation/ObjectLoader.h"

#include "engine/core/AsciiText.h"
#include "engine/storage/Bundle.h"

namespace starcue {

engine::Routine LoadAtOnce(std::function<std::optional<engine::Object*>()> load, LoadedCallback onSuccess,
                           FailedCallback onFailed) {
    // An empty optional means failure. An optional holding a null pointer still counts as success,
    // so onSuccess and the yielded result may carry null.
    const std::optional<engine::Object*> loaded = load();
    if (!loaded) {
        if (onFailed) onFailed();
        LoadFailedResult failed;
        co_yield failed;
        co_return;
    }
    if (onSuccess) onSuccess(*loaded);
    LoadedObjectResult result{engine::Ref<engine::Object>(*loaded)};
    co_yield result;
}

std::string FirstAssetNameContaining(const engine::Bundle& bundle, const std::string& part) {
    const std::string wanted = engine::ToLowerAscii(part);
    for (const std::string& name : bundle.Names()) {
        // The match ignores ASCII case and may sit anywhere in the name; an empty part matches the
        // first name.
        if (engine::ToLowerAscii(name).find(wanted) != std::string::npos) return name;
    }
    return "";
}

bool LoadFromBundle(engine::Bundle& bundle, const std::string& entryName, const LoadType& type, engine::Object*& loaded) {
    loaded = nullptr;
    if (entryName.empty()) return false;
    if (type.IsTemplate() || type.IsComponent()) {
        engine::GameObject* entity = bundle.Load<engine::GameObject>(entryName).get();
        if (!entity) return false;
        // True here means the entry was found; what PickFrom returned is not checked.
        loaded = type.PickFrom(*entity);
        return true;
    }
    loaded = bundle.LoadObject(entryName, type.type);
    return loaded != nullptr;
}

}  // namespace starcue
