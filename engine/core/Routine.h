#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
using RoutineId = int;

// A timed routine: a coroutine that waits across frames.
//   engine::Routine Blink() { co_await WaitForSeconds(1); ... }
//   StartRoutine(Blink());
// It may wait on another routine (co_await Child()), which runs under the same owner.
class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;             // the wait being served; null: run next tick
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine starts it as a child and waits for its end.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Base of the waits: sets the predicate the scheduler polls each frame.
struct WaitCondition {
    std::function<bool()> pred;
    bool await_ready() const { return pred && pred(); }
    void await_suspend(Routine::Handle h) { h.promise().ready = pred; }
    void await_resume() const noexcept {}
};

WaitCondition NextFrame();
WaitCondition WaitForSeconds(double seconds);          // scaled game time
WaitCondition WaitForSecondsRealtime(double seconds);  // unscaled time
WaitCondition WaitUntil(std::function<bool()> pred);
WaitCondition WaitWhile(std::function<bool()> pred);

class Routines {
public:
    // Starts a routine owned by a behaviour (null owner: owned by nobody, stops only by id or
    // reset). It runs at once up to its first wait. Returns 0 when it could not start.
    static RoutineId Start(Behaviour* owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const Behaviour* owner);
    static bool IsRunning(RoutineId id);
    static int Count();
    // The engine's routine phase of a frame.
    static void Tick();
    static void Reset();
};

}  // namespace engine
