#pragma once

#include <vector>

#include "engine/draw/Atlas.h"

namespace kestrine {

/// A frame as triangles, bottom to top.
struct DrawList {
  struct Vertex {
    /// In screen pixels from the top left.
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };
  /// A run of vertices with one texture: one draw call.
  struct Batch {
    Texture* texture = nullptr;
    int first = 0;
    int count = 0;
  };

  /// Three to a triangle.
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace kestrine
