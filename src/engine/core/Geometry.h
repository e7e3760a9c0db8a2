#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace kestrine {

using Vec2 = glm::vec2;

/// World space shares the canvas's origin, the centre of the screen, and differs from it in scale only.
inline constexpr float kCanvasUnitsPerWorldUnit = 20;

/// The unit vector that many degrees anticlockwise from the right.
Vec2 Direction(float degrees);

/// An upright rectangle; y points up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A map from one node's space to another's: where its two axes and its origin land.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise by `degrees`, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  Transform operator*(const Transform& inner) const;
  /// The upright rectangle around `rect` once it is mapped.
  Rect Bounds(const Rect& rect) const;
  /// True when a scale of 0 has squeezed the space flat.
  bool Collapsed() const;
  /// A collapsed transform has no inverse, and gives one that maps every point to the origin.
  Transform Inverse() const;
};

}  // namespace kestrine
