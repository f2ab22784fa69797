#pragma once
// Packaged resources by path, as the game asks for them: `Resources::Load<TextAsset>("SongData")`
// finds "SongData.json" in the resources folder, "Level/tutorial" finds "Level/tutorial.json".
// The extensions tried come from the kind's loader (AssetLoaders). A part of an asset is named
// "whole#part": `Resources::Load<Sprite>("chars/bf#idle0")` is the frame "idle0" of the sprite
// sheet "chars/bf". Paths are case-sensitive ("Level/Tutorial" does not find "Level/tutorial"),
// on every platform. Loaded assets are owned by a cache, so a Ref to one reads none once it is
// unloaded. A missing resource gives none and a logged warning; a path that would leave the
// folder (absolute, "..") gives none and an error.
//
// The resources folder: STARCUE_RESOURCES_DIR, else the repository's resources/ as built, else
// resources/ beside the executable. SetRoot overrides all of them (tests).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"

namespace engine {

// A resource request: done on a later frame, its result none when the load failed.
template <class T>
using ResourceRequest = AsyncResult<Ref<T>>;

class Resources {
public:
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);  // empty: back to the default lookup

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>(As<T>(LoadObject(path, typeid(T))));
    }

    // Completes on a later frame, with frames coming meanwhile: the file is read and decoded on
    // an engine worker (its progress moves from 0 towards 1), and the asset is made on the main
    // thread at the start of a frame. An asset already loaded completes at the next frame.
    template <class T>
    static ResourceRequest<T> LoadAsync(std::string_view path) {
        ResourceRequest<T> request;
        LoadLater(std::string(path), typeid(T), request,
                  [request](Object* object) mutable { request.Complete(Ref<T>(As<T>(object))); });
        return request;
    }

    // A JSON data asset ("path.json") read as a record; not cached. None when the file is
    // missing (warning) or not JSON of the record's shape (error).
    template <class T>
    static std::optional<T> LoadJson(std::string_view path) {
        auto text = ReadJsonText(path);
        if (!text) return std::nullopt;
        T record{};
        if (!JsonUtility::FromJsonOverwrite(*text, record)) return std::nullopt;
        return record;
    }

    // The untyped form of Load: none when the type has no loader (error) or the load failed.
    static Object* LoadObject(std::string_view path, std::type_index type);
    // The untyped form of LoadAsync: `done` runs on the main thread; `progress` moves meanwhile.
    static void LoadLater(std::string path, std::type_index type, AsyncOperation progress, std::function<void(Object*)> done);

    // The file a path resolves to for these extensions (tried in order, then the path as
    // given); none when there is none. Bad paths are logged.
    static std::optional<std::filesystem::path> Find(std::string_view path, const std::vector<std::string>& extensions);

    // Destroys one cached asset now.
    static void Unload(Object* asset);
    // Destroys every cached asset that no Ref holds; returns how many.
    static int UnloadUnusedAssets();
    // Destroys every cached asset.
    static void UnloadAll();

    // Keeps an asset loaded elsewhere (a bundle unloaded without its objects, a download)
    // until UnloadUnusedAssets finds it unused, or UnloadAll.
    static Object* Adopt(std::shared_ptr<Object> asset);

private:
    static std::optional<std::string> ReadJsonText(std::string_view path);
};

}  // namespace engine
