#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace kestrine {

/// A node as it stands on the canvas, with all that it inherits worked out. Good until the tree changes.
struct PlacedNode {
  Node* node = nullptr;
  Transform toCanvas;
  std::optional<Rect> clip;
  float alpha = 1;
  int order = 0;
  InputMode input = InputMode::Normal;
};

/// The active nodes from `root` down, bottom to top: the order of drawing, and backwards that of the pointer.
std::vector<PlacedNode> DrawOrder(Node& root);

}  // namespace kestrine
