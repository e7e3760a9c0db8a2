#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace kestrine {

/// A colour already multiplied by its alpha, so that filtering leaves no dark fringe. With an alpha of 0 it is light
/// that adds to what lies beneath.
struct Pixel {
  std::uint8_t r, g, b, a;

  static Pixel White(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
class Bitmap {
 public:
  Bitmap() = default;
  /// Transparent.
  explicit Bitmap(glm::ivec2 size) : size_(size), pixels_(size_t(size.x) * size.y, Pixel{}) {}
  /// Pixels that are about to be overwritten: nothing is written to them, so that the memory is first touched by
  /// whoever fills it.
  static Bitmap ToBeFilled(glm::ivec2 size) { return Bitmap(size, Unset{}); }
  /// A white square whose alpha is a function of the distance from its centre, which is 1 at the middle of a side.
  static Bitmap Radial(int side, const std::function<float(float distance)>& alphaAt);

  glm::ivec2 Size() const { return size_; }
  bool Empty() const { return pixels_.empty(); }
  Pixel* Row(int y) { return pixels_.data() + size_t(y) * size_.x; }
  const Pixel* Row(int y) const { return pixels_.data() + size_t(y) * size_.x; }
  int Pitch() const { return size_.x * int(sizeof(Pixel)); }

  Bitmap Halved() const;
  Bitmap Greyed() const;
  /// The part of that size from `corner` on; what lies outside this bitmap is transparent.
  Bitmap Part(glm::ivec2 corner, glm::ivec2 size) const;
  /// With its edges repeated one pixel further out.
  Bitmap Extruded() const;
  /// A white shape that reaches `radius` pixels beyond this one, with round corners, in a bitmap of the same size.
  Bitmap Dilated(float radius) const;

 private:
  /// Leaves what it makes as it finds it, unless told what to put there.
  template <class T>
  struct Unsetting : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = Unsetting<U>;
    };
    using std::allocator<T>::allocator;
    template <class U, class... Values>
    void construct(U* place, Values&&... values) {
      if constexpr (sizeof...(Values) == 0) {
        ::new (static_cast<void*>(place)) U;
      } else {
        ::new (static_cast<void*>(place)) U(std::forward<Values>(values)...);
      }
    }
  };
  struct Unset {};

  Bitmap(glm::ivec2 size, Unset) : size_(size), pixels_(size_t(size.x) * size.y) {}

  glm::ivec2 size_{0};
  std::vector<Pixel, Unsetting<Pixel>> pixels_;
};

}  // namespace kestrine
