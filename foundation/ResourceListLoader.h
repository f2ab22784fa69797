#pragma once
// A chain of object loaders tried in order until one succeeds, for things that can come from
// several places (an asset pack, the packaged resources, a bundle):
//
//     auto chain = ResourceListLoader::Create(this);
//     chain->Add(std::make_unique<AssetPackBundleLoader>(path, id))
//          .Add(std::make_unique<ResourcesObjectLoader>("chars/" + id));
//     co_await chain->LoadAs<Character>();   // or step it and look at the results
//
// Callback form: the first loader that succeeds calls onSuccess; onFailed runs once, after the
// last loader failed. Its steps run on the host, so the chain stops without calling back when
// the host is destroyed. Routine form: every loader runs to its end within one step (the local
// loaders never wait); the first LoadedObjectResult is yielded, and when every loader failed
// "LOAD OBJECT FAILED" goes to the log and one LoadFailedResult is yielded.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/ObjectLoader.h"

namespace starcue {

class ResourceListLoader : public std::enable_shared_from_this<ResourceListLoader> {
public:
    static std::shared_ptr<ResourceListLoader> Create(engine::Component* host);

    ResourceListLoader& Add(std::unique_ptr<ObjectLoader> loader);

    void Load(LoadedCallback onSuccess, FailedCallback onFailed);
    template <class T>
    void LoadAs(std::function<void(T*)> onSuccess, FailedCallback onFailed) {
        StartStep(shared_from_this(), 0, LoadType::Of<T>(), TypedCallback<T>(std::move(onSuccess)), std::move(onFailed));
    }

    // The routine forms keep the chain alive while they run.
    engine::Routine LoadRoutine() { return RunAll(shared_from_this(), LoadType::Template()); }
    template <class T>
    engine::Routine LoadAs() {
        return RunAll(shared_from_this(), LoadType::Of<T>());
    }

    size_t size() const { return loaders.size(); }

private:
    explicit ResourceListLoader(engine::Component* host) : host(host) {}

    static void StartStep(std::shared_ptr<ResourceListLoader> self, size_t index, LoadType type, LoadedCallback onSuccess,
                          FailedCallback onFailed);
    static engine::Routine Step(std::shared_ptr<ResourceListLoader> self, size_t index, LoadType type,
                                LoadedCallback onSuccess, FailedCallback onFailed);
    static engine::Routine RunAll(std::shared_ptr<ResourceListLoader> self, LoadType type);

    std::vector<std::unique_ptr<ObjectLoader>> loaders;
    engine::Ref<engine::Component> host;
};

}  // namespace starcue
