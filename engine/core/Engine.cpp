/*
 * Implements the static faces of the engine core: Engine, MainThread, Random, ComponentRegistry
 * and LayerMask. Engine keeps no state here and works on the single World, so most of its calls
 * need Init first, while IsRunning, RemoveSystem, QuitRequested and exitStatus also work without
 * one. The others keep their data in function-local statics, which are made on first use and are
 * not tied to a world. Of these only the main-thread queue is guarded by a mutex.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

double SystemClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Engine::Init(std::shared_ptr<Clock> clock) { World::Reset(std::move(clock)); }
void Engine::Shutdown() { World::TearDown(); }
bool Engine::IsRunning() { return World::Exists(); }
void Engine::RunFrame() { World::Get().RunFrame(); }

void Engine::RunFrames(int frames, double delta) {
    ManualClock* manual = manualClock();
    for (int i = 0; i < frames; ++i) {
        // On any other clock delta is ignored and the frames simply run one after another.
        if (manual) manual->Advance(delta);
        World::Get().RunFrame();
    }
}

void Engine::RunFor(double seconds, double delta) {
    // Rounds to the nearest whole number of frames: 1 second at a delta of 0.3 gives 3.33 + 0.5,
    // cut to 3 frames. A negative result runs none.
    int frames = static_cast<int>(seconds / delta + 0.5);
    RunFrames(std::max(frames, 0), delta);
}

void Engine::AddSystem(FrameSystem* system) {
    auto& list = World::Get().systems;
    // Adding a system twice has no effect, so it is not called twice per phase.
    if (std::find(list.begin(), list.end(), system) == list.end()) list.push_back(system);
}

void Engine::RemoveSystem(FrameSystem* system) {
    if (!World::Exists()) return;
    std::erase(World::Get().systems, system);
}

void Engine::SetApplicationPaused(bool paused) {
    // The components are collected first because a handler may create, destroy or disable objects.
    // Each reference is looked up and checked again just before its call, so one that an earlier
    // handler disabled is skipped.
    std::vector<Ref<Component>> all;
    ForEachLoadedObject([&](GameObject* g) { for (auto& c : g->components()) all.emplace_back(c.get()); }, false);
    for (auto& ref : all) {
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

void Engine::Quit(int exitStatus) {
    // Quit(2) followed by Quit(3) leaves 2, and a later Quit(0) does not clear it.
    if (exitStatus != 0 && World::Get().exitStatus == 0) World::Get().exitStatus = exitStatus;
    std::vector<Ref<Component>> all;
    ForEachLoadedObject([&](GameObject* g) { for (auto& c : g->components()) all.emplace_back(c.get()); }, false);
    for (auto& ref : all) {
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
    // Set after the handlers, so during the first Quit they still see QuitRequested as false.
    World::Get().quitRequested = true;
}

FrameSystem* Engine::FindOwnedSystem(const std::type_info& type) {
    for (auto& [t, s] : World::Get().ownedSystems) {
        // Compares the type_info objects, not their addresses, since one type may have more than
        // one type_info object across shared libraries.
        if (*t == type) return s.get();
    }
    return nullptr;
}

void Engine::AddOwnedSystem(const std::type_info& type, std::unique_ptr<FrameSystem> system) {
    auto& w = World::Get();
    // The plain pointer is taken before the move below empties the unique_ptr. The world both owns
    // the system and lists it for the frame phases.
    w.systems.push_back(system.get());
    w.ownedSystems.emplace_back(&type, std::move(system));
}

bool Engine::QuitRequested() { return World::Exists() && World::Get().quitRequested; }
int Engine::exitStatus() { return World::Exists() ? World::Get().exitStatus : 0; }
Clock& Engine::clock() { return *World::Get().clock; }
ManualClock* Engine::manualClock() { return dynamic_cast<ManualClock*>(World::Get().clock.get()); }

// --- main thread ---------------------------------------------------------------------------------

namespace {
struct HandOff {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
};
HandOff& Queue() {
    static HandOff q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(Queue().mutex);
    Queue().queue.push_back(std::move(work));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(Queue().mutex);
        // The queue is swapped out so the work runs without the lock: a function may call Post
        // without deadlocking, and what it posts waits for the next RunPending.
        work.swap(Queue().queue);
    }
    for (auto& w : work) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread work failed: ") + e.what());
        }
    }
}

void MainThread::Discard() {
    // Declared before the lock, so it is destroyed after the unlock; captured objects whose
    // destructors call Post then find the mutex free.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(Queue().mutex);
    dropped.swap(Queue().queue);
}

// --- random --------------------------------------------------------------------------------------

std::mt19937_64& Random::generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
void Random::Seed(uint64_t seed) { generator().seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2. An
    // empty or reversed range has already returned minInclusive.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator());
}
float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // This distribution leaves out its upper end, so the end is moved one float step up to bring
    // maxInclusive within reach.
    return std::uniform_real_distribution<float>(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.f))(generator());
}
float Random::value() { return Range(0.f, 1.f); }
Vector3 Random::insideUnitSphere() {
    // Points of the cube kept only when inside the ball: uniform, and about two draws per point.
    std::uniform_real_distribution<float> axis(-1.f, 1.f);
    for (;;) {
        Vector3 p{axis(generator()), axis(generator()), axis(generator())};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

// --- component registry ----------------------------------------------------------------------

namespace {
// The transparent std::less<> lets Create and Has look up a string_view without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
    return f;
}
}  // namespace

// Registering a name again replaces its factory.
void ComponentRegistry::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }
std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}
bool ComponentRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, f] : Factories()) out.push_back(n);
    return out;
}

// --- layers --------------------------------------------------------------------------------------

namespace {
std::string (&LayerNames())[32] {
    static std::string names[32] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Map"};
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them, layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i) {
        if (LayerNames()[i] == name) return i;
    }
    return -1;
}
std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string(); }
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names are skipped: "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48, and
        // a misspelt third name leaves that unchanged.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}
void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}

}  // namespace engine
