#pragma once

#include <optional>
#include <vector>

#include "board/rules/BoardGrid.h"

// The link rule: two cards of one picture join by at most three straight segments through cells without a card.

namespace kestrine {

/// The ends and turns of a path in the order they are drawn, none of them twice.
using LinkPath = std::vector<CellPos>;

struct LinkablePair {
  CellPos a;
  CellPos b;
  LinkPath path;
};

/// The path that links the cards at `a` and `b`; none unless they are two cards in play with the same picture.
/// Straight comes first, then one turn (in `a`'s row first), then two (leaving `a` up, down, left, right, nearest turn
/// first). A path of two turns runs from `b` to `a`, the others from `a` to `b`.
std::optional<LinkPath> FindLink(const BoardGrid& grid, CellPos a, CellPos b);

/// For two cards that do not link: the path from `b` to `a` that would join them if a third turn were allowed.
/// It is what tells "too many turns" from "no way through".
std::optional<LinkPath> FindThreeTurnPath(const BoardGrid& grid, CellPos a, CellPos b);

/// The first card, row by row, that links to any other, with its first partner; none at a dead end.
std::optional<LinkablePair> FindLinkablePair(const BoardGrid& grid);

/// Every cell that a path runs through, ends included, in order: one star flies from each.
std::vector<CellPos> CellsAlong(const LinkPath& path);

}  // namespace kestrine
