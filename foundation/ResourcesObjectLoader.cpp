/*
 * Wraps the load in a lambda and hands it, with both callbacks, to LoadAtOnce. The lambda reads
 * resourcePath through this, so the loader must still exist whenever it runs.
 */
#include "foundation/ResourcesObjectLoader.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "foundation/Logger.h"

namespace starcue {

engine::Routine ResourcesObjectLoader::LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) {
    auto load = [this, type]() -> std::optional<engine::Object*> {
        Logger::Log("START LOAD OBJECT FROM RESOUCE: " + resourcePath);
        // A component type also loads the whole entity first, and PickFrom then chooses the result
        // from it.
        if (type.IsTemplate() || type.IsComponent()) {
            if (engine::GameObject* entity = engine::Resources::Load<engine::GameObject>(resourcePath).get()) {
                return type.PickFrom(*entity);
            }
        } else if (engine::Object* asset = engine::Resources::LoadObject(resourcePath, type.type)) {
            return asset;
        }
        engine::Log::Error("Couldn't not load object from " + resourcePath);
        return std::nullopt;
    };
    return LoadAtOnce(std::move(load), std::move(onSuccess), std::move(onFailed));
}

}  // namespace starcue
