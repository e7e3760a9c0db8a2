#pragma once

#include <coroutine>
#include <functional>

#include "engine/motion/Actions.h"

namespace kestrine {

/// A coroutine that the frame loop resumes. It may `co_await` the waits below, a `Tween`, or another `Routine`.
/// Take parameters by value, and write it as a function: a lambda's captures would not outlive its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
};

/// Runs `routine` up to its first wait inside this call; it ends with its owner.
Action StartRoutine(Owner owner, Routine routine);

struct Seconds {
  explicit Seconds(float seconds);
};

struct UnscaledSeconds {
  explicit UnscaledSeconds(float seconds);
};

struct NextFrame {};

/// After this frame's tweens and layout.
struct EndOfFrame {};

struct Until {
  explicit Until(std::function<bool()> condition);
};

}  // namespace kestrine
