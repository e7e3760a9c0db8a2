#pragma once

#include <memory>

#include "engine/draw/Bitmap.h"
#include "engine/resources/Sprite.h"

struct SDL_Surface;

/// Between SDL's pictures and the engine's.
namespace kestrine::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Empty for no surface.
Bitmap ToBitmap(const Surface& surface);
Surface ToSurface(const Bitmap& bitmap);
/// Empty, and reported as missing, when the sprite's file cannot be read.
Bitmap LoadBitmap(const SpriteInfo& sprite);
/// Whether the sprite's pixels are a picture that the build baked, which any thread may read.
bool IsBaked(const SpriteInfo& sprite);
/// The colour as SDL's own blending takes it. Added light becomes paint of its brightness.
Pixel Unmultiplied(Pixel pixel);

}  // namespace kestrine::sdl
