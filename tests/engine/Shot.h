#pragma once

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Surface.h"
#include "support/TempFolder.h"

namespace kestrine {

/// The scene as the renderer draws it now. Set KESTRINE_SHOTS to a folder to keep the picture and look at it.
class Shot {
 public:
  Shot() {
    const TempFolder temporary;
    const char* kept = std::getenv("KESTRINE_SHOTS");
    auto file = (kept ? kept : temporary.Path()) / testing::UnitTest::GetInstance()->current_test_info()->name();
    drawCalls_ = SaveScreenshot(file.replace_extension(".png"));
    pixels_ = sdl::LoadBitmap({.file = file});
  }

  int DrawCalls() const { return drawCalls_; }
  const Bitmap& Pixels() const { return pixels_; }

  /// The colour at a point of the canvas, as 0xRRGGBB.
  unsigned At(float x, float y) const {
    const glm::ivec2 place = Scene::Current().CanvasToScreen({x, y});
    const Pixel pixel = pixels_.Row(place.y)[place.x];
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }

  /// The smallest rectangle of the canvas that holds every pixel of exactly that colour.
  Rect Extent(Pixel color) const {
    Rect extent{Vec2(1e9f), Vec2(-1e9f)};
    for (int y = 0; y < pixels_.Size().y; ++y) {
      for (int x = 0; x < pixels_.Size().x; ++x) {
        if (pixels_.Row(y)[x] != color) continue;
        const Vec2 point = Scene::Current().ScreenToCanvas(Vec2(x, y) + 0.5f);
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
      }
    }
    return extent;
  }

 private:
  Bitmap pixels_;
  int drawCalls_ = 0;
};

/// Allows for rounding in each channel.
MATCHER_P(LooksLike, rgb, fmt::format("looks like #{:06x}", rgb)) {
  *result_listener << fmt::format("#{:06x}", arg);
  for (const int shift : {0, 8, 16}) {
    if (std::abs(int(arg >> shift & 0xff) - int(rgb >> shift & 0xff)) > 3) return false;
  }
  return true;
}

}  // namespace kestrine
