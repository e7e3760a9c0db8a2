#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace kestrine {

/// Draws the paths between cards, with their marks. It belongs between a board's slots and its cards, and moves with
/// them. Points are in world space.
class LinkLines : public Node {
 public:
  enum class Look {
    Linked,
    Numbered,  ///< linked, with its turns counted, for the tutorial
    Failed     ///< crossed out, with its turns counted
  };

  /// In place of the last one, for `seconds`.
  void Show(const std::vector<Vec2>& points, Look look, float seconds);
  /// A line that stays, as part of a picture. Its points are in the node's own space.
  void ShowExample(const std::vector<Vec2>& path, Look look);
  /// Leaves a hint on show.
  void HideAllLine();

  /// In place of any other line, until it is cleaned.
  void ShowHint(const std::vector<Vec2>& points);
  void CleanHintLine();
  bool HintShowing() const { return bool(hint_); }

 private:
  std::vector<Vec2> ToLocal(const std::vector<Vec2>& points) const;

  Ref<Node> link_;
  Ref<Node> hint_;
};

}  // namespace kestrine
