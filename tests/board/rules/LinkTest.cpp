/*
 * Checks the search for a path between two equal cards, first on drawn boards with known answers
 * and then on random ones against a slower search. FindLink allows two turns and FindThreeTurnPath
 * one more, and a path is the list of its end points and corners. The flood in SegmentsFrom finds
 * the fewest segments without using the code under test, and SoundSegments checks that a path is a
 * real one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/BoardDrawing.h"
#include "board/rules/Link.h"

namespace kestrine {
namespace {

using testing::Optional;

TEST(Link, TakesTheFirstPathInSearchOrder) {
  struct Case {
    const char* name;
    BoardDrawing board;
    CellPos a;
    CellPos b;
    LinkPath path;
  };
  const Case cases[] = {
      {"neighbours", {"aa"}, {1, 2}, {1, 1}, {{1, 2}, {1, 1}}},
      {"across a hole", {"a", " ", "a"}, {1, 1}, {3, 1}, {{1, 1}, {3, 1}}},
      {"the corner in the first card's row", {"a.", ".a"}, {2, 2}, {1, 1}, {{2, 2}, {2, 1}, {1, 1}}},
      {"the other corner", {"ab", ".a"}, {1, 1}, {2, 2}, {{1, 1}, {2, 1}, {2, 2}}},
      {"up before down", {"aba"}, {1, 1}, {1, 3}, {{1, 3}, {0, 3}, {0, 1}, {1, 1}}},
      {"right, when nothing else leads there", {"a..", "..b", "b.a"}, {1, 1}, {3, 3}, {{3, 3}, {3, 2}, {1, 2}, {1, 1}}},
      {"left before right", {"a", "b", "a"}, {1, 1}, {3, 1}, {{3, 1}, {3, 0}, {1, 0}, {1, 1}}},
      {"down before the sides", {"a.b", "...", "b.a"}, {1, 1}, {3, 3}, {{3, 3}, {2, 3}, {2, 1}, {1, 1}}},
      {"the nearest turn", {"...", "...", "aba"}, {3, 1}, {3, 3}, {{3, 3}, {2, 3}, {2, 1}, {3, 1}}},
  };
  // The order of the points counts too: a path with at most one turn is listed from a, one with
  // two turns from b.
  for (const Case& c : cases) EXPECT_THAT(FindLink(GridOf(c.board), c.a, c.b), Optional(c.path)) << c.name;
}

TEST(Link, NeedsTwoCardsInPlayWithOnePicture) {
  BoardGrid grid = GridOf({"aab."});
  EXPECT_FALSE(FindLink(grid, {1, 1}, {1, 1}));
  EXPECT_FALSE(FindLink(grid, {1, 2}, {1, 3}));
  EXPECT_FALSE(FindLink(grid, {1, 2}, {1, 4})) << "an empty cell holds picture 0 too";
  grid[{1, 2}].vanishing = true;
  EXPECT_FALSE(FindLink(grid, {1, 1}, {1, 2}));
  // With one a vanishing, the other has no partner left, and the b never had one.
  EXPECT_FALSE(FindLinkablePair(grid));
}

TEST(Link, ACardBlocksOnAHoleAndWhileItVanishes) {
  BoardGrid grid = GridOf({"bcd", "aea", "fgh"});
  grid[{2, 2}].cardBg = GEnum_CardBg::None;
  grid[{2, 2}].vanishing = true;
  // Going round the outside would take four turns, so only the straight way through the middle
  // could join the two.
  EXPECT_FALSE(FindLink(grid, {2, 1}, {2, 3}));
}

TEST(Link, TellsOneTurnTooManyFromNoWayThrough) {
  const BoardGrid crossed = GridOf({"ab", "ba"});
  EXPECT_FALSE(FindLink(crossed, {1, 1}, {2, 2}));
  EXPECT_THAT(FindThreeTurnPath(crossed, {1, 1}, {2, 2}), Optional(LinkPath{{2, 2}, {2, 3}, {0, 3}, {0, 1}, {1, 1}}));
  // The second a is shut in by b, d, e and g on its four sides, so no number of turns would help.
  EXPECT_FALSE(FindThreeTurnPath(GridOf({"abc", "dae", "fgh"}), {1, 1}, {2, 2}));
}

TEST(Link, AStarFliesFromEveryCellOfThePath) {
  EXPECT_EQ(CellsAlong({{1, 4}, {1, 1}, {3, 1}}), (LinkPath{{1, 4}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}}));
}

/// The fewest straight segments that reach each cell from `start`, found by flooding; 0 beyond `limit`.
std::vector<std::vector<int>> SegmentsFrom(const BoardGrid& grid, CellPos start, int limit) {
  std::vector segments(grid.Rows(), std::vector(grid.Columns(), 0));
  std::vector<CellPos> front{start};
  for (int count = 1; count <= limit; ++count) {
    // Takes the cells of the last round and leaves front empty for those of the next.
    for (const CellPos from : std::exchange(front, {})) {
      for (const CellPos step : {kStepRight, kStepLeft, kStepDown, kStepUp}) {
        for (CellPos cell = from + step; grid.Contains(cell); cell = cell + step) {
          // A cell reached earlier keeps its lower count, but the line goes on past it, since
          // there may be new cells behind.
          const bool isNew = segments[cell.row][cell.column] == 0;
          if (isNew) segments[cell.row][cell.column] = count;
          // A card can be reached but not passed, so it has its count by now and never joins the
          // front.
          if (grid[cell].HasCard()) break;
          if (isNew) front.push_back(cell);
        }
      }
    }
  }
  return segments;
}

/// Cards may stand on the grid's very edge, as they do on the rising board.
BoardGrid RandomBoard(const RandomRange& random) {
  // The upper bound of a draw is left out: 2 to 9 rows and 2 to 8 columns. With two rows and a
  // ring of 1 nothing is filled, so empty boards come up as well.
  BoardGrid grid(random(2, 10), random(2, 9));
  const int ring = random(0, 2);
  const int percentFull = random(30, 101);
  const int pictures = random(4, 20);
  for (int row = ring; row < grid.Rows() - ring; ++row) {
    for (int column = ring; column < grid.Columns() - ring; ++column) {
      if (random(0, 100) >= percentFull) continue;
      grid[{row, column}] = {GEnum_CardBg{random(0, 2)}, GEnum_Card{random(1, 4)}, random(0, pictures)};
    }
  }
  return grid;
}

/// The number of segments of a path that joins `a` and `b` through empty cells, 0 for no path, -1 for a wrong one.
int SoundSegments(const BoardGrid& grid, const std::optional<LinkPath>& path, CellPos a, CellPos b) {
  if (!path) return 0;
  // Takes the ends in either order, because a path may be listed from a or from b.
  if (std::minmax(path->front(), path->back()) != std::minmax(a, b)) return -1;
  const std::vector<CellPos> cells = CellsAlong(*path);
  for (std::size_t i = 1; i < cells.size(); ++i) {
    const int stride = std::abs(cells[i].row - cells[i - 1].row) + std::abs(cells[i].column - cells[i - 1].column);
    // A stride other than 1 means a slanting or a repeated step. Only the last cell may hold a
    // card; the first is not looked at.
    if (stride != 1 || (i + 1 < cells.size() && grid[cells[i]].HasCard())) return -1;
  }
  // A needless point on a straight stretch counts as a segment, so such a path fails against the
  // flood.
  return static_cast<int>(path->size()) - 1;
}

TEST(Link, AgreesWithAFloodOnRandomBoards) {
  const RandomRange random = SeededRange(1);
  for (int board = 0; board < 3000; ++board) {
    const BoardGrid grid = RandomBoard(random);
    const std::vector<CellPos> cards = grid.CardsInPlay();
    std::optional<std::pair<CellPos, CellPos>> firstPair;
    for (const CellPos a : cards) {
      // Four segments are three turns, the most that either search allows. One flood from a serves
      // every b.
      const auto segments = SegmentsFrom(grid, a, 4);
      for (const CellPos b : cards) {
        if (a == b || grid[a].imgId != grid[b].imgId) continue;
        const int fewest = segments[b.row][b.column];
        const std::optional<LinkPath> link = FindLink(grid, a, b);
        // The link must be as short as possible, not just valid. When the flood needs four
        // segments, or finds no way, there must be no link.
        ASSERT_EQ(SoundSegments(grid, link, a, b), fewest <= 3 ? fewest : 0) << "board " << board;
        // Cards are tried in the order of CardsInPlay, so this is the pair that FindLinkablePair
        // has to return, with a and b the same way round.
        if (link && !firstPair) firstPair = {a, b};
        if (link) continue;
        ASSERT_EQ(SoundSegments(grid, FindThreeTurnPath(grid, a, b), a, b), fewest) << "board " << board;
      }
    }
    const std::optional<LinkablePair> found = FindLinkablePair(grid);
    ASSERT_EQ(found ? std::optional(std::pair(found->a, found->b)) : std::nullopt, firstPair) << "board " << board;
  }
}

}  // namespace
}  // namespace kestrine
