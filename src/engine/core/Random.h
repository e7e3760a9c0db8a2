#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Manager.h"

namespace kestrine {

/// The run's random numbers: the same seed gives the same numbers on every platform.
class Random : public Singleton<Random> {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

  /// From `low` up to but not including `high`; `low` when there is nothing between them.
  static int Range(int low, int high) {
    return high <= low ? low : low + int(Instance().engine_() % std::uint64_t(std::int64_t(high) - low));
  }

  /// From `low` to `high`, both included.
  static float Range(float low, float high) {
    constexpr std::uint64_t kSteps = 1 << 24;
    return low + (high - low) * (float(Instance().engine_() % (kSteps + 1)) / kSteps);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace kestrine
