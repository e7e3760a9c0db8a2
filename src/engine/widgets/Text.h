#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace kestrine {

/// Turns the keys that layouts name into texts.
class Translator : public Singleton<Translator> {
 public:
  virtual std::string Translate(std::string_view key) = 0;
};

/// Lettering that wraps and shrinks to fit its rectangle. It reads <color=#rrggbb>..</color> and <link=id>..</link>
/// (or <a href=id>..</a>).
/// Attributes: text, key, fontSize, align, wrap, lineSpacing, spacing, outline ("width #color"),
/// shadow ("x y #color"), grow ("width" or "height"). A side of the rectangle that is 0 sets no limit.
class Text : public Graphic {
 public:
  struct Outline {
    float width = 0;
    Color color;
    bool operator==(const Outline&) const = default;
  };
  struct Shadow {
    Vec2 offset{0};
    Color color;
    bool operator==(const Shadow&) const = default;
  };
  /// Which side of the rectangle follows the text, instead of the text shrinking.
  enum class Grow { None, Width, Height };

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// The text without its markup.
  std::string PlainText() const { return markup_.PlainText(); }

  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size);
  /// Where in the rectangle the text sits; centred unless set.
  Vec2 Align() const { return style_.align; }
  void SetAlign(Vec2 place);
  /// Extra room between characters.
  void SetSpacing(float spacing);
  void SetOutline(std::optional<Outline> outline);
  void SetShadow(std::optional<Shadow> shadow) { Change(shadow_, shadow); }
  void SetGrow(Grow grow);

  /// The letters as they stand in the rectangle now.
  const TextLayout& Layout();
  /// How wide the text would be if it neither wrapped nor shrank. Once asked, a change of it runs the layout again.
  float NaturalWidth();
  /// False when the text leaves its rectangle or had to shrink below 60 % of its size.
  bool Fits();
  /// The middle of each link on the canvas, with its id.
  std::vector<std::pair<std::string, Vec2>> Links();

  /// Hears the id of a link that was tapped.
  Signal<const std::string&> onLink;

  bool SetAttribute(const Attribute& attribute) override;
  void OnLayout() override;
  void Draw(Painter& painter) override;
  bool CatchesPointer() const override { return !markup_.links.empty() || Graphic::CatchesPointer(); }
  bool Handles(Gesture gesture) const override { return gesture == Gesture::Click && !markup_.links.empty(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  template <class T>
  void Restyle(T& field, const T& value) {
    if (Change(field, value)) Invalidate();
  }
  void Invalidate();
  Vec2 LayoutOrigin() const;
  /// Where a letter of the present layout can be tapped, in the node's space.
  Rect TapArea(const TextLayout& layout, const TextLayout::Letter& letter) const;

  std::string text_;
  Markup markup_;
  TextLayout::Style style_;
  std::optional<Outline> outline_;
  std::optional<Shadow> shadow_;
  Grow grow_ = Grow::None;
  std::optional<TextLayout> layout_;
  Vec2 layoutBox_{0};
  std::optional<float> naturalWidth_;
};

}  // namespace kestrine
