#pragma once

#include <string_view>
#include <vector>

#include "driver/Game.h"
#include "engine/scene/DrawOrder.h"
#include "engine/widgets/Line.h"

namespace kestrine {

/// A line as the player sees it: its points on the canvas, its alpha, and its place among all that is drawn.
struct DrawnLine {
  std::vector<Vec2> points;
  float alpha = 0;
  size_t place = 0;
};

/// Where everything on show is drawn, bottom to top.
inline std::vector<PlacedNode> Drawing(Game& game) { return DrawOrder(game.Drive().GetScene().Canvas()); }

/// The place of that node in `Drawing`, or -1 when it is not drawn.
inline std::ptrdiff_t PlaceOf(const std::vector<PlacedNode>& drawing, const Node& node) {
  for (size_t place = 0; place < drawing.size(); ++place) {
    if (drawing[place].node == &node) return std::ptrdiff_t(place);
  }
  return -1;
}

/// The lines on show of one look ("mlinkline", "mlinklinehint" ...), bottom to top.
inline std::vector<DrawnLine> DrawnLines(Game& game, std::string_view look) {
  const std::vector<PlacedNode> drawing = Drawing(game);
  std::vector<DrawnLine> lines;
  for (size_t place = 0; place < drawing.size(); ++place) {
    const auto* line = dynamic_cast<const Line*>(drawing[place].node);
    if (!line || line->Parent()->Name() != look) continue;
    DrawnLine& drawn = lines.emplace_back(DrawnLine{.alpha = drawing[place].alpha, .place = place});
    for (const Vec2 point : line->Points()) drawn.points.push_back(drawing[place].toCanvas * point);
  }
  return lines;
}

}  // namespace kestrine
