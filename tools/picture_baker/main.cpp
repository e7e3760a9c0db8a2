// Bakes pictures into QOI files, their pixels multiplied by their alpha as the game draws them, so that the game reads
// a picture with one quick pass and no arithmetic of its own.
//   picture_baker PICTURE.png PICTURE.qoi       a drawing that rsvg-convert has made
//   picture_baker emoji FONT FOLDER ALBUM...    the album pictures, FOLDER/HEX.qoi for each character

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// As the game's fonts draw an emoji: from the font opened at this size, cut to a square of this side.
constexpr int kEmojiFontSize = 1000;
constexpr int kEmojiSide = 136;

/// As the game's own reader of PNG files does it, so that both give the same pixels.
SurfacePointer Premultiplied(SDL_Surface& loaded) {
  const bool hasAlpha = loaded.format->Amask != 0 || loaded.format->palette;
  SurfacePointer picture(SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!picture) throw std::runtime_error(SDL_GetError());
  if (!hasAlpha) return picture;
  auto* channel = static_cast<std::uint8_t*>(picture->pixels);
  for (int y = 0; y < picture->h; ++y) {
    std::uint8_t* pixel = channel + y * picture->pitch;
    for (int x = 0; x < picture->w; ++x, pixel += 4) {
      for (int i = 0; i < 3; ++i) pixel[i] = std::uint8_t(pixel[i] * pixel[3] / 255);
    }
  }
  return picture;
}

void Write(const SDL_Surface& picture, const std::string& file) {
  if (picture.pitch != picture.w * 4) throw std::runtime_error("the rows of pixels have gaps");
  const qoi_desc description{
      .width = unsigned(picture.w), .height = unsigned(picture.h), .channels = 4, .colorspace = QOI_SRGB};
  if (qoi_write(file.c_str(), picture.pixels, &description) == 0) throw std::runtime_error("cannot write " + file);
}

void BakeDrawing(const char* png, const char* qoi) {
  const SurfacePointer loaded(IMG_Load(png), SDL_FreeSurface);
  if (!loaded) throw std::runtime_error(IMG_GetError());
  Write(*Premultiplied(*loaded), qoi);
}

/// The first character of a word of UTF-8, which names an album picture.
char32_t FirstCharacter(const std::string& word) {
  const auto byte = [&](size_t i) { return char32_t(std::uint8_t(word.at(i))); };
  const char32_t lead = byte(0);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) code = code << 6 | (byte(i) & 0x3F);
  return code;
}

/// Each album file holds lines of a name pattern and its pictures, and comments after "#".
std::set<char32_t> AlbumPictures(const std::vector<std::string>& albums) {
  std::set<char32_t> pictures;
  for (const std::string& album : albums) {
    std::ifstream lines(album);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string pattern;
      if (!(words >> pattern) || pattern.starts_with('#')) continue;
      for (std::string emoji; words >> emoji;) pictures.insert(FirstCharacter(emoji));
    }
  }
  return pictures;
}

/// The emoji as the game's fonts draw it: the square about the middle of the glyph, transparent where the glyph is not.
SurfacePointer EmojiSquare(TTF_Font* font, char32_t emoji) {
  const SurfacePointer glyph(TTF_RenderGlyph32_Blended(font, emoji, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!glyph) throw std::runtime_error(TTF_GetError());
  const SurfacePointer picture = Premultiplied(*glyph);
  SurfacePointer square(SDL_CreateRGBSurfaceWithFormat(0, kEmojiSide, kEmojiSide, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!square) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(square.get(), nullptr, 0);
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
  SDL_Rect from{(picture->w - kEmojiSide) / 2, (picture->h - kEmojiSide) / 2, kEmojiSide, kEmojiSide};
  SDL_Rect to{0, 0, kEmojiSide, kEmojiSide};
  if (from.x < 0) to.x = -from.x, from.x = 0;
  if (from.y < 0) to.y = -from.y, from.y = 0;
  if (SDL_BlitSurface(picture.get(), &from, square.get(), &to) != 0) throw std::runtime_error(SDL_GetError());
  return square;
}

void BakeEmoji(const char* fontPath, const std::filesystem::path& folder, const std::vector<std::string>& albums) {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(fontPath, kEmojiFontSize), TTF_CloseFont);
  if (!font) throw std::runtime_error(TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  std::filesystem::create_directories(folder);

  for (const char32_t emoji : AlbumPictures(albums)) {
    if (!TTF_GlyphIsProvided32(font.get(), emoji)) continue;  // the game reports it missing
    const SurfacePointer square = EmojiSquare(font.get(), emoji);
    std::ostringstream name;
    name << std::hex << std::uppercase << std::uint32_t(emoji) << ".qoi";
    Write(*square, (folder / name.str()).string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool emoji = arguments.size() >= 3 && arguments[0] == "emoji";
  if (!emoji && arguments.size() != 2) {
    std::cerr << "usage: picture_baker PICTURE.png PICTURE.qoi\n"
                 "       picture_baker emoji FONT FOLDER ALBUM...\n";
    return 2;
  }
  try {
    if (emoji) {
      BakeEmoji(argv[2], argv[3], {arguments.begin() + 3, arguments.end()});
    } else {
      BakeDrawing(argv[1], argv[2]);
    }
  } catch (const std::exception& error) {
    std::cerr << "picture_baker: " << error.what() << '\n';
    return 1;
  }
}
