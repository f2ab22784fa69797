#pragma once
// Prefab files: JSON descriptions of entity trees, read into templates (game objects in no
// scene) that the game clones. A file holds one tree under "root" (or several under "roots" for
// a scene file). Each entity has a name, tag, layer, active flag, its transform's fields, its
// components by registered type name with their field values, and its children. References are
// {"ref": id} to an entity or component of the same file, or {"resource": "path"} to a loaded
// asset. Downloaded prefabs are data only: nothing in them is ever executed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Prefab {
public:
    // Finds an asset of the field's type for {"resource": path}; none when missing. The default
    // asks the packaged resources.
    using ResourceLookup = std::function<Object*(const std::string& path, const std::type_info& type)>;
    // Gives the path of an asset when writing; empty when it has none.
    using ResourcePath = std::function<std::string(const Object& asset)>;

    // A template from JSON text; none (and a logged error naming `source`) when malformed.
    static std::unique_ptr<GameObject> FromJson(std::string_view text, std::string_view source = "prefab",
                                                const ResourceLookup& lookup = {});
    static std::string ToJson(const GameObject& root, bool prettyPrint = true, const ResourcePath& paths = {});

    // Registers a scene whose objects come from a scene file's text.
    static void RegisterSceneFromJson(std::string sceneName, std::string text);
    // Registers a scene read from a scene file of the packaged resources ("scenes/Home" for
    // "scenes/Home.json"); an asynchronous load reads and parses it on an engine worker. A file
    // that is missing or broken is logged when the scene is loaded, and the current scene stays.
    static void RegisterSceneFile(std::string sceneName, std::string resourcePath);

    static void SetDefaultResourceLookup(ResourceLookup lookup);  // none: back to the packaged resources
    static void SetDefaultResourcePath(ResourcePath paths);

    // Lets Resources::Load<GameObject>("maps/x") and bundles read prefab files (".json"). A
    // prefab from a bundle finds what it names by {"resource": path} in that bundle first.
    static void RegisterAssetKind();
};

}  // namespace engine
