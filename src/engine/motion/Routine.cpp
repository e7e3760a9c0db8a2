/*
 * Each `co_await` notes in its routine's promise the phase and condition to resume on, and
 * `RoutineTask` checks them at its turns. Routines nest through `inner`: a promise owns the
 * routine it waits for, so destroying the outermost one destroys the whole stack. Only the
 * innermost unfinished routine is resumed. Once it is done its waiter goes on, and `await_resume`
 * clears the wait and rethrows what the inner one threw.
 */
#include "engine/motion/Routine.h"

#include "engine/core/Clock.h"
#include "engine/motion/Task.h"

namespace kestrine {
namespace {

using Wait = Routine::promise_type::Wait;

Wait WaitForClock(Routine::promise_type& promise, double (*clock)(), float seconds) {
  promise.mayResume = [clock, due = clock() + seconds, frame = Clock::FrameCount()] {
    return Clock::FrameCount() > frame && clock() >= due - kTimeTolerance;
  };
  return {promise};
}

}  // namespace

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Wait::await_resume() const {
  promise.resumePhase = Phase::Timers;
  promise.mayResume = nullptr;
  // Held by a local, the inner routine is destroyed on leaving here, by return or by throw, and
  // `inner` is empty again for the next wait.
  const std::unique_ptr<Routine> inner = std::move(promise.inner);
  if (inner && inner->handle_.promise().failure) std::rethrow_exception(inner->handle_.promise().failure);
}

Wait Routine::promise_type::await_transform(Seconds wait) { return WaitForClock(*this, Clock::Time, wait.seconds); }

Wait Routine::promise_type::await_transform(UnscaledSeconds wait) {
  return WaitForClock(*this, Clock::UnscaledTime, wait.seconds);
}

Wait Routine::promise_type::await_transform(NextFrame) { return await_transform(Seconds(0)); }

Wait Routine::promise_type::await_transform(EndOfFrame) {
  resumePhase = Phase::EndOfFrame;
  return {*this};
}

Wait Routine::promise_type::await_transform(const Until& wait) {
  mayResume = wait.condition;
  // The condition is asked at once; if it holds, `over` lets the `co_await` go on without
  // suspending.
  return {*this, mayResume()};
}

Wait Routine::promise_type::await_transform(const Tween& tween) {
  return await_transform(Until([tween] { return tween.Done(); }));
}

Wait Routine::promise_type::await_transform(Routine routine) {
  // The routine has not begun yet, as it suspends initially; the loop in `Continue` enters it.
  inner = std::make_unique<Routine>(std::move(routine));
  return {*this};
}

class RoutineTask final : public Task {
 public:
  RoutineTask(Owner owner, Routine routine) : Task(std::move(owner)), outermost_(std::move(routine)) {}

  void Continue(Phase phase) override {
    const Routine::promise_type& waiting = Innermost().promise();
    if (phase != waiting.resumePhase || (waiting.mayResume && !waiting.mayResume())) return;
    // Entering an inner routine and coming back from one take no time.
    while (Running()) {
      const Routine::Handle current = Innermost();
      current.resume();
      if (outermost_.handle_.done()) return Finish();
      // An unfinished routine without an inner one has a wait of its own, which ends the turn.
      // Otherwise the loop goes on, into the inner routine or back to the waiter.
      if (!current.done() && !current.promise().inner) return;
    }
  }

 private:
  Routine::Handle Innermost() const {
    Routine::Handle handle = outermost_.handle_;
    while (handle.promise().inner && !handle.promise().inner->handle_.done()) handle = handle.promise().inner->handle_;
    return handle;
  }

  void Finish() {
    Stop();
    if (const auto failure = outermost_.handle_.promise().failure) std::rethrow_exception(failure);
  }

  Routine outermost_;
};

Action StartRoutine(Owner owner, Routine routine) {
  const auto task = std::make_shared<RoutineTask>(std::move(owner), std::move(routine));
  TaskRunner::Instance().Start(task);
  return Action(task);
}

}  // namespace kestrine
