#pragma once

#include <optional>

#include "engine/resources/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace kestrine {

struct Brush;

/// A tinted sprite, nine-sliced if it has a border, or a plain rectangle when there is none.
/// Attributes: sprite (which also sizes an image that has no size yet), fit, fillMethod, fillAmount, grey, additive,
/// shadow, borderScale.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  /// Where a partly filled image grows from; radial ones start at the top. A nine-sliced bar keeps its round end.
  enum class FillMethod { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
  /// A soft-edged round hole, in canvas space.
  struct Spotlight {
    Vec2 center{0};
    float radius = 0;
    bool operator==(const Spotlight&) const = default;
  };

  Image() { SetCatchesPointer(true); }

  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { Change(sprite_, sprite); }
  void SetSprite(std::string_view name);

  void SetFit(Fit fit) { Change(fit_, fit); }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, glm::clamp(amount, 0.f, 1.f)); }
  void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
  /// A factor on the size of a nine-sliced sprite's edges.
  void SetBorderScale(float scale) { Change(borderScale_, scale); }
  bool Grey() const { return grey_; }
  void SetGrey(bool grey) { Change(grey_, grey); }
  /// Adds its light to what lies beneath.
  void SetAdditive(bool additive) { Change(additive_, additive); }
  void SetShadow(bool shadow) { Change(shadow_, shadow); }
  /// For an image with no sprite.
  void SetSpotlight(std::optional<Spotlight> spotlight) { Change(spotlight_, spotlight); }

  bool SetAttribute(const Attribute& attribute) override;
  void Draw(Painter& painter) override;

 private:
  void DrawSprite(Painter& painter, Rect place, const Brush& brush) const;
  void DrawFilled(Painter& painter, Rect place, Brush brush) const;
  void DrawSpotlight(Painter& painter, Brush brush, const Spotlight& spotlight) const;
  Rect FittedRect() const;
  float BorderScale() const;

  Sprite sprite_ = nullptr;
  Fit fit_ = Fit::Stretch;
  FillMethod fillMethod_ = FillMethod::Left;
  float fillAmount_ = 1;
  float borderScale_ = 1;
  bool grey_ = false;
  bool additive_ = false;
  bool shadow_ = false;
  std::optional<Spotlight> spotlight_;
};

}  // namespace kestrine
