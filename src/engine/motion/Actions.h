#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace kestrine {

class Task;

/// Pending timed work. Dropping the handle leaves the work running; it ends with its owner.
class Action {
 public:
  Action() = default;
  explicit Action(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  void Stop();
  bool Running() const;

 private:
  std::weak_ptr<Task> task_;
};

/// Runs `action` after `seconds` of game time: on a later frame, even for 0.
Action Delay(Owner owner, float seconds, std::function<void()> action);

/// Steps that run one after another: `Chain(this).Call(tick).Wait(1).RepeatUntil(stopped).Start()`.
class Chain {
 public:
  explicit Chain(Owner owner) : owner_(std::move(owner)) {}

  Chain& Call(std::function<void()> step);
  /// Until a later frame, even for 0. What a frame overshoots is taken off the next wait, so ticks do not drift.
  Chain& Wait(float seconds);
  Chain& WaitUntil(std::function<bool()> condition);
  /// At most one round begins in a frame.
  Chain& Repeat();
  /// Repeats, asking `done` before every step.
  Chain& RepeatUntil(std::function<bool()> done);

  /// The steps up to the first wait run inside this call.
  Action Start();
  /// Stops `action` and makes it this chain's handle before the first step runs, so that step can stop it in turn.
  void StartAs(Action& action);

 private:
  class Runner;
  using Work = std::function<void()>;
  using Condition = std::function<bool()>;

  Owner owner_;
  std::vector<std::variant<Work, float, Condition>> steps_;
  /// Empty for a chain that runs once.
  Condition done_;
};

}  // namespace kestrine
