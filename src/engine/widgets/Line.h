#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

namespace kestrine {

/// A smooth-edged line through points of its own space, with round joins and ends.
/// Attributes: points ("x y x y ..."), thickness, glow ("width #color").
class Line : public Graphic {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  void SetWorldPoints(const std::vector<Vec2>& points);
  void SetThickness(float thickness) { Change(thickness_, thickness); }
  /// A halo that reaches `width` beyond each side.
  void SetGlow(float width, Color color);

  bool SetAttribute(const Attribute& attribute) override;
  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> points_;
  float thickness_ = 10;
  float glowWidth_ = 0;
  Color glowColor_;
};

}  // namespace kestrine
