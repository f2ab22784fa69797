/*
 * Runs a list of loaders in order, in two ways over the same list. The callback way starts a
 * coroutine on the host for each loader and lets that loader's failure callback start the next
 * one. The routine way pulls each loader in a loop and judges by the records it yields.
 */
#include "foundation/ResourceListLoader.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/Logger.h"

namespace starcue {

std::shared_ptr<ResourceListLoader> ResourceListLoader::Create(engine::Component* host) {
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<ResourceListLoader>(new ResourceListLoader(host));
}

ResourceListLoader& ResourceListLoader::Add(std::unique_ptr<ObjectLoader> loader) {
    // Null loaders are dropped here, so the steps can dereference entries without a test.
    if (loader) loaders.push_back(std::move(loader));
    return *this;
}

void ResourceListLoader::Load(LoadedCallback onSuccess, FailedCallback onFailed) {
    Logger::Log("START LOAD OBJECT: " + std::to_string(loaders.size()));
    StartStep(shared_from_this(), 0, LoadType::Template(), std::move(onSuccess), std::move(onFailed));
}

void ResourceListLoader::StartStep(std::shared_ptr<ResourceListLoader> self, size_t index, LoadType type,
                                   LoadedCallback onSuccess, FailedCallback onFailed) {
    // Read before self is moved into the step below.
    engine::Component* host = self->host.get();
    if (!host) return;  // the host is gone: the chain ends without calling back
    host->StartCoroutine(Step(std::move(self), index, std::move(type), std::move(onSuccess), std::move(onFailed)));
}

engine::Routine ResourceListLoader::Step(std::shared_ptr<ResourceListLoader> self, size_t index, LoadType type,
                                         LoadedCallback onSuccess, FailedCallback onFailed) {
    // Past the last loader: with two loaders this is index 2, with none it is index 0.
    if (index >= self->loaders.size()) {
        if (onFailed) onFailed();
        LoadFailedResult failed;
        co_yield failed;
        co_return;
    }
    // The loader gets this closure in place of the caller's onFailed, which is just carried along
    // to the end of the list. The captured self keeps the chain alive between steps.
    FailedCallback next = [self, index, type, onSuccess, onFailed] { StartStep(self, index + 1, type, onSuccess, onFailed); };
    co_await self->loaders[index]->LoadTyped(type, onSuccess, std::move(next));
}

engine::Routine ResourceListLoader::RunAll(std::shared_ptr<ResourceListLoader> self, LoadType type) {
    size_t failures = 0;
    for (const auto& loader : self->loaders) {
        engine::Routine load = loader->LoadTyped(type, nullptr, nullptr);
        while (load.MoveNext()) {
            if (const auto* loaded = load.Current().As<LoadedObjectResult>()) {
                LoadedObjectResult result = *loaded;
                co_yield result;
                co_return;
            }
            if (load.Current().As<LoadFailedResult>()) ++failures;
        }
    }
    // Counts failure records, not loaders tried. Two loaders with one failing and one ending
    // silently give 1 of 2, so nothing is yielded; an empty list gives 0 of 0 and fails.
    if (failures >= self->loaders.size()) {
        engine::Log::Info("LOAD OBJECT FAILED");
        LoadFailedResult failed;
        co_yield failed;
    }
}

}  // namespace starcue
