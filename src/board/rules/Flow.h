#pragma once

#include <cstddef>
#include <vector>

#include "board/rules/BoardGrid.h"
#include "board/rules/RandomRange.h"

// How the cards that are left move after a match.

namespace kestrine {

/// One card going into an empty cell. A board of views follows a flow by swapping `from` and `to`, move by move.
struct CardMove {
  CellPos from;
  CellPos to;
  /// How many cards of the same row or column moved before this one; each of them makes its slide last longer.
  int earlierInLine = 0;

  friend bool operator==(const CardMove&, const CardMove&) = default;
};

/// Turns a level's flow direction into the direction of each match in turn.
class FlowCycle {
 public:
  FlowCycle() = default;
  /// Only Random draws numbers: which way round it goes, and where it starts.
  FlowCycle(GEnum_Direction direction, const RandomRange& random);

  /// One of the four sides for LeftAndRight (right first), UpAndDown (up first) and Random; any other as it is.
  GEnum_Direction Next();

 private:
  std::vector<GEnum_Direction> directions_{GEnum_Direction::None};
  std::size_t next_ = 0;
};

/// Closes up every row or column towards Up, Down, Left or Right; any other direction moves nothing.
/// Cards keep their order and never cross a hole.
std::vector<CardMove> SlideCards(BoardGrid& grid, GEnum_Direction side);

/// The slots met by a walk that goes down from (1,1) and turns left at every wall, until it is shut in.
std::vector<CellPos> SpiralPath(const BoardGrid& grid);

/// The Diffusion flow: fills the gaps of the spiral with its last cards, which leaves its centre empty.
std::vector<CardMove> PackAlongSpiral(BoardGrid& grid);

/// Whether a match made with this many cards on the board, the pair included, ends the level's flowing.
bool TooFewCardsToFlow(const BoardGrid& grid, int cards);

}  // namespace kestrine
