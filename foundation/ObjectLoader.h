#pragma once
// Object loaders: small objects that each know one place an object can come from (a packaged
// resource, a bundle file, a download) and load it in a routine. A loader reports twice over:
// through the callbacks it was given and through the result records its routine yields, so a
// caller either passes callbacks or steps the routine and tests each item's kind:
//
//     engine::Routine load = loader.LoadAs<Character>(nullptr, nullptr);
//     while (load.MoveNext())
//         if (auto* done = load.Current().As<LoadedObjectResult>()) use(done->LoadedObject);
//
// Every load ends with exactly one result: a LoadedObjectResult, or a LoadFailedResult after
// the failure callback ran, so a chain of loaders always learns when to try the next one.
// A loader must outlive the routines it hands out (a chain keeps its loaders alive itself).
// Loader routines yield their results and waits directly, never from a nested routine, so a
// caller stepping them by hand sees every result.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Bundle;
}

namespace starcue {

// Yielded when a load succeeded. `LoadedObject` may be none: a typed load of a template that
// has no component of the asked type still succeeds.
struct LoadedObjectResult {
    engine::Ref<engine::Object> LoadedObject;
};

// Yielded when a load failed.
struct LoadFailedResult {};

// What a typed load hands over: the component of that type found on the loaded template, or,
// for a type that is not a component, the asset of that type itself.
struct LoadType {
    std::type_index type = typeid(engine::GameObject);
    std::function<engine::Object*(engine::GameObject&)> componentOf;  // empty for asset types

    // The loaded template itself.
    static LoadType Template() { return {}; }
    template <class T>
    static LoadType Of() {
        LoadType t{typeid(T), {}};
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            t.componentOf = [](engine::GameObject& g) -> engine::Object* { return g.GetComponent<T>(); };
        }
        return t;
    }
    bool IsTemplate() const { return type == typeid(engine::GameObject); }
    bool IsComponent() const { return static_cast<bool>(componentOf); }
    // What a loaded template hands over for this type.
    engine::Object* PickFrom(engine::GameObject& loaded) const {
        return IsComponent() ? componentOf(loaded) : static_cast<engine::Object*>(&loaded);
    }
};

using LoadedCallback = std::function<void(engine::Object*)>;
using FailedCallback = std::function<void()>;

// A success callback of a typed load as the untyped one loaders call.
template <class T>
LoadedCallback TypedCallback(std::function<void(T*)> onSuccess) {
    if (!onSuccess) return {};
    return [onSuccess = std::move(onSuccess)](engine::Object* o) { onSuccess(o ? dynamic_cast<T*>(o) : nullptr); };
}

class ObjectLoader {
public:
    virtual ~ObjectLoader() = default;

    // Loads the object and hands over what `type` asks for. Either callback may be empty.
    virtual engine::Routine LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) = 0;
    // Loads the object itself.
    virtual engine::Routine Load(LoadedCallback onSuccess, FailedCallback onFailed) {
        return LoadTyped(LoadType::Template(), std::move(onSuccess), std::move(onFailed));
    }

    // The typed load with a typed success callback.
    template <class T>
    engine::Routine LoadAs(std::function<void(T*)> onSuccess, FailedCallback onFailed) {
        return LoadTyped(LoadType::Of<T>(), TypedCallback<T>(std::move(onSuccess)), std::move(onFailed));
    }
};

class IResourcePathSource : public ObjectLoader {
public:
    virtual std::string ResourcePath() const = 0;
};

class IBundleFileSource : public ObjectLoader {
public:
    virtual std::string BundleFilePath() const = 0;
    virtual std::string AssetName() const = 0;
};

class IRemoteBundleSource : public ObjectLoader {
public:
    virtual std::string AssetName() const = 0;
    virtual std::string Url() const = 0;
    // The bundle last taken for a load; it no longer counts as open once the load is over.
    virtual engine::Bundle* Bundle() const = 0;
    virtual bool IsDownloaded() const = 0;
};

// The routine of a load that needs no waiting: on its first step it runs `load`, whose answer
// is none for a failure or the object (which may be none) for a success, and reports it.
engine::Routine LoadAtOnce(std::function<std::optional<engine::Object*>()> load, LoadedCallback onSuccess,
                           FailedCallback onFailed);

// Bundles name their assets by path ("stages/Week1.json"); loaders pick the first name that
// contains the wanted one, both in lower case. Empty when none does.
std::string FirstAssetNameContaining(const engine::Bundle& bundle, const std::string& part);
// The asset of that entry as `type` asks for it. False when the bundle has no such asset (the
// component of a template that lacks it still counts as found, as none).
bool LoadFromBundle(engine::Bundle& bundle, const std::string& entryName, const LoadType& type, engine::Object*& loaded);

// Base of the loaders: an object the loader would own and release when disposed. No loader
// of the game sets it, so disposal releases nothing.
class ObjectLoaderBase {
public:
    virtual ~ObjectLoaderBase() = default;
    virtual void Dispose() { loadedAsset.reset(); }

protected:
    std::shared_ptr<engine::Object> loadedAsset;
};

}  // namespace starcue
