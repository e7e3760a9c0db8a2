#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace kestrine {

/// Hands out rectangles of a page, side by side on shelves of about their height.
class ShelfPacker {
 public:
  explicit ShelfPacker(glm::ivec2 pageSize) : pageSize_(pageSize) {}

  /// The top left corner of a free rectangle, unless the page is too full.
  std::optional<glm::ivec2> Place(glm::ivec2 size);
  void Clear() { shelves_.clear(); }

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int filled = 0;
  };

  glm::ivec2 pageSize_;
  std::vector<Shelf> shelves_;
};

}  // namespace kestrine
