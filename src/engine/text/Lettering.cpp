/*
 * Draws the letters of a finished TextLayout through the painter, as glyph pictures from its
 * atlas. The constructor picks one glyph size for the whole text, and DrawGlyph scales the
 * pictures back to the layout's units, so that this choice affects sharpness but not place or
 * size. Outlines and shadows come from DrawShapes, and the letters themselves from DrawLetters,
 * which a caller draws afterwards to have them on top.
 */
#include "engine/text/Lettering.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/resources/ResourceLoader.h"
#include "engine/text/Utf8.h"

namespace kestrine {
namespace {

/// Glyphs are drawn at these sizes only, so that texts share them and a scale tween needs few.
constexpr std::array kGlyphSizes{16, 22, 30, 40, 54, 72, 96, 128, 180, 256};
/// Small letters get spare pixels, which keeps them sharp wherever they fall between the screen's.
constexpr float kOversampling = 1.5f;
constexpr float kOversampleUpTo = 72;
/// A text scaled below this is taken to be on its way in or out.
constexpr float kSmallestScale = 0.6f;
constexpr float kOutlineStepsPerPixel = 4;
/// In ems from the baseline.
constexpr float kUnderlineTop = -0.13f;
constexpr float kUnderlineBottom = -0.2f;

// At one pixel per unit, a font size of 20 asks for 30 pixels and gets 30; 60 asks for 72, where
// the spare pixels stop; 100 gets 128. The search leaves out the last size, so anything larger
// falls back to 256.
int GlyphSize(const Painter& painter, float fontSize) {
  const float pixels = fontSize * std::max(painter.PixelsPerUnit(), painter.PixelsPerCanvasUnit() * kSmallestScale);
  const float wanted = std::max(pixels, std::min(pixels * kOversampling, kOversampleUpTo));
  return *std::lower_bound(kGlyphSizes.begin(), kGlyphSizes.end() - 1, wanted);
}

}  // namespace

// The painter and the layout are kept by reference and must outlive this object.
Lettering::Lettering(Painter& painter, const TextLayout& layout, Vec2 origin)
    : painter_(painter), layout_(layout), origin_(origin), pixelsPerEm_(GlyphSize(painter, layout.fontSize)) {}

void Lettering::DrawShapes(Color color, float growth, Vec2 offset) const {
  for (const TextLayout::Letter& letter : layout_.letters) {
    if (letter.face != Face::Emoji) DrawGlyph(letter, color, growth, offset);
  }
}

void Lettering::DrawLetters(Color color) const {
  for (const TextLayout::Letter& letter : layout_.letters) {
    const auto& marked = letter.character.color;
    // Markup replaces the colour but not the fading: an alpha of 0.5 in both gives 0.25.
    const Color ink = marked ? marked->WithAlpha(marked->a * color.a) : color;
    if (letter.face == Face::Emoji) {
      DrawEmoji(letter, ink.a);
    } else {
      DrawGlyph(letter, ink, 0, Vec2(0));
    }
    if (letter.character.link) {
      const Vec2 pen = origin_ + letter.pen;
      const float em = layout_.fontSize;
      // The advance includes the gap to the next letter, so the lines under neighbouring letters
      // meet.
      const Rect underline{pen + Vec2(0, kUnderlineBottom * em), pen + Vec2(letter.advance, kUnderlineTop * em)};
      painter_.Draw(painter_.GetAtlas().Solid(), underline, {.color = ink});
    }
  }
}

void Lettering::DrawGlyph(const TextLayout::Letter& letter, Color color, float growth, Vec2 offset) const {
  const char32_t code = letter.character.code;
  const float unitsPerPixel = layout_.fontSize / float(pixelsPerEm_);
  // Growth is rounded to quarter pixels of the glyph, so that close values share a picture. With a
  // font size of 20 drawn at 30 pixels, a growth of 1 is 1.5 pixels, or 6 steps.
  const int steps = int(std::lround(growth / unitsPerPixel * kOutlineStepsPerPixel));
  const Picture glyph = painter_.GetAtlas().Get({Atlas::Kind::Glyph, code, pixelsPerEm_, steps}, [&] {
    return Fonts::Instance().Render(letter.face, code, pixelsPerEm_, float(steps) / kOutlineStepsPerPixel);
  });
  const Vec2 pen = origin_ + letter.pen + offset;
  painter_.Draw(glyph, {pen + glyph.bounds.min * unitsPerPixel, pen + glyph.bounds.max * unitsPerPixel},
                {.color = color});
}

void Lettering::DrawEmoji(const TextLayout::Letter& letter, float alpha) const {
  const Sprite sprite = ResourceLoader::LoadSprite("emoji:" + utf8::Encode(letter.character.code));
  const float side = Fonts::kEmojiAdvance * layout_.fontSize;
  // The emoji is centred on half the height of the capitals, to sit level with the text.
  const Transform place{.origin = origin_ + letter.pen + Vec2(side, layout_.capHeight) * 0.5f};
  painter_.DrawSprite(sprite, place, Vec2(side), {.color = Color().WithAlpha(alpha)});
}

}  // namespace kestrine
