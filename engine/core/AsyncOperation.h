#pragma once
// A piece of work that finishes on a later frame (scene load, resource request, web request).
// Routines wait on it with `co_await op`; callers may also poll isDone() or subscribe.
// Copies share one state, so a handle can be stored and handed around. Everything but the
// progress is main-thread only; an engine worker may move the progress while it loads.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() : state(std::make_shared<State>()) {}

    bool isDone() const { return state->done; }
    float progress() const { return state->progress.load(std::memory_order_relaxed); }
    bool allowSceneActivation() const { return state->allowActivation; }
    void SetAllowSceneActivation(bool allow) { state->allowActivation = allow; }
    void AllowActivation() { state->allowActivation = true; }

    // Runs once when the operation completes (at once when it already has).
    void OnCompleted(std::function<void()> callback) {
        if (state->done) callback();
        else state->completed.push_back(std::move(callback));
    }

    // For the producer of the operation.
    void SetProgress(float p) { state->progress.store(p, std::memory_order_relaxed); }
    void Complete() {
        if (state->done) return;
        state->done = true;
        state->progress.store(1.f, std::memory_order_relaxed);
        auto callbacks = std::move(state->completed);
        for (auto& cb : callbacks) cb();
    }

    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a.state == b.state; }

private:
    struct State {
        bool done = false;
        std::atomic<float> progress{0.f};
        bool allowActivation = true;
        std::vector<std::function<void()>> completed;
    };
    std::shared_ptr<State> state;
};

// An operation that delivers a value when done (a loaded resource, a response).
template <class T>
class AsyncResult : public AsyncOperation {
public:
    AsyncResult() : value(std::make_shared<T>()) {}
    T& result() const { return *value; }
    void Complete(T v) {
        *value = std::move(v);
        AsyncOperation::Complete();
    }

private:
    std::shared_ptr<T> value;
};

}  // namespace engine
