#include "engine/sdl/Surface.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/resources/ResourceLoader.h"
#include "engine/sdl/Fonts.h"

namespace kestrine::sdl {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Bitmap ToBitmap(const Surface& surface) {
  if (!surface) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return {};
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    const auto* in = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
    Pixel* out = bitmap.Row(y);
    for (const Pixel* end = in + rgba->w; in != end; ++in, ++out) {
      const Pixel p = *in;
      *out = p.a == SDL_ALPHA_OPAQUE
                 ? p
                 : Pixel{Uint8(p.r * p.a / 255), Uint8(p.g * p.a / 255), Uint8(p.b * p.a / 255), p.a};
    }
  }
  return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
  const glm::ivec2 size = bitmap.Size();
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::bad_alloc();
  for (int y = 0; y < size.y; ++y) {
    auto* out = reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
    std::transform(bitmap.Row(y), bitmap.Row(y) + size.x, out, Unmultiplied);
  }
  return surface;
}

Bitmap LoadBitmap(const SpriteInfo& sprite) {
  if (sprite.emoji) return Fonts::Instance().RenderEmoji(sprite.emoji);
  Bitmap bitmap = ToBitmap(Surface(IMG_Load(sprite.file.c_str())));
  if (bitmap.Empty()) ResourceLoader::ReportMissing("sprite", sprite.name);
  return bitmap;
}

Pixel Unmultiplied(Pixel pixel) {
  const Uint8 alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
  if (alpha == 0) return pixel;
  return {Uint8(pixel.r * 255 / alpha), Uint8(pixel.g * 255 / alpha), Uint8(pixel.b * 255 / alpha), alpha};
}

}  // namespace kestrine::sdl
