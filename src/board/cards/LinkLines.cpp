#include "board/cards/LinkLines.h"

#include <algorithm>
#include <utility>

#include "engine/layout/Layouts.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Line.h"

namespace kestrine {
namespace {

constexpr float kDrawSeconds = 0.1f;
constexpr float kFadeSeconds = 0.12f;

/// The start of a path, up to that share of its length.
std::vector<Vec2> FirstPart(const std::vector<Vec2>& path, float share) {
  float left = 0;
  for (size_t i = 1; i < path.size(); ++i) left += share * glm::distance(path[i - 1], path[i]);

  std::vector<Vec2> part{path.front()};
  for (size_t i = 1; i < path.size() && left > 0; ++i) {
    const float length = glm::distance(path[i - 1], path[i]);
    part.push_back(glm::mix(path[i - 1], path[i], std::min(1.f, left / length)));
    left -= length;
  }
  return part;
}

/// Makes the layout's lines, and has them run along the path like a spark.
Node& DrawLine(std::string_view layout, const std::vector<Vec2>& path, Node& parent) {
  Node& drawn = Layouts::Instantiate(layout, parent);
  tween::Value(drawn, 0, 1, kDrawSeconds, [node = Ref(drawn), path](float share) {
    for (Line* line : node->FindAll<Line>()) line->SetPoints(FirstPart(path, share));
  });
  return drawn;
}

Node& Mark(std::string_view layout, Vec2 point, Node& line) {
  Node& mark = Layouts::Instantiate(layout, line);
  mark.SetLocalPosition(point);
  return mark;
}

void NumberTurns(std::string_view layout, const std::vector<Vec2>& path, Node& line) {
  for (int turn = 1; turn + 1 < int(path.size()); ++turn) {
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
  for (size_t i = 1; i < path.size(); ++i) Mark("efx_fail_waypointx", (path[i - 1] + path[i]) / 2.f, line);
  NumberTurns("efx_fail_waypoint", path, line);
  return line;
}

void Remove(Ref<Node>& line) {
  if (const auto shown = std::exchange(line, nullptr)) shown->Destroy();
}

}  // namespace

std::vector<Vec2> LinkLines::ToLocal(const std::vector<Vec2>& points) const {
  const Transform fromCanvas = ToCanvas().Inverse();
  std::vector<Vec2> path;
  path.reserve(points.size());
  for (const Vec2 point : points) path.push_back(fromCanvas * (point * kCanvasUnitsPerWorldUnit));
  return path;
}

void LinkLines::Show(const std::vector<Vec2>& points, Look look, float seconds) {
  HideAllLine();
  if (points.size() < 2) return;
  link_ = DrawLink(look, ToLocal(points), *this);
  tween::FadeGroup(*link_, 0, kFadeSeconds)
      .SetEase(Ease::InQuad)
      .SetDelay(seconds - kFadeSeconds)
      .OnComplete(*link_, [this] { HideAllLine(); });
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
  for (size_t turn = 1; turn + 1 < path.size(); ++turn) {
    // A hint stays for long, and must not shine through a popup.
    for (Node* part : Mark("efx_hint_turn", path[turn], *hint_).FindAll<Node>()) part->SetSortingOrder(std::nullopt);
  }
}

void LinkLines::CleanHintLine() { Remove(hint_); }

}  // namespace kestrine
