#pragma once
// Engine-internal: the live state behind the static facades (objects, scenes, time, the frame
// loop). Nothing above engine/ includes this.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

struct TimeState {
    double lastNow = 0, startNow = 0;
    double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
    float delta = 0, unscaledDelta = 0, smoothDelta = 0;
    float fixedDelta = 0.02f, maxDelta = 1.f / 3.f, timeScale = 1.f;
    double fixedAccumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};

class World {
public:
    static World& Get();
    static void Reset(std::shared_ptr<Clock> clock);
    static void TearDown();
    static bool Exists();

    explicit World(std::shared_ptr<Clock> clock);
    ~World();
    void DestroyEverything();

    // Lifecycle.
    void Wake(Component* c);
    void ActivateTree(GameObject* g);
    void DeactivateTree(GameObject* g);
    void SetComponentEnabled(Component* c, bool enabled);
    void DestroyNow(Object* o);
    void DestroyLater(Object* o, float delay);
    Component* AddComponent(GameObject* g, std::unique_ptr<Component> c);

    // Hierarchy.
    GameObject* CreateObject(std::string name, Transform* parent, TransformKind kind);
    void Reparent(GameObject* g, GameObject* newParent, bool worldPositionStays);
    std::unique_ptr<GameObject> Detach(GameObject* g);
    void Attach(std::unique_ptr<GameObject> g, GameObject* parent, Scene* scene);
    // `placement` (may be none) sets the clone's world position and rotation before its wakes run.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    GameObject* Clone(const GameObject& original, Transform* parent, bool worldPositionStays,
                      const Placement* placement = nullptr);

    // Scenes.
    Scene* activeScene() const { return active; }
    Scene* PersistentScene();
    void MakePersistent(GameObject* g);
    void QueueLoad(std::string name, AsyncOperation op, bool async);
    std::vector<Scene*> LoadedScenes() const;

    // Frame.
    void RunFrame();
    void NotifyHalted(Component* c);
    std::vector<FrameSystem*> systems;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<FrameSystem>>> ownedSystems;
    TimeState time;
    std::shared_ptr<Clock> clock;
    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
    bool quitRequested = false;
    int exitStatus = 0;

    // Wakes are held while a scene is built or a clone is assembled, so that fields are set
    // before Awake runs.
    void SuspendWakes() { ++wakeSuspension; }
    void ResumeWakes();

private:
    template <class F>
    void Guarded(Component* c, const char* what, F&& f);
    void RegisterEnabled(Component* c);
    void UnregisterEnabled(Component* c);
    void CallOnDestroyTree(GameObject* g);
    void ProcessDestroys();
    void ProcessLoads();
    void SwitchScene(const std::string& name, SceneManager::Builder* prepared);
    void CompactEnabled();
    void RunPhase(FramePhase phase);
    struct PendingRemap {
        void* value;
        const FieldType* type;
    };
    std::unique_ptr<GameObject> CloneTree(const GameObject& src, unsigned epoch, std::vector<PendingRemap>& remaps);
    void CopyForClone(Component& dst, Component& src, std::vector<PendingRemap>& remaps);
    void CopyFieldsKeptOutside(Component& dst, const FieldCollector& from, size_t first, std::vector<PendingRemap>& remaps);

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    std::vector<Component*> enabledList;
    bool enabledDirty = false;
    int wakeSuspension = 0;
    std::vector<Component*> pendingWakes;  // memory held until the wakes ran (see holdFrees)
    std::vector<Component*> wakeScratch;   // spare memory for the next batch of wakes
    int holdFrees = 0;
    struct PendingDestroy {
        std::shared_ptr<ObjectHandle> handle;
        double at;  // game time
    };
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<std::unique_ptr<Object>> graveyard;  // freed at the end of the frame
    void FreeGraveyard();
    std::vector<std::unique_ptr<Scene>> deadScenes;
    struct PendingLoad {
        std::string name;
        AsyncOperation op;
        bool async = false;
        bool reported = false;
        bool decoding = false;  // a worker reads and decodes the scene's data
        struct Decoded {
            bool ready = false;
            SceneManager::Builder builder;
        };
        std::shared_ptr<Decoded> decoded;
    };
    std::deque<PendingLoad> loads;
    unsigned cloneEpoch = 0;
    std::vector<PendingRemap> remapScratch;  // spare memory for the next clone
    bool inFrame = false;
};

}  // namespace engine
