/*
 * Looks for a path between two cards by trying straight, one turn and two turns in that order.
 * Each further turn is a walk away from one end that asks the simpler search to finish from every
 * free cell it reaches. The walk adds its own start last, which is why those paths run from `b` to
 * `a`. Only cards block a path; holes let it through.
 */
#include "board/rules/Link.h"

namespace kestrine {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

bool InLine(CellPos a, CellPos b) { return a.row == b.row || a.column == b.column; }

CellPos StepTowards(CellPos from, CellPos to) { return {Sign(to.row - from.row), Sign(to.column - from.column)}; }

/// The two ends themselves are not tested.
bool ClearBetween(const BoardGrid& grid, CellPos a, CellPos b) {
  // Out of line, the step would be diagonal and could miss `b`, and the loop would run off the
  // grid.
  if (!InLine(a, b)) return false;
  const CellPos step = StepTowards(a, b);
  for (CellPos cell = a + step; cell != b; cell = cell + step) {
    if (grid[cell].HasCard()) return false;
  }
  return true;
}

std::optional<LinkPath> OneTurn(const BoardGrid& grid, CellPos a, CellPos b) {
  for (const CellPos corner : {CellPos{a.row, b.column}, CellPos{b.row, a.column}}) {
    // The corner needs its own test because ClearBetween leaves out both ends.
    if (!grid[corner].HasCard() && ClearBetween(grid, a, corner) && ClearBetween(grid, b, corner)) {
      return LinkPath{a, corner, b};
    }
  }
  return std::nullopt;
}

/// Walks away from `start` until `pathTo` finds a path that ends on the cell reached, and leads that path on to
/// `start`.
template <typename PathTo>
std::optional<LinkPath> WalkFrom(const BoardGrid& grid, CellPos start, PathTo pathTo) {
  for (const CellPos step : {kStepUp, kStepDown, kStepLeft, kStepRight}) {
    // The bounds check must come first, as the grid's index does not check them.
    for (CellPos cell = start + step; grid.Contains(cell) && !grid[cell].HasCard(); cell = cell + step) {
      if (std::optional<LinkPath> path = pathTo(cell)) {
        path->push_back(start);
        return path;
      }
    }
  }
  return std::nullopt;
}

std::optional<LinkPath> TwoTurns(const BoardGrid& grid, CellPos a, CellPos b) {
  // OneTurn gives `b`, corner, `turn`, and the walk then adds `a`.
  return WalkFrom(grid, a, [&](CellPos turn) { return OneTurn(grid, b, turn); });
}

}  // namespace

std::optional<LinkPath> FindLink(const BoardGrid& grid, CellPos a, CellPos b) {
  if (a == b || !grid[a].InPlay() || !grid[b].InPlay() || grid[a].imgId != grid[b].imgId) return std::nullopt;
  if (ClearBetween(grid, a, b)) return LinkPath{a, b};
  // Fewer turns must be ruled out first: the walk in TwoTurns would also reach the corner of a
  // path with one turn, and would put that point in twice.
  if (std::optional<LinkPath> path = OneTurn(grid, a, b)) return path;
  return TwoTurns(grid, a, b);
}

std::optional<LinkPath> FindThreeTurnPath(const BoardGrid& grid, CellPos a, CellPos b) {
  return WalkFrom(grid, a, [&](CellPos turn) { return TwoTurns(grid, turn, b); });
}

std::optional<LinkablePair> FindLinkablePair(const BoardGrid& grid) {
  const std::vector<CellPos> cards = grid.CardsInPlay();
  for (auto a = cards.begin(); a != cards.end(); ++a) {
    const int picture = grid[*a].imgId;
    // Links work both ways, so the cards before this one have tried it already.
    for (auto b = a + 1; b != cards.end(); ++b) {
      if (grid[*b].imgId != picture) continue;
      if (std::optional<LinkPath> path = FindLink(grid, *a, *b)) return LinkablePair{*a, *b, std::move(*path)};
    }
  }
  return std::nullopt;
}

std::vector<CellPos> CellsAlong(const LinkPath& path) {
  if (path.size() < 2) return {};
  std::vector<CellPos> cells;
  for (auto from = path.begin(), to = from + 1; to != path.end(); from = to++) {
    if (!InLine(*from, *to)) continue;
    const CellPos step = StepTowards(*from, *to);
    // Each segment leaves its last cell to the next one, so a turn is not listed twice: (1,1),
    // (1,3), (2,3) gives (1,1), (1,2), (1,3), (2,3). The very last cell is added after the loop.
    for (CellPos cell = *from; cell != *to; cell = cell + step) cells.push_back(cell);
  }
  cells.push_back(path.back());
  return cells;
}

}  // namespace kestrine
