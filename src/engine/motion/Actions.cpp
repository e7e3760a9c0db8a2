/*
 * A running chain is a task with its own copy of the `Chain`, so later calls on the builder do not
 * reach it. The task runner gives it a turn as it starts and again in later frames, and each turn
 * takes as many steps in a row as it can, leaving off at the first that is not over yet. What is
 * kept between turns is the current step and the moment from which the next wait counts. An
 * `Action` holds the task weakly, so a handle to work that is gone does nothing.
 */
#include "engine/motion/Actions.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/motion/Task.h"

namespace kestrine {

void Action::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

bool Action::Running() const {
  const auto task = task_.lock();
  return task && task->Running();
}

Action Delay(Owner owner, float seconds, std::function<void()> action) {
  return Chain(std::move(owner)).Wait(seconds).Call(std::move(action)).Start();
}

class Chain::Runner final : public Task {
 public:
  explicit Runner(const Chain& chain) : Task(chain.owner_), chain_(chain) {}

  void Continue(Phase phase) override {
    if (phase != Phase::Timers) return;
    while (Running() && (next_ < chain_.steps_.size() || BeginRound())) {
      // `stepBegun_` stays true while a step is waiting, so `done_` is asked once as the step
      // begins and not on every frame of the wait.
      if (!std::exchange(stepBegun_, true) && chain_.done_ && chain_.done_()) return Stop();
      if (!std::visit([this](const auto& step) { return Take(step); }, chain_.steps_[next_])) return;
      stepBegun_ = false;
      ++next_;
    }
  }

 private:
  bool BeginRound() {
    if (!chain_.done_ || chain_.steps_.empty()) {
      Stop();
      return false;
    }
    // Without this, a repeating chain that has no wait in it would loop here for ever.
    if (roundFrame_ == Clock::FrameCount()) return false;
    roundFrame_ = Clock::FrameCount();
    next_ = 0;
    return true;
  }

  // Each of these says whether its step is over.

  bool Take(const Work& work) {
    if (!chain_.done_ && next_ + 1 == chain_.steps_.size()) Stop();  // the last step sees its chain as over
    if (work) work();
    return true;
  }

  bool Take(float seconds) {
    const double due = waitsFrom_ + seconds;
    if (waitsFromFrame_ == Clock::FrameCount() || Clock::Time() < due - kTimeTolerance) return false;
    // A wait due at 11.0 but seen over at 11.03 lets the next count from 11.0, so one second more
    // ends at 12.0. The `max` limits that credit to the length of one frame.
    CountWaitsFrom(std::max(due, Clock::Time() - Clock::DeltaTime()));
    return true;
  }

  bool Take(const Condition& condition) {
    if (!condition()) return false;
    CountWaitsFrom(Clock::Time());
    return true;
  }

  void CountWaitsFrom(double time) {
    waitsFrom_ = time;
    waitsFromFrame_ = Clock::FrameCount();
  }

  const Chain chain_;
  size_t next_ = 0;
  bool stepBegun_ = false;
  long roundFrame_ = Clock::FrameCount();
  double waitsFrom_ = Clock::Time();
  long waitsFromFrame_ = Clock::FrameCount();
};

Chain& Chain::Call(std::function<void()> step) {
  steps_.emplace_back(std::in_place_type<Work>, std::move(step));
  return *this;
}

Chain& Chain::Wait(float seconds) {
  steps_.emplace_back(seconds);
  return *this;
}

Chain& Chain::WaitUntil(std::function<bool()> condition) {
  steps_.emplace_back(std::in_place_type<Condition>, std::move(condition));
  return *this;
}

Chain& Chain::Repeat() {
  return RepeatUntil([] { return false; });
}

Chain& Chain::RepeatUntil(std::function<bool()> done) {
  done_ = std::move(done);
  return *this;
}

Action Chain::Start() {
  const auto runner = std::make_shared<Runner>(*this);
  TaskRunner::Instance().Start(runner);
  return Action(runner);
}

void Chain::StartAs(Action& action) {
  const auto runner = std::make_shared<Runner>(*this);
  action.Stop();
  // The handle is only weak; the local `runner` keeps the task alive until the task runner has it.
  action = Action(runner);
  TaskRunner::Instance().Start(runner);
}

}  // namespace kestrine
