#pragma once
// Routines: C++20 coroutines that the frame loop resumes. A routine belongs to a component
// (Component::StartRoutine), runs at once up to its first wait, and then resumes in the phase of
// the frame its wait names. It ends when its body returns, when it is stopped, when its owner is
// destroyed, or when its body throws (the error is logged; nothing else is affected).
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5f);
//     co_await WaitUntil([this] { return ready; });
//     co_await Other();          // runs a nested routine to its end
//   }
//
// Warning (g++ 12): a lambda with non-trivial captures (a Handle, a shared_ptr, a string) written
// inside a co_await expression is destroyed twice by the compiler. Capture only `this` or raw
// pointers in wait conditions, and keep owning values as locals of the routine.
//
// Every wait resumes on a later frame than the one it was made in, except WaitForEndOfFrame
// (same frame, end-of-frame phase) and awaiting a nested routine that ends without waiting.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;  // set by the scheduler when the routine starts
    std::exception_ptr error;
  };
  using CoHandle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  /// Hands the coroutine over to the scheduler.
  CoHandle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  /// Awaiting a routine starts it under the same owner and resumes the caller when it ends.
  struct NestedAwaiter;
  NestedAwaiter operator co_await() &&;

 private:
  explicit Routine(CoHandle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  CoHandle handle_;
};

struct Routine::NestedAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid(); }
  bool await_suspend(CoHandle parent);
  void await_resume() const noexcept {}
};
inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

/// Refers to a started routine. Reads as not running once the routine has ended or stopped.
/// Awaiting it from another routine resumes that routine when this one ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }

  struct Awaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    void await_suspend(Routine::CoHandle waiter);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_.lock()}; }

 private:
  std::weak_ptr<RoutineState> state_;
};

/// What a suspended routine waits for.
struct WaitSpec {
  enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until, While, Routine };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;
  std::function<bool()> condition;
};

namespace detail {
struct WaitAwaiter {
  WaitSpec request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes on the first frame at which the scaled time since the wait began has reached t.
inline detail::WaitAwaiter WaitForSeconds(double t) { return {{WaitSpec::Kind::Seconds, t, {}}}; }
/// Like WaitForSeconds, on unscaled (real) time.
inline detail::WaitAwaiter WaitForSecondsRealtime(double t) { return {{WaitSpec::Kind::RealSeconds, t, {}}}; }
/// Resumes in the routine phase of the next frame.
inline detail::WaitAwaiter NextFrame() { return {{WaitSpec::Kind::NextFrame, 0, {}}}; }
/// Resumes right after the next fixed step.
inline detail::WaitAwaiter WaitForFixedUpdate() { return {{WaitSpec::Kind::FixedStep, 0, {}}}; }
/// Resumes in the end-of-frame phase of the current frame.
inline detail::WaitAwaiter WaitForEndOfFrame() { return {{WaitSpec::Kind::EndOfFrame, 0, {}}}; }
/// Tests the condition once per frame, from the next frame on; resumes when it holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> c) { return {{WaitSpec::Kind::Until, 0, std::move(c)}}; }
/// Tests the condition once per frame, from the next frame on; resumes when it no longer holds.
inline detail::WaitAwaiter WaitWhile(std::function<bool()> c) { return {{WaitSpec::Kind::While, 0, std::move(c)}}; }

}  // namespace engine
