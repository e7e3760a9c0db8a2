#pragma once

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "board/rules/BoardGrid.h"
#include "board/rules/RandomRange.h"

// Boards as text: ' ' is a hole, '.' an empty slot, and a letter a card of that picture ('a' is 0).
// The outer ring of holes is not drawn, so the first character is cell (1,1).

namespace kestrine {

using BoardDrawing = std::vector<std::string>;

inline BoardGrid GridOf(const BoardDrawing& drawing) {
  BoardGrid grid(static_cast<int>(drawing.size()) + 2, static_cast<int>(drawing[0].size()) + 2);
  for (int row = 1; row < grid.Rows() - 1; ++row) {
    for (int column = 1; column < grid.Columns() - 1; ++column) {
      const char mark = drawing[row - 1][column - 1];
      if (mark == '.') grid[{row, column}] = {GEnum_CardBg::Normal};
      if (mark >= 'a') grid[{row, column}] = {GEnum_CardBg::Normal, GEnum_Card::Normal, mark - 'a'};
    }
  }
  return grid;
}

inline BoardDrawing DrawingOf(const BoardGrid& grid) {
  BoardDrawing drawing(grid.Rows() - 2);
  for (int row = 1; row < grid.Rows() - 1; ++row) {
    for (int column = 1; column < grid.Columns() - 1; ++column) {
      const BoardCell& cell = grid[{row, column}];
      drawing[row - 1] += cell.HasCard() ? static_cast<char>('a' + cell.imgId) : cell.IsSlot() ? '.' : ' ';
    }
  }
  return drawing;
}

inline RandomRange SeededRange(unsigned seed) {
  return [engine = std::make_shared<std::mt19937>(seed)](int low, int high) {
    return low + static_cast<int>((*engine)() % static_cast<unsigned>(high - low));
  };
}

inline void PrintTo(CellPos pos, std::ostream* out) { *out << '(' << pos.row << ',' << pos.column << ')'; }

}  // namespace kestrine
