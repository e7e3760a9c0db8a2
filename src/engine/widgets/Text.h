#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"
#include "engine/widgets/Graphic.h"

namespace kestrine {

/// Turns the keys that layouts name into texts.
class Translator : public Singleton<Translator> {
 public:
  virtual std::string Translate(std::string_view key) = 0;
};

/// Lettering that wraps and shrinks to fit its rectangle. It reads <color=#rrggbb>..</color> and <link=id>..</link>.
/// Attributes: text, key, fontSize, align, wrap, lineSpacing, spacing, outline ("width #color"),
/// shadow ("x y #color"), grow.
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

  const std::string& GetText() const;
  void SetText(std::string_view text);
  /// The text without its markup.
  std::string PlainText() const;

  float FontSize() const;
  void SetFontSize(float size);
  /// Where in the rectangle the text sits; centred unless set.
  Vec2 Align() const;
  void SetAlign(Vec2 place);
  /// Extra room between characters.
  void SetSpacing(float spacing);
  void SetOutline(std::optional<Outline> outline);
  void SetShadow(std::optional<Shadow> shadow);
  void SetGrow(Grow grow);

  /// False when the text leaves its rectangle or had to shrink below 60 % of its size.
  bool Fits();
  /// The middle of each link on the canvas, with its id.
  std::vector<std::pair<std::string, Vec2>> Links();

  /// Hears the id of a link that was tapped.
  Signal<const std::string&> onLink;
};

}  // namespace kestrine
