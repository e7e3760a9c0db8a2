/*
 * Works out where the active children go and moves them there. OnLayout has LineUp or Tabulate
 * measure a block of corners, resizes the group if it grows, then aligns the block in the group's
 * rectangle. Corners count downwards from the top left while node positions count upwards, so
 * OnLayout converts between the two.
 */
#include "engine/widgets/LayoutGroup.h"

namespace kestrine {
namespace {

Vec2 LargestSize(const std::vector<Node*>& nodes) {
  Vec2 largest(0);
  for (const Node* node : nodes) largest = glm::max(largest, node->Size());
  return largest;
}

}  // namespace

void LayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  Relayout();
}

void LayoutGroup::SetPadding(Insets padding) {
  padding_ = padding;
  Relayout();
}

bool LayoutGroup::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "spacing") {
    SetSpacing(attribute.AsVec2());
  } else if (attribute.name == "padding") {
    SetPadding(attribute.AsInsets());
  } else if (attribute.name == "align") {
    align_ = attribute.AsPlace();
  } else if (attribute.name == "columns") {
    columns_ = attribute.AsInt();
    // Tabulate divides by the number of columns, so it has to be at least 1.
    if (columns_ < 1) attribute.Reject();
  } else if (attribute.name == "grow") {
    grow_ = attribute.AsBool();
  } else {
    return Node::SetAttribute(attribute);
  }
  return true;
}

void LayoutGroup::Rebuild() {
  // Children go first, since a nested group that grows changes the size this group measures.
  for (Node* child : Children()) {
    if (auto* group = dynamic_cast<LayoutGroup*>(child)) {
      group->Rebuild();
    } else {
      child->OnLayout();
    }
  }
  // Forgetting the last places makes OnLayout set the positions again even if they come out the
  // same.
  places_.clear();
  OnLayout();
}

void LayoutGroup::OnLayout() {
  std::vector<Node*> children = Children();
  std::erase_if(children, [](const Node* child) { return !child->Active() || child->IsEnding(); });
  const Block block = flow_ == Flow::Grid ? Tabulate(children) : LineUp(children);
  const Vec2 needed = block.size + Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
  if (grow_) {
    const int axis = flow_ == Flow::Row ? 0 : 1;
    Vec2 size = SizeDelta();
    // The anchors already contribute a share of the parent's size. With a parent 400 wide, anchors
    // at 0 and 1 and 300 needed, the delta is -100.
    size[axis] = needed[axis] - Parent()->Size()[axis] * (AnchorMax() - AnchorMin())[axis];
    SetSizeDelta(size);
  }

  const Rect rect = LocalRect();
  const Vec2 start = Vec2(padding_.left, padding_.top) + (rect.Size() - needed) * Slack();
  std::vector<Place> places;
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 corner = start + block.corners[i];
    const Rect own = children[i]->LocalRect();
    // Moves the child so that its own top left lands on the corner, wherever its origin lies
    // within it.
    places.push_back({children[i], {rect.min.x + corner.x - own.min.x, rect.max.y - corner.y - own.max.y}});
  }
  // Layout runs whenever anything on screen changes size; a child that a tween is moving must not snap back for that.
  if (places == places_) return;
  places_ = std::move(places);
  for (const Place& place : places_) place.child->SetLocalPosition(place.position);
}

LayoutGroup::Block LayoutGroup::LineUp(const std::vector<Node*>& children) const {
  const int axis = flow_ == Flow::Row ? 0 : 1;
  Block block{.size = LargestSize(children)};
  float next = 0;
  for (const Node* child : children) {
    // This aligns the child on both axes; the flow axis is then overwritten with the running
    // position.
    Vec2& corner = block.corners.emplace_back((block.size - child->Size()) * Slack());
    corner[axis] = next;
    next += child->Size()[axis] + spacing_[axis];
  }
  // Takes off the gap after the last child: two of 50 with a spacing of 10 reach 120, and the size
  // is 110.
  if (!children.empty()) block.size[axis] = next - spacing_[axis];
  return block;
}

LayoutGroup::Block LayoutGroup::Tabulate(const std::vector<Node*>& children) const {
  if (children.empty()) return {};
  const int count = int(children.size());
  const Vec2 cell = LargestSize(children);
  const Vec2 pitch = cell + spacing_;
  // The row count rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  Block block{.size = Vec2(columns_, (count + columns_ - 1) / columns_) * pitch - spacing_};
  for (int i = 0; i < count; ++i) {
    block.corners.push_back(Vec2(i % columns_, i / columns_) * pitch + (cell - children[i]->Size()) * 0.5f);
  }
  return block;
}

}  // namespace kestrine
