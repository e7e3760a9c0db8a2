/*
 * Builds a list of picture ids in pairs, shuffles it and hands it out from the back to the cards
 * in play. The number of cards sets the length of the list, so the grid must not change between
 * making a list and dealing it. With an odd number of cards one picture is left over.
 */
#include "board/rules/Deal.h"

#include <algorithm>
#include <map>

namespace kestrine {
namespace {

void AddPair(std::vector<int>& list, int picture) { list.insert(list.end(), 2, picture); }

/// Each picture goes in ahead of one that is there already, so the first stays last and falls to the first card.
std::vector<int> Shuffled(const std::vector<int>& list, const RandomRange& random) {
  std::vector<int> shuffled;
  for (const int picture : list) {
    const int place = shuffled.empty() ? 0 : random(0, static_cast<int>(shuffled.size()));
    shuffled.insert(shuffled.begin() + place, picture);
  }
  return shuffled;
}

}  // namespace

std::vector<int> FreshDealList(const BoardGrid& grid, std::span<const int> pictures, int leftOut,
                               const RandomRange& random) {
  if (pictures.empty()) return {};
  const int available = static_cast<int>(pictures.size());
  // Of 10 pictures, leaving out 3 uses 7 and leaving out 12 still uses 1, so the remainder below
  // never divides by zero.
  const auto used = static_cast<std::size_t>(std::clamp(available - leftOut, 1, available));
  const std::size_t cards = grid.CardsInPlay().size();

  std::vector<int> list;
  for (std::size_t pair = 0; list.size() < cards; ++pair) AddPair(list, pictures[pair % used]);
  return Shuffled(list, random);
}

std::vector<int> KeptDealList(const BoardGrid& grid, const RandomRange& random) {
  const std::vector<CellPos> cards = grid.CardsInPlay();
  std::map<int, int> counts;
  for (const CellPos cell : cards) ++counts[grid[cell].imgId];

  std::vector<int> list;
  for (const auto& [picture, count] : counts) {
    for (int pair = 0; pair < count / 2; ++pair) AddPair(list, picture);
  }
  // The map runs from the smallest id up. With three cards of picture 1 and one of picture 2, the
  // list holds one pair of 1 so far; the odd 1 adds another, which makes four, and the odd 2 is
  // skipped.
  for (const auto& [picture, count] : counts) {
    if (count % 2 == 1 && list.size() < cards.size()) AddPair(list, picture);
  }
  return Shuffled(list, random);
}

void DealPictures(BoardGrid& grid, std::vector<int> dealList) {
  for (const CellPos cell : grid.CardsInPlay()) {
    if (dealList.empty()) return;
    grid[cell].imgId = dealList.back();
    dealList.pop_back();
  }
}

}  // namespace kestrine
