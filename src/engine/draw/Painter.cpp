/*
 * Turns the nodes of a scene into screen-space triangles, in draw order. For each node that can
 * show, the transforms, clip rectangle and group alpha are set, and the node then calls back into
 * the drawing methods, so those fields hold for one node at a time. A picture becomes a quad that
 * is cut in the node's space, mapped to the screen, clipped there and split into triangles, which
 * join the last batch if its texture is the same.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <array>

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scene.h"

namespace kestrine {
namespace {

// Red at half alpha comes out as 128, 0, 0, 128; the additive form keeps the 128 of red and has an
// alpha of 0.
Pixel Premultiply(Color color, bool additive) {
  const float alpha = std::clamp(color.a, 0.f, 1.f) * 255;
  const auto channel = [alpha](float value) { return std::uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * alpha)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

}  // namespace

/// A convex piece of a picture.
struct Painter::Polygon {
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  // The corners run round the edge, so that neighbours in the array share a side; the cuts and the
  // triangle fan both rely on it.
  Polygon(const Rect& area, const Picture& picture, const Rect& part) {
    const Rect uv{picture.uv.min + picture.uv.Size() * part.min, picture.uv.min + picture.uv.Size() * part.max};
    corners[0] = {area.min, uv.min};
    corners[1] = {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}};
    corners[2] = {area.max, uv.max};
    corners[3] = {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}};
  }

  void Map(const Transform& transform) {
    for (size_t i = 0; i < count; ++i) corners[i].position = transform * corners[i].position;
  }

  // Works from a copy, since the result is written over the corners. A side that crosses the line
  // gains a corner there: with depths of 3 and -1, t is 0.75. A corner right on the line has depth
  // 0, so it is kept once and makes no crossing.
  void Apply(const Cut& cut) {
    const auto before = corners;
    const size_t sides = std::exchange(count, 0);
    for (size_t i = 0; i < sides && count + 2 <= corners.size(); ++i) {
      const Corner& from = before[i];
      const Corner& to = before[(i + 1) % sides];
      const float fromDepth = glm::dot(from.position - cut.point, cut.inwards);
      const float toDepth = glm::dot(to.position - cut.point, cut.inwards);
      if (fromDepth >= 0) corners[count++] = from;
      if (fromDepth * toDepth < 0) {
        const float t = fromDepth / (fromDepth - toDepth);
        corners[count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)};
      }
    }
  }

  // Four corners, one more for each cut and each side of the clip, and room to work in.
  std::array<Corner, 4 + Brush::kMostCuts + 4 + 2> corners;
  size_t count = 4;
};

void Painter::Paint(Scene& scene, Atlas& atlas, DrawList& list) {
  list.vertices.clear();
  list.batches.clear();
  atlas.BeginFrame();

  Painter painter(atlas, list);
  const Rect screen{Vec2(0), scene.ScreenSize()};
  // The canvas has its origin at the middle of the screen and its y axis upwards, while screen
  // pixels count downwards, hence the negative scale.
  painter.canvasToScreen_ = Transform::From(screen.Center(), 0, Vec2(1, -1) * scene.PixelsPerCanvasUnit());
  for (const PlacedNode& placed : DrawOrder(scene.Canvas())) {
    painter.clip_ = placed.clip ? screen.Intersection(painter.canvasToScreen_.Bounds(*placed.clip)) : screen;
    if (placed.alpha <= 0 || painter.clip_.Empty()) continue;
    painter.alpha_ = placed.alpha;
    painter.toCanvas_ = placed.toCanvas;
    painter.toScreen_ = painter.canvasToScreen_ * placed.toCanvas;
    placed.node->Draw(painter);
  }
}

float Painter::PixelsPerUnit() const { return std::max(glm::length(toScreen_.x), glm::length(toScreen_.y)); }

// Compares bounding boxes, so a turned area may pass although none of it shows.
bool Painter::Shows(const Rect& area) const { return !toScreen_.Bounds(area).Intersection(clip_).Empty(); }

void Painter::DrawSprite(Sprite sprite, const Transform& place, Vec2 size, const Brush& brush) {
  const Rect area{size * -0.5f, size * 0.5f};
  if (brush.color.a <= 0 || !Shows(place.Bounds(area))) return;
  const Vec2 pixels = size * Vec2(glm::length(place.x), glm::length(place.y)) * PixelsPerUnit();
  Draw(sprite ? atlas_.Get(sprite, pixels, false) : atlas_.Solid(), place, area, brush);
}

void Painter::Draw(const Picture& picture, const Rect& area, const Brush& brush, const Rect& part) {
  if (!picture.texture || area.Empty()) return;
  Polygon polygon(area, picture, part);
  Fill(polygon, *picture.texture, brush);
}

void Painter::Draw(const Picture& picture, const Transform& place, const Rect& area, const Brush& brush,
                   const Rect& part) {
  if (!picture.texture || area.Empty()) return;
  Polygon polygon(area, picture, part);
  // This has to come before the cuts in Fill, which are given in the node's space.
  polygon.Map(place);
  Fill(polygon, *picture.texture, brush);
}

void Painter::Fill(Polygon& polygon, Texture& texture, const Brush& brush) {
  for (const Cut& cut : brush.cuts) polygon.Apply(cut);
  polygon.Map(toScreen_);
  const Pixel color = Premultiply(brush.color.WithAlpha(brush.color.a * alpha_), brush.additive);
  // Compares the whole pixel and not just its alpha, because an additive colour has an alpha of 0
  // and still shows.
  if (color == Pixel{} || !Clip(polygon)) return;

  // Looks at the last batch alone: joining an earlier one would put these triangles beneath what
  // was drawn in between.
  if (list_.batches.empty() || list_.batches.back().texture != &texture) {
    list_.batches.push_back({.texture = &texture, .first = int(list_.vertices.size())});
  }
  // Fans out from corner 0, which needs a convex shape: five corners give three triangles, or nine
  // vertices.
  for (size_t last = 2; last < polygon.count; ++last) {
    for (const size_t i : {size_t(0), last - 1, last}) {
      list_.vertices.push_back({polygon.corners[i].position, color, polygon.corners[i].uv});
    }
    list_.batches.back().count += 3;
  }
}

bool Painter::Clip(Polygon& polygon) const {
  const auto inside = [this](const Polygon::Corner& corner) { return clip_.Contains(corner.position); };
  // A polygon wholly inside is spared the four cuts. An empty one passes this test too, and the
  // count at the end turns it away.
  if (!std::all_of(polygon.corners.begin(), polygon.corners.begin() + polygon.count, inside)) {
    for (const Cut& side : {Cut{clip_.min, {1, 0}}, {clip_.min, {0, 1}}, {clip_.max, {-1, 0}}, {clip_.max, {0, -1}}}) {
      polygon.Apply(side);
    }
  }
  return polygon.count >= 3;
}

}  // namespace kestrine
