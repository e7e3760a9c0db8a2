/*
 * Fills a page with shelves from the top down, and puts a rectangle on the lowest shelf that has
 * room, unless that wastes too much height.
 */
#include "engine/draw/ShelfPacker.h"

namespace kestrine {
namespace {

constexpr int kHeightStep = 16;

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = size.y <= shelf.height && shelf.filled + size.x <= pageSize_.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }

  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  // Rounds up to a whole step, so that similar heights share a shelf: 17 becomes 32.
  const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
  // For a height of 32, a shelf above 48 is wasteful. It is still used when no new shelf fits
  // below.
  const bool wasteful = !best || best->height > height + height / 2;
  if (wasteful && top + height <= pageSize_.y && size.x <= pageSize_.x) {
    best = &shelves_.emplace_back(Shelf{.top = top, .height = height});
  }

  if (!best) return std::nullopt;
  best->filled += size.x;
  return glm::ivec2(best->filled - size.x, best->top);
}

}  // namespace kestrine
