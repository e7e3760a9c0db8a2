/*
 * Turns the attributes of a layout into calls to the node's setters, so each raises the same
 * redraw and layout flags as a change made in code. Attributes act one by one as they come, and a
 * later one overwrites what an earlier one set.
 */
#include <algorithm>

#include "engine/scene/Node.h"

namespace kestrine {

bool Node::SetAttribute(const Attribute& attribute) {
  const std::string_view name = attribute.name;
  if (name == "name") {
    SetName(std::string(attribute.value));
  } else if (name == "size") {
    SetSizeDelta(attribute.AsVec2());
  } else if (name == "width") {
    // Sets the size delta, so between spread anchors the number is added to their span.
    SetSizeDelta({attribute.AsFloat(), sizeDelta_.y});
  } else if (name == "height") {
    SetSizeDelta({sizeDelta_.x, attribute.AsFloat()});
  } else if (name == "x") {
    SetAnchoredPosition({attribute.AsFloat(), anchoredPosition_.y});
  } else if (name == "y") {
    SetAnchoredPosition({anchoredPosition_.x, attribute.AsFloat()});
  } else if (name == "anchor") {
    SetAnchor(attribute);
  } else if (name == "pivot") {
    SetPivot(attribute.AsPlace());
  } else if (name == "fill") {
    // Replaces anchors, size delta and position together, using the pivot as it is now.
    Stretch(attribute.AsInsets());
  } else if (name == "scale") {
    SetScale(attribute.AsVec2());
  } else if (name == "rotation") {
    SetRotation(attribute.AsFloat());
  } else if (name == "active") {
    SetActive(attribute.AsBool());
  } else if (name == "groupAlpha") {
    SetGroupAlpha(attribute.AsFloat());
  } else if (name == "order") {
    SetSortingOrder(attribute.AsInt());
  } else if (name == "clip") {
    SetClips(attribute.AsBool());
  } else if (name == "input") {
    SetInputMode(attribute.AsOneOf<InputMode>(
        {{"normal", InputMode::Normal}, {"swallow", InputMode::Swallow}, {"none", InputMode::PassThrough}}));
  } else {
    return false;
  }
  return true;
}

void Node::SetAnchor(const Attribute& attribute) {
  constexpr std::string_view kEdge = "-edge";
  if (attribute.value.ends_with(kEdge)) {
    const Attribute side{attribute.name, attribute.value.substr(0, attribute.value.size() - kEdge.size())};
    const Vec2 place = side.AsPlace();
    // The edge runs along the axis on which the place is central: (0.5, 1) gives anchors (0, 1)
    // and (1, 1), the whole top edge, and (0, 0.5) gives (0, 0) and (0, 1).
    const Vec2 along = place.x == 0.5f ? Vec2(0.5f, 0) : Vec2(0, 0.5f);
    SetAnchors(place - along, place + along);
  } else if (std::ranges::count(attribute.value, ' ') == 3) {
    const auto corners = attribute.AsFloats();
    SetAnchors({corners.at(0), corners.at(1)}, {corners.at(2), corners.at(3)});
  } else {
    SetAnchors(attribute.AsPlace(), attribute.AsPlace());
  }
}

}  // namespace kestrine
