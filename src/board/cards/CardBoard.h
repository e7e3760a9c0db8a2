#pragma once

#include <vector>

#include "board/cards/CellGameCard.h"
#include "board/cards/CellGameCardBg.h"
#include "board/rules/Flow.h"
#include "board/rules/Link.h"
#include "framework/levels/LevelData.h"

namespace kestrine {

/// What the normal and the rising board have in common: a grid of views, picking a pair by tap or swipe, the bombs,
/// and following a flow. A card view talks to the one that owns it.
class CardBoard {
 public:
  virtual ~CardBoard() = default;

  int Rows() const { return int(cells_.size()); }
  int Columns() const { return cells_.empty() ? 0 : int(cells_.front().size()); }
  CellGameCard& CardAt(CellPos cell) const { return *At(cell).card; }
  CellGameCardBg& CardBgAt(CellPos cell) const { return *At(cell).bg; }
  /// Every view, or those with a card in play; row by row.
  std::vector<CellGameCard*> AllCards() const;
  std::vector<CellGameCard*> ActiveCards() const;
  /// The board as the rules see it.
  BoardGrid Grid() const;
  /// The world positions of those cells.
  std::vector<Vec2> WorldPoints(const std::vector<CellPos>& cells) const;

  /// The cards with a live bomb, in the order they got it; a snapshot, so a bomb may go while it is walked.
  std::vector<CellGameCard*> BombGameCardList() const;

  // What a card view asks of its board.

  void OnCardClick(CellGameCard& card);
  void DragCard(CellGameCard& card);
  void DropChooseCard(CellGameCard& from, CellGameCard& onto);
  void DragCardEnd(CellGameCard& card);
  /// The seconds that a new bomb on that card gets.
  virtual int BombTime(const CellGameCard& card) const = 0;
  /// A memory card is about to show its picture.
  virtual void OnMemoryCardTapped() {}
  virtual void OnCardVanishing(CellGameCard&) {}

 protected:
  /// Every tap, before it changes the selection.
  virtual void OnTap() {}
  /// A swipe that was taken as a pick of two cards.
  virtual void OnSwipe() {}
  /// Two cards of one picture were picked; neither is selected any more.
  virtual void TestPair(CellGameCard& first, CellGameCard& second) = 0;

  /// Appends a row of empty holes, and names its views after their cells. The two parents share one space. The
  /// caller fills the views, sizes them and places them.
  void AddRow(int columns, Node& bgParent, Node& cardParent);
  /// Destroys the views of the bottom row.
  void RemoveLastRow();
  /// Destroys the views that are left.
  void RemoveAllRows();
  void ClearSelection();

  /// Has the views follow a slide, and answers the longest wait that a row or column has run up.
  float SlideViews(const std::vector<CardMove>& moves, Ease ease = Ease::OutQuad);
  void JumpViews(const std::vector<CardMove>& moves);

  /// A slide takes the first, and the second more for each card of its line that moved before it.
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kSlideStagger = 0.08f;
  /// From a match to the flow that follows it.
  static constexpr float kFlowDelay = 0.5f;
  static constexpr float kLinkSeconds = 0.4f;

 private:
  friend class CellGameCard;

  struct Views {
    Ref<CellGameCardBg> bg;
    Ref<CellGameCard> card;
  };

  const Views& At(CellPos cell) const { return cells_.at(cell.row).at(cell.column); }
  void Select(CellGameCard& card);
  /// Answers the card that moved, which is still where it was on screen.
  CellGameCard& SwapCard(const CardMove& move);

  CellGrid<Views> cells_;
  Ref<CellGameCard> selected_;
  std::vector<Ref<CellGameCard>> _bombGameCardList;
};

/// The short buzz that goes with a tap or a star, if the player has left vibration on.
void VibrateIfWanted();

}  // namespace kestrine
