#pragma once

#include <random>

#include "engine/core/Manager.h"

namespace kestrine {

/// Random numbers for looks alone, the same in every run. They are kept apart from `Random`, so that a shake or a
/// spark never changes a deal.
class Scatter : public Singleton<Scatter> {
 public:
  float Between(float low, float high) {
    return low + (high - low) * float(double(engine_()) / double(std::mt19937::max()));
  }
  /// From 0 up to but not including `count`.
  size_t Below(size_t count) { return engine_() % count; }

 private:
  std::mt19937 engine_;
};

}  // namespace kestrine
