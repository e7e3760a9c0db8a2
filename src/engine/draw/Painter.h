#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"

namespace kestrine {

class Scene;

/// A straight cut, which keeps the side that `inwards` points to.
struct Cut {
  Vec2 point{0};
  Vec2 inwards{0};
};

/// How a picture is put on.
struct Brush {
  static constexpr size_t kMostCuts = 4;

  Color color;
  /// Adds its light to what lies beneath.
  bool additive = false;
  /// In the node's space.
  std::span<const Cut> cuts;
};

/// What a node draws with, in its own space. The node's transform, group alpha and clipping are applied here, to the
/// triangles themselves, so that only a change of texture costs a draw call.
class Painter {
 public:
  static constexpr Rect kWhole{Vec2(0), Vec2(1)};

  /// Replaces `list` with the scene as it stands.
  static void Paint(Scene& scene, Atlas& atlas, DrawList& list);

  Atlas& GetAtlas() const { return atlas_; }
  const Transform& ToCanvas() const { return toCanvas_; }
  float GroupAlpha() const { return alpha_; }
  /// Screen pixels to a unit of the node's space, and to one of the canvas.
  float PixelsPerUnit() const;
  float PixelsPerCanvasUnit() const { return canvasToScreen_.x.x; }
  /// False when nothing inside `area` can be seen.
  bool Shows(const Rect& area) const;

  /// A whole sprite, or a plain rectangle for none, of `size` around the origin of `place`.
  void DrawSprite(Sprite sprite, const Transform& place, Vec2 size, const Brush& brush);
  /// Stretches `part` of a picture, counted from its bottom left, over `area`.
  void Draw(const Picture& picture, const Rect& area, const Brush& brush, const Rect& part = kWhole);
  /// The same for an `area` in a space that `place` maps to the node's.
  void Draw(const Picture& picture, const Transform& place, const Rect& area, const Brush& brush,
            const Rect& part = kWhole);

 private:
  struct Polygon;

  Painter(Atlas& atlas, DrawList& list) : atlas_(atlas), list_(list) {}
  void Fill(Polygon& polygon, Texture& texture, const Brush& brush);
  bool Clip(Polygon& polygon) const;

  Atlas& atlas_;
  DrawList& list_;
  Transform canvasToScreen_;
  Transform toCanvas_;
  Transform toScreen_;
  /// In screen pixels.
  Rect clip_;
  float alpha_ = 1;
};

}  // namespace kestrine
