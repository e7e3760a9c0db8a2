// Writes a PNG's pixels as a QOI file, multiplied by their alpha as the game draws them, so that the game reads a
// picture with one quick pass and no arithmetic of its own.

#include <cstdint>
#include <iostream>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace {

/// As the game's own reader of PNG files does it, so that both give the same pixels.
void MultiplyByAlpha(SDL_Surface& picture) {
  auto* channel = static_cast<std::uint8_t*>(picture.pixels);
  for (int y = 0; y < picture.h; ++y) {
    std::uint8_t* pixel = channel + y * picture.pitch;
    for (int x = 0; x < picture.w; ++x, pixel += 4) {
      for (int i = 0; i < 3; ++i) pixel[i] = std::uint8_t(pixel[i] * pixel[3] / 255);
    }
  }
}

void Bake(const char* png, const char* qoi) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(png), SDL_FreeSurface);
  if (!loaded) throw std::runtime_error(IMG_GetError());
  const bool hasAlpha = loaded->format->Amask != 0 || loaded->format->palette;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!picture) throw std::runtime_error(SDL_GetError());
  if (hasAlpha) MultiplyByAlpha(*picture);
  if (picture->pitch != picture->w * 4) throw std::runtime_error("the rows of pixels have gaps");

  const qoi_desc description{
      .width = unsigned(picture->w), .height = unsigned(picture->h), .channels = 4, .colorspace = QOI_SRGB};
  if (qoi_write(qoi, picture->pixels, &description) == 0) throw std::runtime_error("cannot write the picture");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: picture_baker PICTURE.png PICTURE.qoi\n";
    return 2;
  }
  try {
    Bake(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
