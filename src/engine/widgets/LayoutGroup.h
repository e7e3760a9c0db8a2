#pragma once

#include "engine/scene/Node.h"

namespace kestrine {

/// Places its active children side by side, as the elements Row, Column and Grid. They keep their sizes.
/// Attributes: spacing, padding, align, columns, grow (the group takes the size of its content along its flow).
class LayoutGroup : public Node {
 public:
  void SetSpacing(Vec2 spacing);
  void SetPadding(Insets padding);
  /// Places the children now instead of at the end of the frame.
  void Rebuild();
};

}  // namespace kestrine
