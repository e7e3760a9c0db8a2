#pragma once

#include "board/cards/CardBoard.h"
#include "framework/core/ManagerBase.h"
#include "framework/levels/EndlessLevelData.h"

namespace kestrine {

/// The rules of the rising board: dealing a row at the bottom, matching a pair, and the fall that follows.
/// Row 0 is blank, and every row has an empty cell at each end. Its screen places the views and moves them.
class EndlessGameManager : public ManagerBase<EndlessGameManager, 60000>, public CardBoard {
 public:
  /// The nodes of the screen that the board's views go into. They share one space.
  struct Holders {
    Ref<Node> slots;
    Ref<Node> cards;
    /// Above the cards: where the line of a linked pair is drawn.
    Ref<Node> lines;
  };

  /// Starts a board with no rows, in place of the last one.
  void InitGame(EndlessLevelData levelData, Holders holders);
  /// Destroys the board's views, and drops whatever it was still going to do.
  void LeaveBoard();

  const EndlessLevelData& PlayingLevelData() const { return _playingLevelData; }

  /// Appends a row at the bottom.
  void InitOneLine(bool blankLine);
  /// Removes the bottom row. One with no card in it stays, and the answer is false.
  bool DestroyOneLine();
  /// The row of the highest card; -1 when there is none.
  int TopActiveCardRow() const;
  std::vector<CellGameCard*> MemoryGameCardList() const;

  int BombTime(const CellGameCard& card) const override;
  void OnMemoryCardTapped() override;
  void OnCardVanishing(CellGameCard& card) override;

 private:
  /// What a card dealt now carries of its event's easing.
  int LowerDifficultyCount() const;
  void DealCard(CellGameCard& card, int lowerDifficultyCount);
  bool MayCarryBomb(const CellGameCard& card) const;
  bool HasCard(int row) const;

  void TestPair(CellGameCard& first, CellGameCard& second) override;
  /// In place of any line drawn before, for `seconds`.
  void ShowLine(const LinkPath& path, float seconds);
  void HandleCardDismiss();
  void CardFlow();

  EndlessLevelData _playingLevelData;
  Holders holders_;
  /// Owns the falls that are still to come.
  Scope board_{this};
};

}  // namespace kestrine
