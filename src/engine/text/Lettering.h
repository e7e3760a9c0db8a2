#pragma once

#include "engine/draw/Painter.h"
#include "engine/text/TextLayout.h"

namespace kestrine {

/// Paints a text that has been laid out, from glyphs drawn for the size that it has on the screen.
class Lettering {
 public:
  /// `origin` is where the layout's box has its bottom left corner.
  Lettering(Painter& painter, const TextLayout& layout, Vec2 origin);

  /// The letters in one colour and `growth` thicker all round: an outline or a shadow.
  void DrawShapes(Color color, float growth, Vec2 offset) const;
  /// The letters in `color` or that of their markup, with the emoji and the lines under links.
  void DrawLetters(Color color) const;

 private:
  void DrawGlyph(const TextLayout::Letter& letter, Color color, float growth, Vec2 offset) const;
  void DrawEmoji(const TextLayout::Letter& letter, float alpha) const;

  Painter& painter_;
  const TextLayout& layout_;
  Vec2 origin_;
  int pixelsPerEm_;
};

}  // namespace kestrine
