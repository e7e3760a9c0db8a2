#pragma once

#include <span>
#include <vector>

#include "board/rules/BoardGrid.h"
#include "board/rules/RandomRange.h"

// Which picture each card gets. A deal list holds pictures in pairs, at least one for every card in play.

namespace kestrine {

/// A shuffled list for a new board: a pair of each picture in turn, round and round, until every card has one.
/// The last `leftOut` pictures stay unused, which makes the level easier; the first is always kept.
std::vector<int> FreshDealList(const BoardGrid& grid, std::span<const int> pictures, int leftOut,
                               const RandomRange& random);

/// A shuffled list of the pairs that are on the board. Two cards without a partner become a pair of the smaller id.
std::vector<int> KeptDealList(const BoardGrid& grid, const RandomRange& random);

/// Gives the cards in play their pictures, row by row, from the end of the list.
void DealPictures(BoardGrid& grid, std::vector<int> dealList);

}  // namespace kestrine
