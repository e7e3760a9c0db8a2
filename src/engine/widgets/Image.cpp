/*
 * Draws a sprite, a plain rectangle or a spotlight into the node's local rectangle. Draw settles
 * whether anything shows and which of these it is, FittedRect finds the place, DrawFilled cuts it
 * down to the filled part and DrawSprite chooses the region of the picture and how it is
 * stretched. Cuts do the trimming: each is a point and a direction, and what lies on the side the
 * direction points to is kept.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/Painter.h"
#include "engine/resources/ResourceLoader.h"

namespace kestrine {
namespace {

constexpr Vec2 kShadowOffset{0, -8};
constexpr float kShadowAlpha = 0.28f;
/// The part of a spotlight's picture that is wholly clear; the rest is its soft edge.
constexpr float kHoleRadius = 0.86f;
constexpr int kHolePixels = 192;

/// The corners along the diagonal of a three by three grid.
using Slices = std::array<Vec2, 4>;

// Across a width of 100 with borders of 20 and 30, the corners stand at 0, 20, 70 and 100. When
// the borders need more than the area has, the max makes the middle slice empty instead of inside
// out.
Slices Slice(const Rect& area, const Insets& border, float scale) {
  const Vec2 low = area.min + Vec2(border.left, border.bottom) * scale;
  return {area.min, low, glm::max(low, area.max - Vec2(border.right, border.top) * scale), area.max};
}

void DrawSlices(Painter& painter, const Picture& picture, const Slices& areas, const Slices& parts,
                const Brush& brush) {
  const auto cell = [](const Slices& slices, int column, int row) {
    return Rect{{slices[column].x, slices[row].y}, {slices[column + 1].x, slices[row + 1].y}};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.Draw(picture, cell(areas, column, row), brush, cell(parts, column, row));
    }
  }
}

/// The room that a sprite's borders take across and up.
Vec2 BorderSize(Sprite sprite) {
  if (!sprite) return Vec2(0);
  return {sprite->border.left + sprite->border.right, sprite->border.top + sprite->border.bottom};
}

Rect Moved(const Rect& area, Vec2 offset) { return {area.min + offset, area.max + offset}; }

}  // namespace

void Image::SetSprite(std::string_view name) { SetSprite(ResourceLoader::LoadSprite(name)); }

bool Image::SetAttribute(const Attribute& attribute) {
  const std::string_view name = attribute.name;
  if (name == "sprite") {
    SetSprite(attribute.value);
    // Equal anchors and a zero size delta mean that the image has no size of its own yet. With
    // anchors apart, a zero delta means filling the span between them, so that is left alone.
    if (sprite_ && SizeDelta() == Vec2(0) && AnchorMin() == AnchorMax()) SetSizeDelta(sprite_->size);
  } else if (name == "fit") {
    SetFit(attribute.AsOneOf<Fit>({{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}}));
  } else if (name == "fillMethod") {
    SetFillMethod(attribute.AsOneOf<FillMethod>({{"left", FillMethod::Left},
                                                 {"right", FillMethod::Right},
                                                 {"bottom", FillMethod::Bottom},
                                                 {"top", FillMethod::Top},
                                                 {"clockwise", FillMethod::Clockwise},
                                                 {"anticlockwise", FillMethod::Anticlockwise}}));
  } else if (name == "fillAmount") {
    SetFillAmount(attribute.AsFloat());
  } else if (name == "grey") {
    SetGrey(attribute.AsBool());
  } else if (name == "additive") {
    SetAdditive(attribute.AsBool());
  } else if (name == "shadow") {
    SetShadow(attribute.AsBool());
  } else if (name == "borderScale") {
    Change(borderScale_, attribute.AsFloat());
  } else {
    return Graphic::SetAttribute(attribute);
  }
  return true;
}

void Image::Draw(Painter& painter) {
  const Rect area = LocalRect();
  if (Alpha() <= 0 || fillAmount_ <= 0 || area.Empty() || !painter.Shows(area)) return;
  const Brush brush{.color = GetColor(), .additive = additive_};
  if (spotlight_ && !sprite_) return DrawSpotlight(painter, brush, *spotlight_);
  // The shadow goes first so that the image covers it, and it fades along with the image: at an
  // alpha of 0.5 it gets 0.28 * 0.5 = 0.14.
  if (shadow_) DrawFilled(painter, Moved(FittedRect(), kShadowOffset), {.color = {0, 0, 0, kShadowAlpha * Alpha()}});
  DrawFilled(painter, FittedRect(), brush);
}

Rect Image::FittedRect() const {
  const Rect area = LocalRect();
  if (!sprite_ || fit_ != Fit::Contain) return area;
  const Vec2 ratio = area.Size() / sprite_->size;
  // The smaller ratio makes both sides fit. A 200 by 100 sprite in a 100 by 100 area has ratios
  // 0.5 and 1, so it becomes 100 by 50, centred.
  const Vec2 half = sprite_->size * std::min(ratio.x, ratio.y) * 0.5f;
  return {area.Center() - half, area.Center() + half};
}

// Lowers the border factor until opposite borders fit side by side: borders of 60 in a width of 30
// allow 0.5 at most. It measures the whole fitted rectangle and not the filled part, so the
// borders keep their size while a bar fills.
float Image::BorderScale() const {
  const Vec2 borders = BorderSize(sprite_);
  const Vec2 size = FittedRect().Size();
  float scale = borderScale_;
  for (const int axis : {0, 1}) {
    if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
  }
  return scale;
}

void Image::DrawFilled(Painter& painter, Rect place, Brush brush) const {
  if (fillAmount_ >= 1) return DrawSprite(painter, place, brush);
  const auto drawCut = [&](std::initializer_list<Cut> cuts) {
    brush.cuts = cuts;
    DrawSprite(painter, place, brush);
  };

  if (fillMethod_ == FillMethod::Clockwise || fillMethod_ == FillMethod::Anticlockwise) {
    const float side = fillMethod_ == FillMethod::Clockwise ? 1 : -1;
    const float angle = fillAmount_ * 2 * std::numbers::pi_v<float>;
    // Cuts can only narrow each other down, so two of them show at most half a turn. Beyond that,
    // the first half is drawn whole and the rest separately. Clockwise at 0.75, the right half
    // comes first; the hand's direction is then (0, -1), which leaves the lower left quarter of
    // the second half.
    const Cut firstHalf{place.Center(), {side, 0}};
    const Cut secondHalf{place.Center(), {-side, 0}};
    const Cut hand{place.Center(), {-side * std::cos(angle), std::sin(angle)}};
    if (fillAmount_ <= 0.5f) return drawCut({firstHalf, hand});
    drawCut({firstHalf});
    return drawCut({secondHalf, hand});
  }

  const int axis = fillMethod_ == FillMethod::Left || fillMethod_ == FillMethod::Right ? 0 : 1;
  const bool rising = fillMethod_ == FillMethod::Left || fillMethod_ == FillMethod::Bottom;
  Vec2 direction(0);
  direction[axis] = rising ? 1 : -1;
  const Vec2 start = rising ? place.min : place.max;
  const float length = place.Size()[axis] * fillAmount_;
  // A sliced bar is shortened rather than just cut, so that its far border stays visible, but
  // never below the room both borders need. With a length of 200 and borders of 40, a fill of 0.5
  // gives a bar of 100, while 0.1 gives one of 40 that is cut at 20.
  if (const float borders = BorderSize(sprite_)[axis]; borders > 0) {
    (rising ? place.max : place.min)[axis] = start[axis] + direction[axis] * std::max(length, borders * BorderScale());
  }
  drawCut({{start + direction * length, -direction}});
}

void Image::DrawSprite(Painter& painter, Rect place, const Brush& brush) const {
  Atlas& atlas = painter.GetAtlas();
  if (!sprite_) return painter.Draw(atlas.Solid(), place, brush);

  const Vec2 size = sprite_->size;
  if (BorderSize(sprite_) != Vec2(0) && fit_ == Fit::Stretch) {
    const float scale = BorderScale();
    Slices parts = Slice({Vec2(0), size}, sprite_->border, 1);
    // Parts of a picture are given as fractions of it, from 0 to 1, so the slices in sprite units
    // are divided by its size.
    for (Vec2& part : parts) part /= size;
    const Picture picture = atlas.Get(sprite_, size * scale * painter.PixelsPerUnit(), grey_);
    return DrawSlices(painter, picture, Slice(place, sprite_->border, scale), parts, brush);
  }

  Vec2 shown(1);
  if (fit_ == Fit::Cover) {
    const Vec2 ratio = place.Size() / size;
    // The side with the larger ratio is shown in full and the other is cropped evenly. A 200 by
    // 100 sprite in a 100 by 100 place gives (0.5, 1): the middle half of its width.
    shown = ratio / std::max(ratio.x, ratio.y);
  }
  const Picture picture = atlas.Get(sprite_, place.Size() / shown * painter.PixelsPerUnit(), grey_);
  painter.Draw(picture, place, brush, {0.5f - shown * 0.5f, 0.5f + shown * 0.5f});
}

void Image::DrawSpotlight(Painter& painter, Brush brush, const Spotlight& spotlight) const {
  const Picture picture = painter.GetAtlas().Get({Atlas::Kind::Hole}, [] {
    return Atlas::Source{Bitmap::Radial(kHolePixels, [](float at) { return glm::smoothstep(kHoleRadius, 0.99f, at); })};
  });
  // The clear part ends at 0.86 of the picture's reach, so a radius of 86 needs a reach of 100 for
  // the clear part to match it.
  const float reach = std::max(spotlight.radius, 0.f) / kHoleRadius;
  const Rect hole = painter.ToCanvas().Inverse().Bounds({spotlight.center - reach, spotlight.center + reach});
  const Rect area = LocalRect();
  // The hole may stick out of the image, and the slices then grow to include it; these cuts keep
  // the drawing within the area.
  const std::array<Cut, 4> sides{{{area.min, {1, 0}}, {area.min, {0, 1}}, {area.max, {-1, 0}}, {area.max, {0, -1}}}};
  brush.cuts = sides;
  // The picture's solid rim is stretched out to the sides.
  DrawSlices(painter, picture, {glm::min(area.min, hole.min), hole.min, hole.max, glm::max(area.max, hole.max)},
             {Vec2(0), Vec2(0), Vec2(1), Vec2(1)}, brush);
}

}  // namespace kestrine
