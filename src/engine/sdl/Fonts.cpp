#include "engine/sdl/Fonts.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "engine/core/FatalError.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Surface.h"
#include "engine/text/Utf8.h"

namespace kestrine {
namespace {

constexpr std::array kFiles{"fonts/Comfortaa-Bold.ttf", "fonts/NotoSansCJK-Bold.ttc", "fonts/NotoColorEmoji.ttf"};
/// Measures come in whole pixels, so they are taken from very large letters.
constexpr int kMeasuringSize = 1000;
constexpr char kNoLigature[] = "\u200c";
constexpr SDL_Color kWhite{255, 255, 255, 255};

/// In ems on each side. The main face is thin for a game even in bold, and would look pale beside the other.
constexpr float ExtraWeight(Face face) { return face == Face::Main ? 0.016f : 0; }

/// The same character is written differently from country to country; the collection has a face for each.
int CjkFaceIndex(std::string_view locale) {
  enum { kJapanese, kKorean, kSimplified, kTraditional };
  if (locale.starts_with("ja")) return kJapanese;
  if (locale.starts_with("ko")) return kKorean;
  for (const char* mark : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(mark) != locale.npos) return kTraditional;
  }
  return kSimplified;
}

}  // namespace

class Fonts::Font {
 public:
  struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  };

  explicit Font(Face face) {
    const char* name = kFiles[size_t(face)];
    const int index = face == Face::Cjk ? CjkFaceIndex(Scene::Current().Options().locale) : 0;
    const auto file = ResourceLoader::Locate(name);
    if (file) font_.reset(TTF_OpenFontIndex(file->c_str(), size_, index));
    if (!font_) throw FatalError(fmt::format("cannot open {}", name));
    TTF_SetFontHinting(Get(), TTF_HINTING_NONE);
  }

  TTF_Font* Get() const { return font_.get(); }

  void SetSize(int pixelsPerEm) {
    if (std::exchange(size_, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(Get(), pixelsPerEm);
  }

  Metrics Measure(char32_t character) const {
    Metrics m;
    TTF_GlyphMetrics32(Get(), character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
  }

  /// Between two bars, which kern with nothing and keep overhanging letters out of the measure.
  int BarredWidth(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(Get(), ("|" + text + "|").c_str(), &width, nullptr);
    return width;
  }

 private:
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
  int size_ = kMeasuringSize;
};

Fonts::Fonts() {
  if (TTF_Init() != 0) throw FatalError(fmt::format("cannot read fonts: {}", TTF_GetError()));
}

Fonts::~Fonts() {
  measuring_ = {};
  drawing_ = {};
  TTF_Quit();
}

Fonts::Font& Fonts::Open(FontSet& set, Face face) {
  auto& font = set[size_t(face)];
  if (!font) font = std::make_unique<Font>(face);
  return *font;
}

bool Fonts::Has(Face face, char32_t character) {
  return TTF_GlyphIsProvided32(Open(measuring_, face).Get(), character);
}

std::optional<Fonts::Glyph> Fonts::Lookup(char32_t character) {
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  std::optional<Glyph>& glyph = entry->second;
  if (!isNew) return glyph;

  for (const Face face : {Face::Main, Face::Cjk}) {
    if (!Has(face, character)) continue;
    const float advance = float(Open(measuring_, face).Measure(character).advance) / kMeasuringSize;
    return glyph = Glyph{face, advance + ExtraWeight(face)};
  }
  if (Has(Face::Emoji, character)) return glyph = Glyph{Face::Emoji, kEmojiAdvance};
  ResourceLoader::ReportMissing("glyph", fmt::format("U+{:04X}", std::uint32_t(character)));
  return glyph;
}

float Fonts::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t(left) << 32 | right);
  if (isNew) {
    // SDL_ttf's own query knows only the old kind of kerning table, which this face lacks; its shaper knows both.
    const Font& font = Open(measuring_, Face::Main);
    const std::string pair = utf8::Encode(left) + kNoLigature + utf8::Encode(right);
    const int apart = font.BarredWidth("") + font.Measure(left).advance + font.Measure(right).advance;
    entry->second = float(font.BarredWidth(pair) - apart) / kMeasuringSize;
  }
  return entry->second;
}

float Fonts::CapHeight() { return float(Open(measuring_, Face::Main).Measure('H').top) / kMeasuringSize; }

Atlas::Source Fonts::Render(Face face, char32_t character, int pixelsPerEm, float outlinePixels) {
  Font& font = Open(drawing_, face);
  font.SetSize(pixelsPerEm);
  const Font::Metrics ink = font.Measure(character);
  if (ink.right <= ink.left || ink.top <= ink.bottom) return {};

  // The letter comes on a whole line, pushed inwards if it would stick out at the left or the top.
  const Bitmap line = sdl::ToBitmap(sdl::Surface(TTF_RenderGlyph32_Blended(font.Get(), character, kWhite)));
  const glm::ivec2 pen(std::max(0, -ink.left), std::max(TTF_FontAscent(font.Get()), ink.top));
  const float growth = outlinePixels + ExtraWeight(face) * float(pixelsPerEm);
  const int margin = int(std::ceil(growth)) + 2;
  const Rect bounds{Vec2(ink.left - margin, ink.bottom - margin), Vec2(ink.right + margin, ink.top + margin)};
  Bitmap letter = line.Part(pen + glm::ivec2(bounds.min.x, -bounds.max.y), bounds.Size());
  return {growth > 0 ? letter.Dilated(growth) : std::move(letter), bounds};
}

Bitmap Fonts::RenderEmoji(char32_t character) {
  TTF_Font* font = Open(measuring_, Face::Emoji).Get();
  const Bitmap picture = sdl::ToBitmap(sdl::Surface(TTF_RenderGlyph32_Blended(font, character, kWhite)));
  return picture.Part((picture.Size() - kEmojiSize) / 2, glm::ivec2(kEmojiSize));
}

}  // namespace kestrine
