#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace kestrine {

/// Pending timed work. Dropping the handle leaves the work running; it ends with its owner.
class Action {
 public:
  void Stop();
  bool Running() const;
};

/// Runs `action` after `seconds` of game time: on a later frame, even for 0.
Action Delay(Owner owner, float seconds, std::function<void()> action);

/// Steps that run one after another: `Chain(this).Call(tick).Wait(1).RepeatUntil(stopped).Start()`.
class Chain {
 public:
  explicit Chain(Owner owner);

  Chain& Call(std::function<void()> step);
  Chain& Wait(float seconds);
  Chain& WaitUntil(std::function<bool()> condition);
  Chain& Repeat();
  /// Repeats, asking `done` before every step.
  Chain& RepeatUntil(std::function<bool()> done);

  /// The steps up to the first wait run inside this call.
  Action Start();
  /// Stops `action` and makes it this chain's handle before the first step runs, so that step can stop it in turn.
  void StartAs(Action& action);
};

}  // namespace kestrine
