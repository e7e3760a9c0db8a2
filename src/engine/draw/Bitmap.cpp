/*
 * Makes new bitmaps from a formula or from an existing bitmap, which is left as it was. Reducing,
 * cutting and widening work on whole pixels, while growing a shape works on alpha alone and gives
 * white pixels.
 */
#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace kestrine {
namespace {

constexpr int kOpaque = 255;

/// Whether a pixel, which is not in the outermost ring, lies on the edge of the shape.
bool OnEdge(const Pixel* pixel, int width) {
  // A partly covered pixel is always edge. An opaque one is edge unless all four neighbours are
  // opaque, as only then do the ANDed alphas stay 255.
  if (pixel->a != kOpaque) return pixel->a != 0;
  return (pixel[-1].a & pixel[1].a & pixel[-width].a & pixel[width].a) != kOpaque;
}

/// For each pixel of a square around the centre, how far the centre's alpha reaches beyond it when a shape grows.
std::vector<int> ReachTable(float radius, int extent) {
  std::vector<int> table;
  for (int y = -extent; y <= extent; ++y) {
    // With radius 2.5, distance 1 gives 382 and distance 3 gives -127. Values stay uncapped
    // because an edge pixel's alpha is added later.
    for (int x = -extent; x <= extent; ++x) table.push_back(int((radius - std::hypot(x, y)) * kOpaque));
  }
  return table;
}

}  // namespace

Bitmap Bitmap::Radial(int side, const std::function<float(float)>& alphaAt) {
  Bitmap square{glm::ivec2(side)};
  const float radius = side / 2.f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Measured from pixel centres, so corners can pass 1: with side 4 they lie at about 1.06.
      const float alpha = alphaAt(std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius);
      square.Row(y)[x] = Pixel::White(std::lround(std::clamp(alpha, 0.f, 1.f) * kOpaque));
    }
  }
  return square;
}

Bitmap Bitmap::Halved() const {
  Bitmap half = ToBeFilled((size_ + 1) / 2);
  for (int y = 0; y < half.size_.y; ++y) {
    const Pixel* upper = Row(2 * y);
    const Pixel* lower = Row(std::min(2 * y + 1, size_.y - 1));
    Pixel* out = half.Row(y);
    for (int left = 0; left < size_.x; left += 2) {
      // An odd last column or row pairs with itself, so a width of 5 gives 3.
      const int right = left + 1 < size_.x ? left + 1 : left;
      // The sums are ints and do not wrap; the added 2 rounds to nearest.
      const Pixel p = upper[left], q = upper[right], r = lower[left], s = lower[right];
      *out++ = {std::uint8_t((p.r + q.r + r.r + s.r + 2) / 4), std::uint8_t((p.g + q.g + r.g + s.g + 2) / 4),
                std::uint8_t((p.b + q.b + r.b + s.b + 2) / 4), std::uint8_t((p.a + q.a + r.a + s.a + 2) / 4)};
    }
  }
  return half;
}

Bitmap Bitmap::Greyed() const {
  Bitmap grey = *this;
  for (Pixel& pixel : grey.pixels_) {
    // The weights add up to 1000, so grey never exceeds the largest channel and premultiplied
    // colour stays within its alpha.
    pixel.r = pixel.g = pixel.b = std::uint8_t((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
  }
  return grey;
}

Bitmap Bitmap::Part(glm::ivec2 corner, glm::ivec2 size) const {
  Bitmap part(size);
  // Only the overlap is copied. A corner at x = -2 starts reading at column 0 and writing at
  // column 2.
  const glm::ivec2 from = glm::max(corner, 0);
  const glm::ivec2 to = glm::min(corner + size, size_);
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    std::copy(Row(y) + from.x, Row(y) + to.x, part.Row(y - corner.y) + (from.x - corner.x));
  }
  return part;
}

Bitmap Bitmap::Extruded() const {
  Bitmap wider(size_ + 2);
  for (int y = 0; y < wider.size_.y; ++y) {
    // The first and last rows are read twice. The bitmap must have at least one pixel.
    const Pixel* in = Row(std::clamp(y - 1, 0, size_.y - 1));
    Pixel* out = wider.Row(y);
    out[0] = in[0];
    *std::copy_n(in, size_.x, out + 1) = in[size_.x - 1];
  }
  return wider;
}

// The size stays the same, so the shape needs empty room of the radius, rounded up, on every side.
Bitmap Bitmap::Dilated(float radius) const {
  const int extent = int(std::ceil(radius));
  const std::vector<int> table = ReachTable(radius, extent);
  // Ints, since sums pass 255 before the final cap. Edges are read from the untouched pixels, so
  // growth does not feed on itself.
  std::vector<int> alphas(pixels_.size());
  std::ranges::transform(pixels_, alphas.begin(), &Pixel::a);

  // An edge pixel's alpha tells where in it the edge runs, which keeps the grown edge as smooth as the first.
  const int margin = std::max(extent, 1);
  // Keeps the stamped square inside the bitmap, and at least 1 keeps the neighbour reads of
  // `OnEdge` inside too.
  for (int y = margin; y < size_.y - margin; ++y) {
    for (int x = margin; x < size_.x - margin; ++x) {
      const Pixel* pixel = Row(y) + x;
      if (!OnEdge(pixel, size_.x)) continue;
      const int* reach = table.data();
      for (int row = y - extent; row <= y + extent; ++row) {
        int* out = alphas.data() + row * size_.x + x;
        for (int column = -extent; column <= extent; ++column) {
          // The largest reach wins where squares overlap. With radius 2, an edge alpha of 128
          // gives 0 + 128 two pixels out. The table pointer must advance even when nothing is
          // written.
          if (const int alpha = *reach++ + pixel->a; alpha > out[column]) out[column] = alpha;
        }
      }
    }
  }

  Bitmap grown(size_);
  std::ranges::transform(alphas, grown.pixels_.begin(), [](int a) { return Pixel::White(std::min(a, kOpaque)); });
  return grown;
}

}  // namespace kestrine
