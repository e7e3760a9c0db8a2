#pragma once

#include <compare>
#include <cstddef>
#include <vector>

#include "framework/levels/LevelEnums.h"

namespace kestrine {

/// A place on a board: row 0 is at the top, column 0 at the left.
struct CellPos {
  int row = 0;
  int column = 0;

  friend CellPos operator+(CellPos a, CellPos b) { return {a.row + b.row, a.column + b.column}; }
  friend auto operator<=>(const CellPos&, const CellPos&) = default;
};

inline constexpr CellPos kStepUp{-1, 0};
inline constexpr CellPos kStepDown{1, 0};
inline constexpr CellPos kStepLeft{0, -1};
inline constexpr CellPos kStepRight{0, 1};

/// What the rules know of one cell.
struct BoardCell {
  GEnum_CardBg cardBg = GEnum_CardBg::None;
  GEnum_Card card = GEnum_Card::None;
  int imgId = 0;
  /// A matched card that is still shrinking: it stands in the way, but pairs with nothing and is dealt no picture.
  bool vanishing = false;

  bool IsSlot() const { return cardBg != GEnum_CardBg::None; }
  bool HasCard() const { return card != GEnum_Card::None; }
  bool InPlay() const { return HasCard() && !vanishing; }
};

/// A board as plain values, outer ring included. A board of views copies itself into one to ask the rules.
class BoardGrid {
 public:
  /// A grid of empty holes.
  BoardGrid(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Contains(CellPos pos) const {
    return pos.row >= 0 && pos.row < rows_ && pos.column >= 0 && pos.column < columns_;
  }

  BoardCell& operator[](CellPos pos) { return cells_[IndexOf(pos)]; }
  const BoardCell& operator[](CellPos pos) const { return cells_[IndexOf(pos)]; }

  /// The cells whose card is in play, row by row.
  std::vector<CellPos> CardsInPlay() const;

 private:
  std::size_t IndexOf(CellPos pos) const {
    return std::size_t(pos.row) * std::size_t(columns_) + std::size_t(pos.column);
  }

  int rows_;
  int columns_;
  std::vector<BoardCell> cells_;
};

}  // namespace kestrine
