#pragma once

#include "engine/scene/Node.h"

namespace kestrine {

/// Places its active children side by side, as the elements Row, Column and Grid. They keep their sizes.
/// Attributes: spacing, padding, align (centred unless set), columns, grow (the group takes the size of its content
/// along its flow).
class LayoutGroup : public Node {
 public:
  /// A grid fills its rows from the top left, in cells the size of its largest child.
  enum class Flow { Row, Column, Grid };

  explicit LayoutGroup(Flow flow = Flow::Row) : flow_(flow) {}

  void SetSpacing(Vec2 spacing);
  void SetPadding(Insets padding);
  /// Places the children now instead of at the end of the frame.
  void Rebuild();

  bool SetAttribute(const Attribute& attribute) override;
  void OnLayout() override;

 private:
  struct Place {
    Ref<Node> child;
    Vec2 position{0};
    bool operator==(const Place&) const = default;
  };
  /// The children's top left corners, measured rightwards and downwards from that of the block they form.
  struct Block {
    std::vector<Vec2> corners;
    Vec2 size{0};
  };

  Block LineUp(const std::vector<Node*>& children) const;
  Block Tabulate(const std::vector<Node*>& children) const;
  /// How much of the spare room goes to the left of and above what is aligned.
  Vec2 Slack() const { return {align_.x, 1 - align_.y}; }

  Flow flow_;
  Vec2 spacing_{0};
  Insets padding_;
  Vec2 align_{0.5f};
  int columns_ = 1;
  bool grow_ = false;
  std::vector<Place> places_;
};

}  // namespace kestrine
