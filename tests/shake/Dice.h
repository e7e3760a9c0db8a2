#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace kestrine {

/// Random choices that leave the game's own random numbers alone.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  /// From 0 up to but not including `count`.
  int Below(size_t count) { return int(engine_() % count); }
  /// Both ends included.
  int Between(int low, int high) { return low + Below(size_t(high - low) + 1); }
  bool OneIn(size_t count) { return Below(count) == 0; }
  std::uint64_t Seed() { return engine_(); }

  template <class Choices>
  auto Among(const Choices& choices) {
    return *std::next(std::begin(choices), Below(std::size(choices)));
  }
  template <class T>
  T Among(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace kestrine
