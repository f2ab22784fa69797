/*
 * Keeps opened bundle files in a list of entries keyed by path and clears that list on scene
 * events. A request returns the open bundle, or opens the file and records the active scene; a
 * later load of that scene marks the entry, and the unload after it closes a bundle that is not
 * persistent. The component hears scene events from OnEnable until OnDisable.
 */
#include "content/AssetBundleCenter.h"

#include <exception>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace starcue {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return engine::ToLowerAscii(a) == engine::ToLowerAscii(b); }

}  // namespace

engine::Bundle* AssetBundleCenter::LoadLocalAssetBundle(const std::string& absolutePath, bool isPersistent) {
    const std::string sceneName = engine::SceneManager::ActiveSceneName();
    LoadedBundleEntry* found = nullptr;
    for (const auto& entry : bundles) {
        if (entry->AbsolutePath == absolutePath) {
            found = entry.get();
            break;
        }
    }
    // A closed bundle falls through to be opened again, and its entry then keeps the scene, load
    // mark and persistence it already had.
    if (found && found->IsAlive()) return found->Bundle.get();
    std::unique_ptr<engine::Bundle> bundle = engine::Bundle::Open(absolutePath);  // logs why it did not open
    if (!bundle) return nullptr;
    // The plain pointer is taken before the move, which leaves `bundle` empty.
    engine::Bundle* opened = bundle.get();
    if (found) found->Bundle = std::move(bundle);
    else bundles.push_back(std::make_unique<LoadedBundleEntry>(std::move(bundle), absolutePath, isPersistent, sceneName));
    return opened;
}

void AssetBundleCenter::OnSceneLoaded(const std::string& sceneName) {
    engine::Log::Info("SCENE LOADED: " + sceneName + ", Single");
    for (const auto& entry : bundles) {
        if (entry->SceneName == sceneName) entry->IsSceneLoaded = true;
    }
}

void AssetBundleCenter::OnSceneUnloaded(const std::string& sceneName) {
    engine::Log::Info("SCENE UNLOADED: " + sceneName);
    auto released = [&](const LoadedBundleEntry& entry) {
        return SameNameIgnoringCase(entry.SceneName, sceneName) && !entry.IsPersistent && entry.IsSceneLoaded && entry.IsAlive();
    };
    // Entries not moved into `kept` are destroyed with the old list: those just released and those
    // whose bundle was already closed.
    std::vector<std::unique_ptr<LoadedBundleEntry>> kept;
    for (auto& entry : bundles) {
        if (released(*entry)) {
            try {
                entry->Bundle->Unload(true);
            } catch (const std::exception&) {
                engine::Log::Warning("The bundle is unloaded " + entry->Bundle->name);
            }
        } else if (entry->IsAlive()) {
            kept.push_back(std::move(entry));
        }
    }
    bundles = std::move(kept);
}

void AssetBundleCenter::OnEnable() {
    // Drops earlier listeners first, so that enabling twice does not handle one event twice.
    StopListening();
    // The listeners hold a Ref, which reads none once the component is gone, instead of a bare
    // `this`.
    engine::Ref<AssetBundleCenter> self(this);
    loadedListener = engine::SceneManager::sceneLoaded().AddListener([self](const std::string& name) {
        if (self) self->OnSceneLoaded(name);
    });
    unloadedListener = engine::SceneManager::sceneUnloaded().AddListener([self](const std::string& name) {
        if (self) self->OnSceneUnloaded(name);
    });
}

void AssetBundleCenter::OnDisable() { StopListening(); }

void AssetBundleCenter::StopListening() {
    if (loadedListener) engine::SceneManager::sceneLoaded().RemoveListener(loadedListener);
    if (unloadedListener) engine::SceneManager::sceneUnloaded().RemoveListener(unloadedListener);
    // Zero stands for no listener, so a second call removes nothing.
    loadedListener = unloadedListener = 0;
}

}  // namespace starcue
