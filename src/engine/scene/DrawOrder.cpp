/*
 * Flattens a node tree into the order of drawing, parents before children. Each step gets its own
 * copy of the inherited state, so changes reach descendants but not siblings. The final sort is
 * stable, so nodes of equal order stay in tree order.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>

namespace kestrine {
namespace {

void Place(Node& node, PlacedNode placed, std::vector<PlacedNode>& out) {
  if (!node.Active() || node.IsEnding()) return;
  placed.node = &node;
  placed.toCanvas = placed.toCanvas * node.ToParent();
  if (placed.toCanvas.Collapsed()) return;
  placed.alpha *= node.GroupAlpha();
  placed.input = std::max(placed.input, node.GetInputMode());
  if (const auto order = node.SortingOrder()) {
    placed.order = *order;
    // A node with its own order escapes the clipping of its ancestors, and so do its children.
    placed.clip.reset();
  }
  out.push_back(placed);

  // Done after the node is stored, so it clips its children but not itself.
  if (node.Clips()) {
    const Rect bounds = placed.toCanvas.Bounds(node.LocalRect());
    placed.clip = placed.clip ? placed.clip->Intersection(bounds) : bounds;
  }
  for (int i = 0; i < node.ChildCount(); ++i) Place(node.ChildAt(i), placed, out);
}

}  // namespace

std::vector<PlacedNode> DrawOrder(Node& root) {
  std::vector<PlacedNode> placed;
  Place(root, {}, placed);
  if (!std::ranges::is_sorted(placed, {}, &PlacedNode::order)) std::ranges::stable_sort(placed, {}, &PlacedNode::order);
  return placed;
}

}  // namespace kestrine
