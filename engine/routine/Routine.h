#pragma once
// Stepwise routines on C++20 coroutines. A routine is started on a host component (its first
// step runs inside StartCoroutine) and resumes on later frames after each wait:
//
//     engine::Routine Fade() {
//         co_await engine::WaitForSeconds(0.5f);      // game time: stretches with the time scale
//         co_await engine::WaitUntil([&] { return ready; });
//         co_await LoadNext();                        // another routine, run to its end
//     }
//
// A routine can also `co_yield` plain values; a caller that steps it by hand with MoveNext()
// reads them from Current() (loader chains report loaded and failed results this way). Run by
// the engine, a yielded value just waits one frame. A routine ends silently, without its
// remaining steps, when its host is deactivated or destroyed.
//
// g++ 12 mishandles a braced aggregate built inside a co_yield or co_await expression (it is
// destroyed twice): build such a value in a named local first, then yield the local.
#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Routine;
class RoutineHandle;

struct WaitForNextFrame {};
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
};

// What a routine handed out when it last suspended.
class Step {
public:
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Nested, Running, Async, Value };

    Step() = default;
    Step(WaitForNextFrame) {}  // NOLINT: steps convert implicitly, as yields read
    Step(WaitForSeconds w) : kind(Kind::Seconds), seconds(w.seconds) {}  // NOLINT
    Step(WaitForSecondsRealtime w) : kind(Kind::RealSeconds), seconds(w.seconds) {}  // NOLINT
    Step(WaitForEndOfFrame) : kind(Kind::EndOfFrame) {}  // NOLINT
    Step(WaitForFixedUpdate) : kind(Kind::FixedStep) {}  // NOLINT
    Step(WaitUntil w) : kind(Kind::Until), condition(std::move(w.condition)) {}  // NOLINT
    Step(WaitWhile w) : kind(Kind::While), condition(std::move(w.condition)) {}  // NOLINT
    Step(Routine&& nested);                                                  // NOLINT
    Step(const RoutineHandle& running);                                      // NOLINT
    Step(AsyncOperation op) : kind(Kind::Async), operation(std::move(op)) {}  // NOLINT
    static Step Value(std::any v) {
        Step s;
        s.kind = Kind::Value;
        s.value = std::move(v);
        return s;
    }

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<Routine> nested;
    std::shared_ptr<struct RoutineState> running;
    AsyncOperation operation;
    std::any value;

    bool IsValue() const { return kind == Kind::Value; }
    template <class T>
    const T* As() const {
        return kind == Kind::Value ? std::any_cast<T>(&value) : nullptr;
    }
};

class Routine {
public:
    struct promise_type {
        Step current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class T>
        std::suspend_always yield_value(T&& v) {
            if constexpr (std::is_convertible_v<T&&, Step>) current = Step(std::forward<T>(v));
            else current = Step::Value(std::any(std::decay_t<T>(std::forward<T>(v))));
            return {};
        }
        template <class T>
        std::suspend_always await_transform(T&& v) {
            current = Step(std::forward<T>(v));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle); }
    bool done() const { return !handle || handle.done(); }

    // Runs to the next suspension. False once the routine has finished (or failed, which is
    // logged and rethrown nowhere).
    bool MoveNext();
    const Step& Current() const { return handle.promise().current; }
    // Hands the current step over, e.g. to forward it from an outer routine: co_yield r.TakeCurrent().
    Step TakeCurrent() { return std::move(handle.promise().current); }
    bool failed() const { return handle && handle.promise().error != nullptr; }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    std::coroutine_handle<promise_type> handle;
};

// Shared by a running routine and its handles.
struct RoutineState {
    bool finished = false;
    bool stopped = false;
};

// A started routine; stop it, or ask whether it still runs. Empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const { return state && !state->finished && !state->stopped; }
    explicit operator bool() const { return state != nullptr; }
    void Stop() const {
        if (state) state->stopped = true;
    }
    const std::shared_ptr<RoutineState>& shared() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

inline Step::Step(Routine&& n) : kind(Kind::Nested), nested(std::make_shared<Routine>(std::move(n))) {}
inline Step::Step(const RoutineHandle& r) : kind(Kind::Running), running(r.shared()) {}

}  // namespace engine
