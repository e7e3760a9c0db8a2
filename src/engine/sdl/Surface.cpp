/*
 * Converts between SDL surfaces and the engine's bitmaps, whose colours are multiplied by their
 * alpha, and loads a sprite from whichever source it has. `ToBitmap` multiplies and `ToSurface`
 * divides again. A picture that cannot be read travels as an empty bitmap until `LoadBitmap`
 * reports it.
 */
#include "engine/sdl/Surface.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/draw/BakedPicture.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/sdl/Fonts.h"

namespace kestrine::sdl {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Bitmap ToBitmap(const Surface& surface) {
  if (!surface) return {};
  Bitmap bitmap({surface->w, surface->h});
  // The view owns no pixels: the blit converts the format straight into the bitmap's memory.
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Row(0), surface->w, surface->h, 32, bitmap.Pitch(),
                                                        SDL_PIXELFORMAT_RGBA32));
  // Otherwise SDL would blend the picture onto the empty bitmap instead of copying its alpha.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface.get(), nullptr, view.get(), nullptr) != 0) return {};
  // Without alpha there is nothing to multiply; a palette, though, may hold transparent colours.
  if (surface->format->Amask == 0 && !surface->format->palette) return bitmap;

  // Runs over all rows as one block, which needs rows without gaps. A channel of 200 at alpha 128
  // becomes 100.
  for (Pixel *p = bitmap.Row(0), *end = bitmap.Row(surface->h); p != end; ++p) {
    *p = {Uint8(p->r * p->a / 255), Uint8(p->g * p->a / 255), Uint8(p->b * p->a / 255), p->a};
  }
  return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
  const glm::ivec2 size = bitmap.Size();
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::bad_alloc();
  for (int y = 0; y < size.y; ++y) {
    // SDL may pad its rows, so each is found by the pitch in bytes.
    auto* out = reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
    std::transform(bitmap.Row(y), bitmap.Row(y) + size.x, out, Unmultiplied);
  }
  return surface;
}

namespace {

Bitmap LoadOnThisThread(const SpriteInfo& sprite) {
  if (IsBaked(sprite)) return ReadBakedPicture(sprite.file);
  if (sprite.emoji) return Fonts::Instance().RenderEmoji(sprite.emoji);
  return ToBitmap(Surface(IMG_Load(sprite.file.c_str())));
}

}  // namespace

bool IsBaked(const SpriteInfo& sprite) { return sprite.file.extension() == ".qoi"; }

Bitmap LoadBitmap(const SpriteInfo& sprite) {
  Bitmap bitmap = LoadOnThisThread(sprite);
  if (bitmap.Empty()) ResourceLoader::ReportMissing("sprite", sprite.name);
  return bitmap;
}

// Dividing by the largest channel keeps results within 255. Colour (100, 50, 0) at alpha 200
// becomes (127, 63, 0) at 200; at alpha 0 it becomes (255, 127, 0) at alpha 100.
Pixel Unmultiplied(Pixel pixel) {
  const Uint8 alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
  if (alpha == 0) return pixel;
  return {Uint8(pixel.r * 255 / alpha), Uint8(pixel.g * 255 / alpha), Uint8(pixel.b * 255 / alpha), alpha};
}

}  // namespace kestrine::sdl
