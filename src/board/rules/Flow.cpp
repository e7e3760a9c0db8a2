/*
 * Works out how cards close up after a match, either towards a side or along a spiral. Each move
 * is made on the grid at once and also recorded, so later moves build on earlier ones and the
 * record must be replayed in order. Slots and holes stay put; only what lies on them travels.
 */
#include "board/rules/Flow.h"

#include <utility>

namespace kestrine {
namespace {

using enum GEnum_Direction;

constexpr CellPos kSpiralStart{1, 1};
/// A step and a turn each count as one.
constexpr int kSpiralMaxIterations = 500;
/// Flowing stops below this fraction of the inner cells.
constexpr int kFlowStopDivisor = 5;

void MoveCard(BoardGrid& grid, CellPos from, CellPos to) {
  std::swap(grid[from], grid[to]);
  // The first swap took the slots along as well, so this one puts them back.
  std::swap(grid[from].cardBg, grid[to].cardBg);
}

/// Packs the cards of one line against `start`, each stretch between holes on its own.
void SlideLine(BoardGrid& grid, CellPos start, CellPos step, std::vector<CardMove>& moves) {
  int moved = 0;
  CellPos firstFree = start;
  // Take a row of empty slot, card, hole, empty slot, card, packed to the left. The first card
  // goes from 1 to 0, the hole moves `firstFree` to 3, and the second card goes from 4 to 3. Its
  // `earlierInLine` is 1, as `moved` counts on across holes.
  for (CellPos cell = start; grid.Contains(cell); cell = cell + step) {
    if (!grid[cell].IsSlot()) {
      firstFree = cell + step;
    } else if (grid[cell].HasCard()) {
      if (cell != firstFree) {
        MoveCard(grid, cell, firstFree);
        moves.push_back({cell, firstFree, moved++});
      }
      firstFree = firstFree + step;
    }
  }
}

// Down (1, 0) becomes right (0, 1), then up (-1, 0), then left (0, -1).
CellPos TurnedLeft(CellPos heading) { return {-heading.column, heading.row}; }

}  // namespace

FlowCycle::FlowCycle(GEnum_Direction direction, const RandomRange& random) : directions_{direction} {
  if (direction == LeftAndRight) directions_ = {Right, Left};
  if (direction == UpAndDown) directions_ = {Up, Down};
  if (direction == Random) {
    directions_ = random(0, 2) == 0 ? std::vector{Up, Left, Down, Right} : std::vector{Up, Right, Down, Left};
    next_ = static_cast<std::size_t>(random(0, static_cast<int>(directions_.size())));
  }
}

GEnum_Direction FlowCycle::Next() {
  const GEnum_Direction direction = directions_[next_];
  // The list always holds at least one direction, so the remainder is defined; a single direction
  // simply repeats.
  next_ = (next_ + 1) % directions_.size();
  return direction;
}

std::vector<CardMove> SlideCards(BoardGrid& grid, GEnum_Direction side) {
  std::vector<CardMove> moves;
  for (int column = 0; column < grid.Columns(); ++column) {
    if (side == Up) SlideLine(grid, {0, column}, kStepDown, moves);
    if (side == Down) SlideLine(grid, {grid.Rows() - 1, column}, kStepUp, moves);
  }
  for (int row = 0; row < grid.Rows(); ++row) {
    if (side == Left) SlideLine(grid, {row, 0}, kStepRight, moves);
    if (side == Right) SlideLine(grid, {row, grid.Columns() - 1}, kStepLeft, moves);
  }
  return moves;
}

std::vector<CellPos> SpiralPath(const BoardGrid& grid) {
  if (!grid.Contains(kSpiralStart)) return {};
  // Visited slots become holes in this copy, so the walk takes its own trail for a wall and winds
  // inwards.
  BoardGrid unvisited = grid;
  std::vector<CellPos> path;
  const auto visit = [&](CellPos cell) {
    path.push_back(cell);
    unvisited[cell].cardBg = GEnum_CardBg::None;
  };

  visit(kSpiralStart);
  CellPos heading = kStepDown;
  // Once shut in, the walk only turns on the spot and adds nothing to the path until the count
  // runs out.
  for (int iteration = 0; iteration < kSpiralMaxIterations; ++iteration) {
    const CellPos ahead = path.back() + heading;
    if (unvisited.Contains(ahead) && unvisited[ahead].IsSlot()) {
      visit(ahead);
    } else {
      heading = TurnedLeft(heading);
    }
  }
  return path;
}

std::vector<CardMove> PackAlongSpiral(BoardGrid& grid) {
  const std::vector<CellPos> path = SpiralPath(grid);
  std::vector<CardMove> moves;
  std::size_t head = 0;
  std::size_t end = path.size();
  // With cards at 0, 2 and 3 of a path of five, `head` stops at gap 1, `end` drops the empty 4,
  // and the card at 3 moves to 1. The two then meet, and the cards fill 0 to 2.
  while (head < end) {
    const CellPos first = path[head];
    const CellPos last = path[end - 1];
    if (grid[first].HasCard()) {
      ++head;
    } else if (!grid[last].HasCard()) {
      --end;
    } else {
      MoveCard(grid, last, first);
      moves.push_back({last, first});
    }
  }
  return moves;
}

bool TooFewCardsToFlow(const BoardGrid& grid, int cards) {
  // The outer ring is not counted. A grid of 10 by 8 has 48 inner cells, and 48 / 5 rounds down to
  // 9, so 8 cards are too few and 9 are enough.
  return cards < (grid.Rows() - 2) * (grid.Columns() - 2) / kFlowStopDivisor;
}

}  // namespace kestrine
