#pragma once
// Runs the routines of every host: resumes each one when what it waits for has happened, and
// drops the routines of hosts that were deactivated or destroyed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler final : public FrameSystem {
public:
    static RoutineScheduler& Get();  // the running world's

    RoutineHandle Start(Component* host, Routine routine);
    void StopAll(Component* host);
    size_t runningCount() const;

    void OnPhase(FramePhase phase) override;
    void OnHostHalted(Component* host) override;

private:
    struct Running {
        Ref<Component> host;
        Component* hostKey = nullptr;  // compared only, never dereferenced
        std::vector<Routine> stack;    // innermost last
        Step waiting;
        double resumeAt = 0;           // for timed waits
        int lastStepFrame = -1;
        bool executing = false;
        std::shared_ptr<RoutineState> state;
    };

    // Steps the routine until its next real wait; false when it is over.
    bool Advance(Running& r);
    bool Ready(const Running& r, FramePhase phase) const;
    void Arm(Running& r);
    void Sweep();

    std::vector<std::unique_ptr<Running>> running;
    bool sweepNeeded = false;
};

}  // namespace engine
