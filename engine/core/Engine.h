#pragma once
// The frame loop. Order of one frame: main-thread hand-off, input, fixed steps, Start of new
// components then Update, routines, LateUpdate, tweens, end-of-frame waits, render, deferred
// destruction, pending scene switch. Engine modules hook into it as frame systems.
#include <memory>
#include <typeinfo>

namespace engine {

class Component;
class GameObject;

enum class FramePhase { Input, FixedStep, AfterUpdate, AfterLateUpdate, EndOfFrame, Render };

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnPhase(FramePhase) {}
    // The component's object was deactivated or the component is being destroyed.
    virtual void OnHostHalted(Component*) {}
};

// Where unscaled time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;  // seconds, monotonic
};

class SystemClock final : public Clock {
public:
    double Now() override;
};

class ManualClock final : public Clock {
public:
    double Now() override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0.0;
};

class Engine {
public:
    // Starts from a clean world with the given clock (a system clock when none).
    static void Init(std::shared_ptr<Clock> clock = nullptr);
    // Destroys every object (lifecycle calls run) and resets time.
    static void Shutdown();
    static bool IsRunning();

    static void RunFrame();
    // Headless: N frames, each `delta` seconds of a manual clock, as fast as the CPU allows.
    static void RunFrames(int frames, double delta = 1.0 / 60.0);
    // Headless: frames until `seconds` of unscaled time passed.
    static void RunFor(double seconds, double delta = 1.0 / 60.0);

    static void AddSystem(FrameSystem* system);
    static void RemoveSystem(FrameSystem* system);
    // A system owned by the running world, made on first use and gone with the world.
    template <class T>
    static T& System() {
        if (auto* found = FindOwnedSystem(typeid(T))) return static_cast<T&>(*found);
        auto made = std::make_unique<T>();
        T& ref = *made;
        AddOwnedSystem(typeid(T), std::move(made));
        return ref;
    }

    static void SetApplicationPaused(bool paused);  // OnApplicationPause on every live component
    // OnApplicationQuit, then stop requested. A non-zero status says what was asked could not be
    // done; the first one given is kept for the program's exit.
    static void Quit(int exitStatus = 0);
    static bool QuitRequested();
    static int exitStatus();

    static Clock& clock();
    static ManualClock* manualClock();  // none when running on another clock

private:
    static FrameSystem* FindOwnedSystem(const std::type_info& type);
    static void AddOwnedSystem(const std::type_info& type, std::unique_ptr<FrameSystem> system);
};

}  // namespace engine
