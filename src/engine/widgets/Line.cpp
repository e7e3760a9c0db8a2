/*
 * Draws a line as a string of stretched round pictures, with an optional glow beneath it. Points
 * are kept in the node's own space, and Draw drops repeated neighbours before Stroke handles each
 * segment. Fewer than two distinct neighbours leave nothing to draw.
 */
#include "engine/widgets/Line.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw/Painter.h"

namespace kestrine {
namespace {

constexpr int kLargestDisc = 128;
constexpr int kGlowPixels = 64;

/// A disc `diameter` pixels across, whose edge fades within one pixel, with a pixel of room all round.
Picture Disc(Atlas& atlas, int diameter) {
  return atlas.Get({.kind = Atlas::Kind::Disc, .size = diameter}, [diameter] {
    const int side = diameter + 2;
    // Coverage is one half exactly on the disc's edge. For a diameter of 10 it falls from 1 at 4.5
    // pixels from the centre to 0 at 5.5.
    return Atlas::Source{Bitmap::Radial(side, [&](float at) { return (diameter - at * side) / 2 + 0.5f; })};
  });
}

Picture Glow(Atlas& atlas) {
  return atlas.Get({Atlas::Kind::Glow}, [] {
    return Atlas::Source{Bitmap::Radial(kGlowPixels, [](float at) { return 1 - glm::smoothstep(0.f, 1.f, at); })};
  });
}

/// Draws each segment as the round `pen` pulled along it. Neighbours are cut where they meet, so that no spot of a
/// translucent line is covered twice.
void Stroke(Painter& painter, const std::vector<Vec2>& points, const Picture& pen, float radius, Color color) {
  const auto direction = [&](size_t segment) { return glm::normalize(points[segment + 1] - points[segment]); };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 along = direction(i);
    std::array<Cut, 2> joins{};
    // The sum of the two unit directions is the normal of the line that halves the corner. This
    // segment keeps the side ahead of it, and the previous one, with the sign turned, keeps the
    // side behind.
    if (i > 0) joins[0] = {points[i], direction(i - 1) + along};
    if (i + 2 < points.size()) joins[1] = {points[i + 1], -(along + direction(i + 1))};

    const Brush brush{.color = color, .cuts = joins};
    const Transform place{along, {-along.y, along.x}, points[i]};
    const float length = glm::distance(points[i], points[i + 1]);
    // The pen's left half is the starting cap, its middle column is stretched over the length and
    // its right half is the end cap. At a join, the caps round off the outer side of the corner.
    painter.Draw(pen, place, {{-radius, -radius}, {0, radius}}, brush, {{0, 0}, {0.5f, 1}});
    painter.Draw(pen, place, {{0, -radius}, {length, radius}}, brush, {{0.5f, 0}, {0.5f, 1}});
    painter.Draw(pen, place, {{length, -radius}, {length + radius, radius}}, brush, {{0.5f, 0}, {1, 1}});
  }
}

}  // namespace

void Line::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Redraw();
}

void Line::SetWorldPoints(const std::vector<Vec2>& points) {
  const Transform fromCanvas = ToCanvas().Inverse();
  std::vector<Vec2> local;
  local.reserve(points.size());
  // World units become canvas units and then local ones, using the transform of this moment, so
  // the line moves with its node afterwards.
  for (const Vec2 point : points) local.push_back(fromCanvas * (point * kCanvasUnitsPerWorldUnit));
  SetPoints(std::move(local));
}

void Line::SetGlow(float width, Color color) {
  Change(glowWidth_, width);
  Change(glowColor_, color);
}

bool Line::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "points") {
    const std::vector<float> numbers = attribute.AsFloats();
    if (numbers.size() % 2 != 0) attribute.Reject();
    std::vector<Vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    SetPoints(std::move(points));
  } else if (attribute.name == "thickness") {
    SetThickness(attribute.AsFloat());
  } else if (attribute.name == "glow") {
    const auto [width, color] = attribute.SplitLast();
    SetGlow(width.AsFloat(), color.AsColor());
  } else {
    return Graphic::SetAttribute(attribute);
  }
  return true;
}

void Line::Draw(Painter& painter) {
  if (thickness_ <= 0 || Alpha() <= 0) return;
  std::vector<Vec2> points;
  // Two equal points in a row would make a segment of zero length, which has no direction to
  // normalize.
  std::ranges::unique_copy(points_, std::back_inserter(points));

  const float radius = thickness_ / 2;
  if (glowWidth_ > 0) {
    Stroke(painter, points, Glow(painter.GetAtlas()), radius + glowWidth_,
           glowColor_.WithAlpha(glowColor_.a * Alpha()));
  }
  const int diameter = std::clamp(int(std::lround(thickness_ * painter.PixelsPerUnit())), 1, kLargestDisc);
  // The picture has a spare pixel on each side, so it is drawn larger to keep the thickness true.
  // A thickness of 10 at 2 pixels per unit gives a diameter of 20 and a radius of 5 * 22 / 20 =
  // 5.5.
  Stroke(painter, points, Disc(painter.GetAtlas(), diameter), radius * (diameter + 2) / diameter, GetColor());
}

}  // namespace kestrine
