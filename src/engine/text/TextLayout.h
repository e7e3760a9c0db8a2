#pragma once

#include <optional>
#include <vector>

#include "engine/sdl/Fonts.h"
#include "engine/text/Markup.h"

namespace kestrine {

/// Where the letters of a text stand in a box, once it is wrapped and shrunk to fit.
struct TextLayout {
  struct Style {
    float fontSize = 40;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    float spacing = 0;
    /// Room to leave at the left and the right.
    float margin = 0;
    bool wrap = true;
    Vec2 align{0.5f};
    bool operator==(const Style&) const = default;
  };
  struct Letter {
    Markup::Character character;
    Face face = Face::Main;
    /// On the baseline, from the box's bottom left corner.
    Vec2 pen{0};
    float advance = 0;
  };

  /// A side of `box` that is 0 sets no limit.
  static TextLayout Make(const Markup& text, const Style& style, Vec2 box);
  /// Null for a character that takes no room, or that no font has.
  static std::optional<Fonts::Glyph> GlyphOf(char32_t character);

  std::vector<Letter> letters;
  /// After shrinking.
  float fontSize = 0;
  float capHeight = 0;
  Vec2 size{0};
  int lineCount = 0;
  bool overflows = false;
};

}  // namespace kestrine
