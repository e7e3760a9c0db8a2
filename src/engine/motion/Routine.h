#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Manager.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tween.h"

namespace kestrine {

/// Until a later frame, even for 0.
struct Seconds {
  explicit Seconds(float seconds) : seconds(seconds) {}
  float seconds;
};

struct UnscaledSeconds {
  explicit UnscaledSeconds(float seconds) : seconds(seconds) {}
  float seconds;
};

struct NextFrame {};

/// After this frame's tweens and layout.
struct EndOfFrame {};

/// No wait at all if the condition holds already.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

/// A coroutine that the frame loop resumes. It may `co_await` the waits above, a `Tween`, or another `Routine`.
/// Take parameters by value, and write it as a function: a lambda's captures would not outlive its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine();

 private:
  friend class RoutineTask;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Notes what its routine waits for, for the task that runs it.
struct Routine::promise_type {
  struct Wait {
    bool await_ready() const { return over; }
    void await_suspend(Handle) const {}
    /// Passes on what an inner routine threw.
    void await_resume() const;

    promise_type& promise;
    bool over = false;
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Wait await_transform(Seconds wait);
  Wait await_transform(UnscaledSeconds wait);
  Wait await_transform(NextFrame);
  Wait await_transform(EndOfFrame);
  Wait await_transform(const Until& wait);
  Wait await_transform(const Tween& tween);
  Wait await_transform(Routine routine);

  Phase resumePhase = Phase::Timers;
  /// Empty when there is nothing to wait for but the phase.
  std::function<bool()> mayResume;
  /// The routine that this one is waiting for.
  std::unique_ptr<Routine> inner;
  std::exception_ptr failure;
};

/// Runs `routine` up to its first wait inside this call; it ends with its owner.
Action StartRoutine(Owner owner, Routine routine);

}  // namespace kestrine
