/*
 * Turns a list of points into a line node whose marks are its children, so line and marks are
 * handled as one. At most one link and one hint are held, and the old one is removed before its
 * successor is drawn. Show and ShowHint first bring world points into this node's space, while
 * ShowExample takes its points as they are.
 */
#include "board/cards/LinkLines.h"

#include <utility>

#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/widgets/Line.h"

namespace kestrine {
namespace {

/// Makes the layout's lines along the whole path.
Node& DrawLine(std::string_view layout, const std::vector<Vec2>& path, Node& parent) {
  Node& drawn = Layouts::Instantiate(layout, parent);
  for (Line* line : drawn.FindAll<Line>()) line->SetPoints(path);
  return drawn;
}

Node& Mark(std::string_view layout, Vec2 point, Node& line) {
  Node& mark = Layouts::Instantiate(layout, line);
  mark.SetLocalPosition(point);
  return mark;
}

void NumberTurns(std::string_view layout, const std::vector<Vec2>& path, Node& line) {
  for (int turn = 1; turn + 1 < int(path.size()); ++turn) {
    // The mark's first child holds one child per number, so turn 1 switches on child 0. The layout
    // needs as many numbers as the path has turns.
    Mark(layout, path[turn], line).ChildAt(0).ChildAt(turn - 1).SetActive(true);
  }
}

Node& DrawLink(LinkLines::Look look, const std::vector<Vec2>& path, Node& parent) {
  if (look == LinkLines::Look::Linked) return DrawLine("mlinkline", path, parent);
  if (look == LinkLines::Look::Numbered) {
    Node& line = DrawLine("mlinklinecan", path, parent);
    NumberTurns("efx_can_waypoint", path, line);
    return line;
  }
  Node& line = DrawLine("mlinklinefail", path, parent);
  // Each segment gets a cross at its middle: from (0, 0) to (100, 0) it stands at (50, 0).
  for (size_t i = 1; i < path.size(); ++i) Mark("efx_fail_waypointx", (path[i - 1] + path[i]) / 2.f, line);
  NumberTurns("efx_fail_waypoint", path, line);
  return line;
}

void Remove(Ref<Node>& line) {
  // The reference is emptied before the node is destroyed, and an empty one is passed over, so
  // removing twice does no harm.
  if (const auto shown = std::exchange(line, nullptr)) shown->Destroy();
}

}  // namespace

std::vector<Vec2> LinkLines::ToLocal(const std::vector<Vec2>& points) const {
  const Transform fromCanvas = ToCanvas().Inverse();
  std::vector<Vec2> path;
  path.reserve(points.size());
  // World units are scaled to canvas units first, since the inverse transform expects canvas
  // points.
  for (const Vec2 point : points) path.push_back(fromCanvas * (point * kCanvasUnitsPerWorldUnit));
  return path;
}

void LinkLines::Show(const std::vector<Vec2>& points, Look look, float seconds) {
  // Comes before the length check, so a path too short to draw still clears the old line.
  HideAllLine();
  if (points.size() < 2) return;
  link_ = DrawLink(look, ToLocal(points), *this);
  // Owned by the line, so a line drawn in its place is not hidden with it.
  Delay(*link_, seconds, [this] { HideAllLine(); });
}

void LinkLines::ShowExample(const std::vector<Vec2>& path, Look look) {
  HideAllLine();
  link_ = DrawLink(look, path, *this);
  for (Node* part : link_->FindAll<Node>()) {
    part->SetSortingOrder(std::nullopt);
    // At this size crosses would crowd the numbers of the turns.
    if (path.size() > 2 && part->Name() == "efx_fail_waypointx") part->SetActive(false);
  }
}

void LinkLines::HideAllLine() { Remove(link_); }

void LinkLines::ShowHint(const std::vector<Vec2>& points) {
  HideAllLine();
  CleanHintLine();
  if (points.size() < 2) return;
  const std::vector<Vec2> path = ToLocal(points);
  hint_ = DrawLine("mlinklinehint", path, *this);
  // The first and last points are the cards themselves, so a path of four points gets marks at 1
  // and 2 only.
  for (size_t turn = 1; turn + 1 < path.size(); ++turn) Mark("efx_hint_turn", path[turn], *hint_);
}

void LinkLines::CleanHintLine() { Remove(hint_); }

}  // namespace kestrine
