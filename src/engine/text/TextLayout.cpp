#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include <linebreak.h>

namespace kestrine {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kShrinkStep = 0.025f;
/// Down to 40 % of the size.
constexpr int kMostShrinkSteps = 24;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was sized to it, whatever the rounding.
constexpr float kSlack = 0.01f;

/// A character measured in ems, and what may follow it.
struct Cell {
  std::optional<Face> face;
  float advance = 0;
  /// The kerning and spacing before the next character of the same line.
  float gap = 0;
  bool blank = false;
  bool mayBreak = false;
  bool mustBreak = false;
};

struct Row {
  size_t begin = 0;
  size_t end = 0;
  /// In ems, without the blanks at the end.
  float width = 0;
};

bool IsHangul(char32_t c) { return c >= 0xac00 && c <= 0xd7a3; }

/// Small kana and the mark of a long vowel belong to the syllable before them.
bool ContinuesSyllable(char32_t c) {
  return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー").find(c) != std::u32string_view::npos;
}

/// Korean puts spaces between its words, and reads better when they stay whole.
bool StayTogether(char32_t first, char32_t second) {
  return first != U' ' && (IsHangul(second) || ContinuesSyllable(second));
}

bool IsInvisible(char32_t c) {
  const bool zeroWidth = (c >= 0x200b && c <= 0x200f) || c == 0x2060 || c == 0xfeff;
  const bool variationSelector = c >= 0xfe00 && c <= 0xfe0f;
  return c < U' ' || zeroWidth || variationSelector;
}

std::vector<char> BreaksAfter(const std::vector<utf32_t>& codes) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<char> breaks(codes.size());
  if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  return breaks;
}

std::vector<Cell> Measure(const Markup& text, float spacing) {
  std::vector<utf32_t> codes;
  codes.reserve(text.characters.size());
  for (const Markup::Character& character : text.characters) codes.push_back(character.code);
  const std::vector<char> breaks = BreaksAfter(codes);

  std::vector<Cell> cells(codes.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell& cell = cells[i];
    if (const auto glyph = TextLayout::GlyphOf(codes[i])) {
      cell = {.face = glyph->face, .advance = glyph->advance, .gap = spacing};
    }
    if (i > 0 && cell.face == Face::Main && cells[i - 1].face == Face::Main) {
      cells[i - 1].gap += Fonts::Instance().Kerning(codes[i - 1], codes[i]);
    }
    cell.blank = !cell.face || codes[i] == U' ' || codes[i] == U'\u3000';
    cell.mayBreak = breaks[i] == LINEBREAK_ALLOWBREAK && i + 1 < codes.size() && !StayTogether(codes[i], codes[i + 1]);
    cell.mustBreak = breaks[i] == LINEBREAK_MUSTBREAK;
  }
  return cells;
}

/// As much as fits in `width` from `begin` on. A word that is wider sticks out, unless it may be split.
Row NextRow(const std::vector<Cell>& cells, size_t begin, float width, bool splitWords) {
  Row row{begin, begin};
  std::optional<Row> atLastBreak;
  float pen = 0;
  while (row.end < cells.size()) {
    const Cell& cell = cells[row.end];
    if (!cell.blank) {
      const bool overruns = pen + cell.advance > width;
      if (overruns && atLastBreak) return *atLastBreak;
      if (overruns && splitWords && row.end > begin) return row;
      row.width = pen + cell.advance;
    }
    pen += cell.advance + cell.gap;
    ++row.end;
    if (cell.mustBreak) break;
    if (cell.mayBreak) atLastBreak = row;
  }
  return row;
}

/// The text at one font size.
struct Block {
  Block(const std::vector<Cell>& cells, const TextLayout::Style& style, Vec2 room, float em, bool splitWords) : em(em) {
    const float width = style.wrap ? room.x / em : kNoLimit;
    for (size_t next = 0; next < cells.size(); next = rows.back().end) {
      rows.push_back(NextRow(cells, next, width, splitWords));
      size.x = std::max(size.x, rows.back().width * em);
    }
    lineHeight = em * kLineHeight * style.lineSpacing;
    if (!rows.empty()) size.y = em + float(rows.size() - 1) * lineHeight;
    fits = size.x <= room.x && size.y <= room.y;
  }

  std::vector<Row> rows;
  float em;
  float lineHeight = 0;
  Vec2 size{0};
  bool fits = false;
};

Block LargestThatFits(const std::vector<Cell>& cells, const TextLayout::Style& style, Vec2 room) {
  for (int step = 0;; ++step) {
    const bool last = step == kMostShrinkSteps;
    Block block(cells, style, room, style.fontSize * (1 - float(step) * kShrinkStep), last);
    if (block.fits || last) return block;
  }
}

}  // namespace

std::optional<Fonts::Glyph> TextLayout::GlyphOf(char32_t character) {
  return IsInvisible(character) ? std::nullopt : Fonts::Instance().Lookup(character);
}

TextLayout TextLayout::Make(const Markup& text, const Style& style, Vec2 box) {
  if (text.characters.empty() || style.fontSize <= 0) return {.fontSize = style.fontSize};
  const std::vector<Cell> cells = Measure(text, style.spacing / style.fontSize);
  const Vec2 room(box.x > 0 ? box.x - 2 * style.margin : kNoLimit, box.y > 0 ? box.y : kNoLimit);
  const Block block = LargestThatFits(cells, style, room + kSlack);
  const float em = block.em;
  TextLayout layout{.fontSize = em,
                    .capHeight = Fonts::Instance().CapHeight() * em,
                    .size = block.size + Vec2(2 * style.margin, 0),
                    .lineCount = int(block.rows.size()),
                    .overflows = !block.fits};

  // A line is an em high, with its capitals in the middle.
  const float top = (box.y - block.size.y) * style.align.y + block.size.y;
  float baseline = top - (em + layout.capHeight) / 2;
  for (const Row& row : block.rows) {
    float pen = style.margin + (box.x - 2 * style.margin - row.width * em) * style.align.x;
    size_t end = row.end;
    while (end > row.begin && cells[end - 1].blank) --end;
    for (size_t i = row.begin; i < end; ++i) {
      const Cell& cell = cells[i];
      const float advance = (cell.advance + cell.gap) * em;
      if (cell.face) layout.letters.push_back({text.characters[i], *cell.face, {pen, baseline}, advance});
      pen += advance;
    }
    baseline -= block.lineHeight;
  }
  return layout;
}

}  // namespace kestrine
