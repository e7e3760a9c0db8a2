#pragma once

#include "board/cards/LinkLines.h"
#include "engine/widgets/Image.h"

namespace kestrine {

class CardBoard;

/// The area of a screen in which `GameManager`'s cells are laid out, on a pane of glass.
class BoardView : public Node {
 public:
  /// Sizes and places the board's cells, now and whenever the area changes size.
  void LayoutGrid(const CardBoard& board);
  /// The glass and the slots appear.
  void FadeIn(float seconds);
  /// Forgets the board, and hides the glass.
  void Release();

  void OnLayout() override;

  Child<> ImgBoardCardBgBg{this, "ImgBoardCardBgBg"};
  Child<> ImgBoardCardBg{this, "ImgBoardCardBg"};
  Child<LinkLines> Lines{this, "LinkLines"};

 private:
  void FitGlass(const Rect& slots);

  Child<Image> ImgBoardGlass{this, "ImgBoardGlass"};
  const CardBoard* board_ = nullptr;
  Vec2 laidOutFor_{0};
};

/// Flies a star from each of a link's world points to `target`, one after another.
void FlyStars(const std::vector<Vec2>& points, Node& target, bool vibrate);

}  // namespace kestrine
