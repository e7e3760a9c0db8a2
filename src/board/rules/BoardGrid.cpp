/*
 * Keeps the cells in one flat list, row after row, and lists the cards in play in that same order,
 * which dealing and the search for pairs depend on.
 */
#include "board/rules/BoardGrid.h"

namespace kestrine {

BoardGrid::BoardGrid(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

std::vector<CellPos> BoardGrid::CardsInPlay() const {
  std::vector<CellPos> cards;
  cards.reserve(cells_.size());
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if ((*this)[{row, column}].InPlay()) cards.push_back({row, column});
    }
  }
  return cards;
}

}  // namespace kestrine
