#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/Manager.h"
#include "engine/draw/Atlas.h"

namespace kestrine {

/// The typefaces, in the order in which they are asked for a character.
enum class Face { Main, Cjk, Emoji };

/// Measures and draws single characters. A typeface is opened when it is first needed, and none needs a display.
/// Lengths are in ems unless they are called pixels.
class Fonts : public Singleton<Fonts> {
 public:
  /// The side of an emoji's square picture, in pixels, and in ems when it stands in a text.
  static constexpr int kEmojiSize = 136;
  static constexpr float kEmojiAdvance = 1.2f;

  struct Glyph {
    Face face = Face::Main;
    float advance = 0;
  };

  Fonts();
  ~Fonts() override;

  bool Has(Face face, char32_t character);
  /// From the first face that has the character. One that none has is reported as missing.
  std::optional<Glyph> Lookup(char32_t character);
  /// What to add to the advance of `left` when `right` follows it in the main face.
  float Kerning(char32_t left, char32_t right);
  float CapHeight();

  /// A white letter at `pixelsPerEm`, grown by `outlinePixels`.
  Atlas::Source Render(Face face, char32_t character, int pixelsPerEm, float outlinePixels);
  Bitmap RenderEmoji(char32_t character);

 private:
  class Font;
  using FontSet = std::array<std::unique_ptr<Font>, 3>;

  Font& Open(FontSet& set, Face face);

  // Drawing changes a font's size all the time, so measuring has fonts of its own.
  FontSet measuring_;
  FontSet drawing_;
  std::unordered_map<char32_t, std::optional<Glyph>> glyphs_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace kestrine
