#pragma once
// Work off the main thread for the engine's own loaders: reading files and decoding pictures,
// sounds and JSON while frames keep coming. Jobs run one at a time, in order, on one worker
// thread per world; when a job is done, its hand-back runs on the main thread at the start of a
// later frame (the main-thread hand-off). A job must touch no scene object and no engine state
// beyond the log. When the world ends, jobs still queued are dropped, a running one finishes,
// and no hand-back runs. Nothing above engine/ sees the thread.
//
// On a manual clock (headless runs, tests) the outcome must not depend on the machine's speed:
// there the next frame waits for the jobs started before it, so every hand-back runs at the
// start of the frame after its job was started, as it would on an infinitely fast machine.
#include <functional>

namespace engine {

class BackgroundWork {
public:
    BackgroundWork() = delete;

    // `work` runs on the worker, then `done` on the main thread. What `work` throws is logged
    // and `done` still runs (it finds the result it expected missing).
    static void Run(std::function<void()> work, std::function<void()> done);

    // Engine side, at the start of a frame on a manual clock: waits until every job started so
    // far is done and its hand-back queued.
    static void Settle();
};

}  // namespace engine
