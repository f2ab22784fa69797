#pragma once
// Scenes are built by registered builder functions. Loading one in single mode destroys every
// object not marked persistent; an asynchronous load can hold its activation back while the
// caller waits (for an advert, a tap), reporting 0.9 progress until allowed. A scene made from
// data (a scene file) reads and decodes it first: on an engine worker for an asynchronous load,
// so frames keep coming and the progress moves while it does.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return sceneName; }
    bool isLoaded() const { return loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class World;
    std::string sceneName;
    bool loaded = true;
    std::vector<std::unique_ptr<GameObject>> roots;
};

class SceneManager {
public:
    using Builder = std::function<void()>;  // creates the scene's objects in the active scene

    static void Register(std::string name, Builder builder);
    // A scene built from data that is read and decoded first. `prepare` runs on the main thread
    // when a load starts and returns the decoding step; an asynchronous load runs that step on an
    // engine worker (it must touch no object and no engine state, and may report its progress
    // from 0 to 1), a synchronous one at once. The builder the step returns makes the scene on the
    // main thread; a step that returns none (its data was bad, and logged) keeps the current scene.
    using Progress = std::function<void(float)>;
    using DecodeStep = std::function<Builder(const Progress&)>;
    using Preparer = std::function<DecodeStep()>;
    static void RegisterPrepared(std::string name, Preparer prepare);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();  // in name order

    // Single mode, switched at the end of the current frame.
    static void LoadScene(std::string_view name);
    // Returns at once; the switch happens at the end of a later frame, once activation is
    // allowed (SetAllowSceneActivation(false) right after the call holds it).
    static AsyncOperation LoadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static std::string ActiveSceneName();

    // Raised after a new scene was built and woke, with its name.
    static Event<const std::string&>& sceneLoaded();
    // Raised for each scene a load replaced, with its name, once its objects are destroyed and
    // before the new scene is built.
    static Event<const std::string&>& sceneUnloaded();
};

// Keeps a root object (and everything under it) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
