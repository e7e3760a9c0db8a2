/*
 * Builds, chains, bounds and inverts the maps between node spaces.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <numbers>

namespace kestrine {
namespace {

float Determinant(const Transform& t) { return t.x.x * t.y.y - t.y.x * t.x.y; }

}  // namespace

Vec2 Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec2 right = Direction(degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
  // Axes are directions, so the outer origin must not shift them; only the inner origin takes the
  // whole map.
  const Transform turn{x, y, {0, 0}};
  return {turn * inner.x, turn * inner.y, *this * inner.origin};
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 center = *this * rect.Center();
  // Sums both axes' absolute reach: 4 by 2 turned 90 degrees gives half extents of 1 and 2.
  const Vec2 half = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
  return {center - half, center + half};
}

bool Transform::Collapsed() const { return std::abs(Determinant(*this)) < 1e-10f; }

Transform Transform::Inverse() const {
  if (Collapsed()) return {{0, 0}, {0, 0}, {0, 0}};
  const float determinant = Determinant(*this);
  Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
  // The inverse's origin is still 0 here, so this only unscales and unturns: scale 2 with origin 6
  // gives -3.
  inverse.origin = -(inverse * origin);
  return inverse;
}

}  // namespace kestrine
