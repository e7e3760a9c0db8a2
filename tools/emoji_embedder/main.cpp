// Prints an SVG drawing with each of its emoji texts replaced by the font's own colour pictures.
// rsvg-convert turns all text into outlines, which leaves a black blot of a colour glyph.

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <openssl/evp.h>
#include <pugixml.hpp>

namespace kestrine {
namespace {

constexpr std::string_view kFamily = "Noto Color Emoji";
// The variation selector that asks for the coloured form of the character before it. It has no
// picture of its own, so it is dropped from the text.
constexpr char32_t kColourSelector = 0xFE0F;

// The font holds bitmaps of one size only; these are its measures in pixels.
constexpr int kFontSize = 109;
constexpr double kGlyphWidth = 136;
constexpr double kGlyphHeight = 128;
constexpr double kAscent = 101;

/// The attribute as set on the element or on its nearest ancestor.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* name) {
  while (element && !element.attribute(name)) element = element.parent();
  // If no ancestor has the attribute, `element` is null by now and this gives an empty attribute,
  // whose as_double returns the caller's default and whose value is "".
  return element.attribute(name);
}

// Takes each wide character as one whole code point, which holds where wchar_t has 32 bits.
// Spaces, line breaks and control characters go, so that the indentation inside a text element
// does not become pictures.
std::u32string EmojiOf(pugi::xml_node text) {
  const std::wstring wide = pugi::as_wide(text.text().get());
  std::u32string emoji(wide.begin(), wide.end());
  std::erase_if(emoji, [](char32_t code) { return code <= U' ' || code == kColourSelector; });
  return emoji;
}

std::string Base64(const std::vector<unsigned char>& bytes) {
  // Base64 makes 4 characters of every 3 bytes begun, and EVP_EncodeBlock adds a closing zero: 4
  // bytes need 8 + 1 = 9. The returned length leaves out that zero, and so does the result.
  std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::string PictureAddress(TTF_Font* font, char32_t emoji) {
  if (!TTF_GlyphIsProvided32(font, emoji)) {
    throw std::runtime_error("the font has no picture for " + pugi::as_utf8(std::wstring(1, emoji)));
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      TTF_RenderGlyph32_Blended(font, emoji, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!picture) throw std::runtime_error(TTF_GetError());

  // The size of the PNG is not known beforehand. Twice the raw pixels leaves room for it, and the
  // buffer is cut to size below.
  std::vector<unsigned char> png(2 * picture->pitch * picture->h);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  // The 0 keeps the stream open, since its position is still needed and `stream` closes it.
  if (IMG_SavePNG_RW(picture.get(), stream.get(), 0) != 0) throw std::runtime_error(IMG_GetError());
  // The position after saving is the number of bytes written.
  png.resize(SDL_RWtell(stream.get()));
  return "data:image/png;base64," + Base64(png);
}

/// Turns the text into a group of images, which keeps its transform, opacity and filter.
void Embed(pugi::xml_node text, TTF_Font* font) {
  const std::u32string emoji = EmojiOf(text);
  const double scale = Inherited(text, "font-size").as_double(kFontSize) / kFontSize;
  const std::string_view anchor = Inherited(text, "text-anchor").value();
  const std::string_view baseline = Inherited(text, "dominant-baseline").value();

  const double width = kGlyphWidth * scale;
  const double shareBeforeAnchor = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0;
  const double rise = baseline == "central" || baseline == "middle" ? kGlyphHeight / 2 : kAscent;
  // The left edge of the first picture. Two emoji at x 100, anchored in the middle, with a font
  // size of 54.5: the scale is 0.5, each picture is 68 wide, and the row starts at 100 - 0.5 * 68
  // * 2 = 32.
  double left = text.attribute("x").as_double() - shareBeforeAnchor * width * emoji.size();

  text.set_name("g");
  // The emoji have to be read before this, as it removes the text that holds them.
  text.remove_children();
  for (const char32_t code : emoji) {
    pugi::xml_node image = text.append_child("image");
    image.append_attribute("x") = left;
    // An image is placed by its top edge but a text by its baseline, so the picture moves up by
    // the part of it above that line. At scale 0.5 and y 100 a plain baseline gives 100 - 101 *
    // 0.5 = 49.5.
    image.append_attribute("y") = text.attribute("y").as_double() - rise * scale;
    image.append_attribute("width") = width;
    image.append_attribute("height") = kGlyphHeight * scale;
    image.append_attribute("href") = PictureAddress(font, code).c_str();
    left += width;
  }
}

void PrintWithPictures(const char* fontPath, const char* drawingPath) {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(fontPath, kFontSize), TTF_CloseFont);
  if (!font) throw std::runtime_error(TTF_GetError());

  pugi::xml_document drawing;
  if (const auto parsed = drawing.load_file(drawingPath); !parsed) throw std::runtime_error(parsed.description());
  // The nodes are all collected before the loop starts, so renaming a text to a group does not
  // disturb the walk. The family must match exactly: a list with fallback fonts is left as text.
  for (const pugi::xpath_node& text : drawing.select_nodes("//text")) {
    if (Inherited(text.node(), "font-family").value() == kFamily) Embed(text.node(), font.get());
  }
  drawing.save(std::cout);
}

}  // namespace
}  // namespace kestrine

// Returns 2 for a wrong call and 1 for a failure. The drawing is printed only after its last
// picture is in, so a missing glyph leaves the standard output empty.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: emoji_embedder FONT DRAWING\n";
    return 2;
  }
  try {
    kestrine::PrintWithPictures(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[2] << ": " << error.what() << '\n';
    return 1;
  }
}
