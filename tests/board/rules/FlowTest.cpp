/*
 * Checks how cards move once a pair is gone: sliding to a side, the order of sides in flows that
 * change, and packing along a spiral. The slides and the packing change the grid in place and also
 * return their moves, which the caller can replay on its own views.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/BoardDrawing.h"
#include "board/rules/Flow.h"

namespace kestrine {
namespace {

using enum GEnum_Direction;
using Directions = std::vector<GEnum_Direction>;

TEST(Flow, CardsCloseUpInOrderAndNeverCrossAHole) {
  const BoardDrawing before{".a.b", "c. d", ".ef."};
  const std::pair<GEnum_Direction, BoardDrawing> cases[] = {
      {Up, {"ca.b", ".e d", "..f."}},
      {Down, {"....", ".a b", "cefd"}},
      {Left, {"ab..", "c. d", "ef.."}},
      {Right, {"..ab", ".c d", "..ef"}},
      {None, before},
      {Center, before},
  };
  for (const auto& [side, after] : cases) {
    BoardGrid grid = GridOf(before);
    BoardGrid views = grid;
    // Replays the moves in their order on a copy. It must end as the same board, or the views
    // would part from the grid.
    for (const CardMove& move : SlideCards(grid, side)) std::swap(views[move.from], views[move.to]);
    EXPECT_EQ(DrawingOf(grid), after);
    EXPECT_EQ(DrawingOf(views), after);
  }
}

TEST(Flow, EachLineCountsItsOwnMovesAcrossItsHoles) {
  BoardGrid grid = GridOf({".ab .c", "d.e..."});
  // The last number counts the moves of the row so far. It runs on across the hole, so c gets 2,
  // and starts again at 0 in the next row. The d is already in place and takes no number.
  EXPECT_EQ(
      SlideCards(grid, Left),
      (std::vector<CardMove>{{{1, 2}, {1, 1}, 0}, {{1, 3}, {1, 2}, 1}, {{1, 6}, {1, 5}, 2}, {{2, 3}, {2, 2}, 0}}));
}

TEST(Flow, ACardOnAHoleStays) {
  BoardGrid grid = GridOf({".a.b"});
  grid[{1, 2}].cardBg = GEnum_CardBg::None;
  SlideCards(grid, Left);
  EXPECT_EQ(DrawingOf(grid), BoardDrawing{".ab."});
}

Directions FirstFive(GEnum_Direction direction, std::vector<int> draws = {}) {
  // Hands out the given draws in turn, whatever the range asked for. One draw too many throws, so
  // the flows given none must not draw at all.
  FlowCycle cycle(direction, [&, drawn = 0U](int, int) mutable { return draws.at(drawn++); });
  return {cycle.Next(), cycle.Next(), cycle.Next(), cycle.Next(), cycle.Next()};
}

TEST(Flow, ChangingFlowsTakeTheirSidesInTurn) {
  EXPECT_EQ(FirstFive(Diffusion), Directions(5, Diffusion));
  EXPECT_EQ(FirstFive(LeftAndRight), (Directions{Right, Left, Right, Left, Right}));
  EXPECT_EQ(FirstFive(UpAndDown), (Directions{Up, Down, Up, Down, Up}));
  EXPECT_EQ(FirstFive(Random, {0, 0}), (Directions{Up, Left, Down, Right, Up}));
  EXPECT_EQ(FirstFive(Random, {1, 2}), (Directions{Down, Left, Up, Right, Down}));
}

TEST(Flow, TheSpiralWindsInwardsUntilItIsShutIn) {
  std::vector<CellPos> path{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3},
                            {4, 4}, {3, 4}, {2, 4}, {1, 4}, {1, 3}, {1, 2}};
  // The hole at (2,2) bars the way in, so the path ends at (1,2).
  EXPECT_EQ(SpiralPath(GridOf({"....", ". ..", "....", "...."})), path);
  path.insert(path.end(), {{2, 2}, {3, 2}, {3, 3}, {2, 3}});
  EXPECT_EQ(SpiralPath(GridOf({"....", "....", "....", "...."})), path);
}

TEST(Flow, TheLastCardsOfTheSpiralFillItsGaps) {
  BoardGrid grid = GridOf({"abc", ".de", "f.g"});
  EXPECT_THAT(PackAlongSpiral(grid), testing::SizeIs(2));
  // The path meets its gaps at (2,1) and (3,2). The last card on it, d, fills the first and b the
  // second.
  EXPECT_EQ(DrawingOf(grid), (BoardDrawing{"a.c", "d.e", "fbg"}));
  EXPECT_THAT(PackAlongSpiral(grid), testing::IsEmpty());
}

TEST(Flow, StopsBelowAFifthOfTheInnerCells) {
  // A 12 by 10 grid has 10 x 8 = 80 inner cells, so the limit is 16 cards.
  EXPECT_FALSE(TooFewCardsToFlow(BoardGrid(12, 10), 16));
  EXPECT_TRUE(TooFewCardsToFlow(BoardGrid(12, 10), 15));
  EXPECT_FALSE(TooFewCardsToFlow(BoardGrid(5, 5), 2));
}

}  // namespace
}  // namespace kestrine
