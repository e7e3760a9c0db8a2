#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

namespace kestrine {

/// A smooth-edged line through points of its own space, with round joins and ends.
/// Attributes: points ("x y x y ..."), thickness, glow ("width #color").
class Line : public Graphic {
 public:
  const std::vector<Vec2>& Points() const;
  void SetPoints(std::vector<Vec2> points);
  void SetWorldPoints(const std::vector<Vec2>& points);
  void SetThickness(float thickness);
};

}  // namespace kestrine
