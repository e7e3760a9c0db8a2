/*
 * Lays out texts and checks them in two ways: by the letters, sizes and links that they report
 * and, in the last two tests, by the pixels of a rendered shot. Write adds a text to the canvas,
 * and Lines turns its layout back into strings, one per line. Glyphs that no font has show up in
 * ResourceLoader::Missing.
 */
#include <functional>

#include "Shot.h"
#include "TestScene.h"
#include "engine/input/Pointer.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Texts : public TestScene {
 protected:
  Text& Write(std::string_view words, Vec2 size, float fontSize = 50) {
    Text& text = canvas.AddChild<Text>();
    text.SetSize(size);
    text.SetFontSize(fontSize);
    text.SetText(words);
    return text;
  }

  static std::vector<std::string> Lines(Text& text) {
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const TextLayout::Letter& letter : text.Layout().letters) {
      // A changed baseline starts a new line. The optional is empty at first and so differs from
      // the first letter's height too, which keeps lines.back() from being called on an empty
      // vector.
      if (std::exchange(baseline, letter.pen.y) != letter.pen.y) lines.emplace_back();
      lines.back() += utf8::Encode(letter.character.code);
    }
    return lines;
  }
};

TEST_F(Texts, WrapWhereTheirScriptAllows) {
  EXPECT_THAT(Lines(Write("Link two equal cards", {260, 500})), ElementsAre("Link two", "equal", "cards"));
  EXPECT_THAT(Lines(Write("One\nTwo", {900, 500})), ElementsAre("One", "Two"));
  // Five characters of 50 would fit into 260, but a line may not begin with the full stop, so 牌
  // goes down with it; in the next text the small ょ takes し along in the same way.
  EXPECT_THAT(Lines(Write("连接两张牌。消除", {260, 500})), ElementsAre("连接两张", "牌。消除"));
  EXPECT_THAT(Lines(Write("つなげましょう", {260, 500})), ElementsAre("つなげま", "しょう"));
  EXPECT_THAT(Lines(Write("같은 카드를 연결", {220, 500})), ElementsAre("같은", "카드를", "연결"));
}

TEST_F(Texts, ShrinkBeforeTheySplitAWord) {
  Text& text = Write("Einstellungen", {280, 500});
  EXPECT_THAT(Lines(text), ElementsAre("Einstellungen"));
  EXPECT_THAT(text.Layout().size.x, testing::AllOf(testing::Gt(260), testing::Le(280)));
  EXPECT_TRUE(text.Fits());

  text.SetSize({170, 500});
  // Shrinking goes on past a readable size before the word is split, and Fits tells of it; at a
  // width of 100 the split comes after all.
  EXPECT_EQ(text.Layout().lineCount, 1);
  EXPECT_FALSE(text.Fits()) << "too small to read";

  text.SetSize({100, 500});
  EXPECT_EQ(text.Layout().lineCount, 2);

  text.SetSize({1000, 500});
  EXPECT_EQ(text.Layout().fontSize, 50);
}

TEST_F(Texts, AreKerned) {
  const auto width = [this](const char* words) { return Write(words, Vec2(0)).Layout().size.x; };
  // The 1 keeps mere rounding from passing as kerning.
  EXPECT_LT(width("To"), width("T") + width("o") - 1);
}

TEST_F(Texts, SpreadTheirLettersAboutTheSideTheyKeepTo) {
  constexpr float kSpacing = 12;
  constexpr int kLetters = 4;
  // How far letter k moves, for a text kept to the left, the middle and the right.
  const std::pair<float, std::function<float(int)>> cases[] = {
      {0.f, [](int k) { return kSpacing * k; }},
      {0.5f, [](int k) { return kSpacing * (k - (kLetters - 1) / 2.f); }},
      {1.f, [](int k) { return kSpacing * (k - (kLetters - 1)); }},
  };
  // With four letters the middle case shifts them by -18, -6, 6 and 18, the right one by -36, -24,
  // -12 and 0.
  for (const auto& [side, shift] : cases) {
    Text& text = Write("Link", {900, 200});
    text.SetAlign({side, 0.5f});
    // A copy, so that the plain positions survive the new layout that SetSpacing brings about.
    const std::vector<TextLayout::Letter> plain = text.Layout().letters;
    text.SetSpacing(kSpacing);
    const std::vector<TextLayout::Letter>& spread = text.Layout().letters;
    ASSERT_EQ(spread.size(), size_t(kLetters));
    for (int k = 0; k < kLetters; ++k) {
      EXPECT_NEAR(spread[k].pen.x - plain[k].pen.x, shift(k), 0.01f) << "side " << side << ", letter " << k;
    }
  }
}

TEST_F(Texts, GrowInsteadOfShrinkingWhenToldTo) {
  Text& text = Write("Link two equal cards", {260, 10});
  text.SetGrow(Text::Grow::Height);
  Frames();
  // There are three lines: one takes 50, as the shorter text shows below, and the other two add
  // 62.5 each.
  EXPECT_EQ(text.Size(), Vec2(260, 175));

  text.SetText("Link");
  Frames();
  EXPECT_EQ(text.Size(), Vec2(260, 50));
  EXPECT_TRUE(text.Fits());
}

TEST_F(Texts, ReadTheirMarkupAndNothingElse) {
  // Closing the inner green brings red back, closing that leaves no colour, and a < that opens no
  // known tag stays text.
  Text& text = Write("<color=\"red\">a<color=#00ff00>b</color>c</color>d</color> 1<2 <x> <", Vec2(0));
  EXPECT_EQ(text.PlainText(), "abcd 1<2 <x> <");
  std::vector<std::optional<Color>> colors;
  for (int i = 0; i < 4; ++i) colors.push_back(text.Layout().letters[i].character.color);
  EXPECT_THAT(colors, ElementsAre(Color::Rgb(0xff0000), Color::Rgb(0x00ff00), Color::Rgb(0xff0000), std::nullopt));

  // The byte \xff is invalid and \xe4\xb8 is the start of an unfinished three-byte character; each
  // becomes one U+FFFD.
  text.SetText("a\xff\xe4\xb8");
  EXPECT_EQ(text.PlainText(), "a\ufffd\ufffd");
}

TEST_F(Texts, TellWhichLinkWasTapped) {
  Text& text = Write(
      "Read the <link=terms>terms of use</link>, the <link=\"privacy\">policy</link> and "
      "<a href=https://example.org/ads>what partners do</a>.",
      {400, 400});
  std::vector<std::string> tapped;
  text.onLink.Add(text, [&](const std::string& id) { tapped.push_back(id); });
  const auto tap = [this](Vec2 point) {
    Pointer::Instance().Press(scene.CanvasToScreen(point));
    Pointer::Instance().Release(scene.CanvasToScreen(point));
  };

  // This point is inside the box but on no link, so it must add nothing.
  tap({0, 190});
  for (const auto& [id, point] : text.Links()) tap(point);
  EXPECT_THAT(tapped, ElementsAre("terms", "privacy", "https://example.org/ads"));
  EXPECT_EQ(text.PlainText(), "Read the terms of use, the policy and what partners do.");
}

TEST_F(Texts, FallBackGlyphByGlyphAndReportWhatNoFontHas) {
  Text& text = Write("aЖ字🍎\ufe0f\u0e01", Vec2(0));
  // The variation selector after the apple counts neither as a letter nor as a missing glyph.
  EXPECT_THAT(ResourceLoader::Missing(), ElementsAre("glyph U+0E01"));
  std::vector<Face> faces;
  for (const TextLayout::Letter& letter : text.Layout().letters) faces.push_back(letter.face);
  EXPECT_THAT(faces, ElementsAre(Face::Main, Face::Main, Face::Cjk, Face::Emoji));
}

TEST_F(Texts, CentreTheirCapitalsInsideAnEvenOutline) {
  // This is half of 1080 x 1920, so a pixel covers two units of the canvas, and the margins of 3
  // and 4 below come to two pixels at most.
  scene.SetScreenSize({540, 960});
  Write("HH", {600, 300}, 200).SetOutline(Text::Outline{20, Color::Rgb(0xff0000)});

  const Shot shot;
  const Rect letters = shot.Extent({255, 255, 255, 255});
  const Rect outline = shot.Extent({255, 0, 0, 255});
  EXPECT_LT(glm::length(letters.Center()), 3);
  EXPECT_LT(glm::distance(outline.min, letters.min - 20.f), 4);
  EXPECT_LT(glm::distance(outline.max, letters.max + 20.f), 4);
}

TEST_F(Texts, FiveScriptsAreOutlinedAndWrappedWithNoMissingGlyph) {
  scene.SetScreenSize({540, 960});
  Image& sky = canvas.AddChild<Image>();
  sky.Stretch();
  sky.SetColor(Color::Rgb(0x4db5e0));
  std::vector<Text*> texts;
  for (const char* words : {"Link two <color=#ffd23c>equal</color> cards 🍓 with at most two turns. Größe, façade, ığş!",
                            "Соедините две одинаковые карточки линией не более чем с двумя поворотами.",
                            "用不超过两个转弯的线连接两张相同的牌，即可将它们消除。",
                            "曲がり角が二つまでの線で、同じカードを二枚つなげましょう。",
                            "두 번 이하로 꺾이는 선으로 같은 카드 두 장을 연결하세요."}) {
    Text& text = Write(words, {900, 320}, 64);
    // The heights run 720, 360, 0, -360, -720, so boxes 320 high stay 40 apart.
    text.SetAnchoredPosition({0, 720 - 360.f * float(texts.size())});
    text.SetOutline(Text::Outline{6, Color::Rgb(0x14506a)});
    text.SetShadow(Text::Shadow{{0, -4}, Color::Rgb(0x0d3a4e)});
    texts.push_back(&text);
  }

  const Shot shot;
  EXPECT_THAT(ResourceLoader::Missing(), IsEmpty());
  // The sky and five texts with their outlines and shadows have to share one batch.
  EXPECT_EQ(shot.DrawCalls(), 1);
  for (Text* text : texts) {
    EXPECT_TRUE(text->Fits() && text->Layout().lineCount > 1) << text->GetText();
    const Vec2 center = text->CanvasPosition();
    std::set<unsigned> colors;
    // Steps of 2 units are one pixel on this screen, so the patch is sampled densely enough to
    // meet the pure fill and outline colours.
    for (float y = -60; y < 60; y += 2) {
      for (float x = -200; x < 200; x += 2) colors.insert(shot.At(x, center.y + y));
    }
    EXPECT_TRUE(colors.contains(0xffffff) && colors.contains(0x14506a)) << text->GetText();
  }
}

}  // namespace
}  // namespace kestrine
