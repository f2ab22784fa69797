/*
 * Drives coroutines frame by frame for the component that hosts them. Start puts a routine at the
 * bottom of a stack and steps it at once; from then on OnPhase asks Ready whether the pending wait
 * is over and, if so, lets Advance run the stack to its next wait. Stopping only sets a flag in
 * the state shared with the handles, and Sweep later frees what has ended, because a stop can come
 * from inside a routine that is still executing.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

bool Routine::MoveNext() {
    // Resuming an empty or finished coroutine handle is undefined behaviour, so both cases end
    // here.
    if (done()) return false;
    handle.resume();
    // The promise has stored the exception and the coroutine stands at its final suspend point, so
    // a failed routine also counts as done.
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::Error("routine failed with an unknown exception");
        }
        return false;
    }
    return !handle.done();
}

RoutineScheduler& RoutineScheduler::Get() { return Engine::System<RoutineScheduler>(); }

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!host || !host->IsAlive() || !routine.valid()) return {};
    if (!host->gameObject()->activeInHierarchy()) {
        Log::Error("routine could not start because the object '" + host->gameObject()->name + "' is inactive");
        return {};
    }
    auto r = std::make_unique<Running>();
    r->host = Ref<Component>(host);
    r->hostKey = host;
    r->state = std::make_shared<RoutineState>();
    r->stack.push_back(std::move(routine));
    RoutineHandle handle(r->state);
    // The first step may start further routines and make the vector reallocate; the Running itself
    // is on the heap, so this reference stays valid.
    Running& ref = *r;
    running.push_back(std::move(r));
    if (!Advance(ref)) ref.state->finished = true;
    sweepNeeded = true;
    return handle;
}

bool RoutineScheduler::Advance(Running& r) {
    r.lastStepFrame = Time::frameCount();
    r.executing = true;
    while (!r.stack.empty()) {
        // Tested before each resume, since a step can stop its own routine or lose its host.
        if (r.state->stopped || !r.host) break;
        Routine& top = r.stack.back();
        bool more = top.MoveNext();
        if (top.failed()) {
            r.stack.clear();  // a failure ends the whole routine
            break;
        }
        if (!more) {
            r.stack.pop_back();  // the parent resumes at once
            continue;
        }
        Step step = top.TakeCurrent();
        if (step.kind == Step::Kind::Nested) {
            // The step was moved into a local first: push_back may reallocate the stack and leave
            // top dangling. An empty nested routine is skipped and the parent resumes at once.
            if (step.nested && step.nested->valid()) r.stack.push_back(std::move(*step.nested));
            continue;
        }
        r.waiting = std::move(step);
        Arm(r);
        r.executing = false;
        return !r.state->stopped && static_cast<bool>(r.host);
    }
    r.executing = false;
    return false;
}

void RoutineScheduler::Arm(Running& r) {
    // The deadline is on the game clock here and on the real clock below: a 0.5 s wait armed at
    // time 3.0 is due at 3.5.
    if (r.waiting.kind == Step::Kind::Seconds) r.resumeAt = Time::time() + r.waiting.seconds;
    else if (r.waiting.kind == Step::Kind::RealSeconds) r.resumeAt = Time::realtimeSinceStartup() + r.waiting.seconds;
}

bool RoutineScheduler::Ready(const Running& r, FramePhase phase) const {
    using K = Step::Kind;
    const Step& w = r.waiting;
    if (phase == FramePhase::EndOfFrame) return w.kind == K::EndOfFrame;
    // The frame check allows one resume per frame: a routine stepped in frame 7 is not ready again
    // before frame 8, even if frame 7 has several fixed steps.
    if (phase == FramePhase::FixedStep) return w.kind == K::FixedStep && r.lastStepFrame < Time::frameCount();
    if (phase != FramePhase::AfterUpdate || r.lastStepFrame >= Time::frameCount()) return false;
    switch (w.kind) {
        case K::NextFrame:
        case K::Value:
            return true;
        case K::Seconds:
            return Time::time() >= r.resumeAt;
        case K::RealSeconds:
            return Time::realtimeSinceStartup() >= r.resumeAt;
        case K::Until:
            // An empty condition counts as met, as calling an empty std::function would throw.
            return !w.condition || w.condition();
        case K::While:
            return !w.condition || !w.condition();
        case K::Running:
            return !w.running || w.running->finished || w.running->stopped;
        case K::Async:
            return w.operation.isDone();
        default:
            return false;
    }
}

void RoutineScheduler::OnPhase(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate && phase != FramePhase::EndOfFrame && phase != FramePhase::FixedStep) return;
    size_t n = running.size();  // routines started during this pass wait for the next one
    // Indexing survives a reallocation when a step starts a routine, and nothing is erased before
    // Sweep, so the indices hold.
    for (size_t i = 0; i < n; ++i) {
        Running& r = *running[i];
        if (r.state->finished || r.state->stopped || !r.host) {
            sweepNeeded = true;
            continue;
        }
        if (!Ready(r, phase)) continue;
        if (!Advance(r)) {
            r.state->finished = true;
            sweepNeeded = true;
        }
    }
    if (phase == FramePhase::AfterUpdate || phase == FramePhase::EndOfFrame) Sweep();
}

void RoutineScheduler::Sweep() {
    if (!sweepNeeded) return;
    sweepNeeded = false;
    // Frames are destroyed only here, never while one of them is executing.
    std::vector<std::unique_ptr<Running>> ended;
    std::erase_if(running, [&](std::unique_ptr<Running>& r) {
        bool over = r->state->finished || r->state->stopped || !r->host;
        if (over && !r->executing) {
            r->state->finished = true;
            // Moved out instead of destroyed here, so the destructors of a routine's locals run
            // only after erase_if has finished with the vector.
            ended.push_back(std::move(r));
            return true;
        }
        return false;
    });
}

void RoutineScheduler::OnHostHalted(Component* host) {
    for (auto& r : running) {
        // Compares the raw key, so the match does not depend on whether the Ref still resolves.
        if (r->hostKey == host) r->state->stopped = true;
    }
    sweepNeeded = true;
}

void RoutineScheduler::StopAll(Component* host) { OnHostHalted(host); }

size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    for (auto& r : running) n += r->state->finished || r->state->stopped ? 0 : 1;
    return n;
}

// The component's routine API lives here so that core does not depend on routines.
RoutineHandle Component::StartCoroutine(Routine routine) { return RoutineScheduler::Get().Start(this, std::move(routine)); }
void Component::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
void Component::StopAllCoroutines() { RoutineScheduler::Get().StopAll(this); }

}  // namespace engine
