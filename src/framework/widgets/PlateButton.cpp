/*
 * Gives the standard buttons their plate colour, corner scale and press effect. A colour comes
 * from the preset table or straight from an attribute, and a preset's colour triggers a layout so
 * that whatever depends on it follows. Layout gives the plate's images one common border scale,
 * while pressing and releasing animate the face alone and leave the button's own scale free for
 * other animations.
 */
#include "framework/widgets/PlateButton.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Tweens.h"

namespace kestrine {
namespace {

constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.2f;

// The plate's art looks right unscaled on a button this high, or on a square one this wide.
constexpr Vec2 kNaturalSize{176, 150};
constexpr float kLargestCornerScale = 1.25f;

struct Preset {
  BtnColor preset;
  std::string_view name;
  std::optional<Color> color;
};

constexpr Preset kPresets[] = {
    {BtnColor::Grey, "Grey", std::nullopt},
    {BtnColor::Yellow, "Yellow", Color::Rgb(0xfe841a)},
    {BtnColor::Yellow_Green, "Yellow_Green", Color::Rgb(0x7fa002)},
    {BtnColor::Blue, "Blue", Color::Rgb(0x00a0bb)},
    {BtnColor::Blue_Green, "Blue_Green", Color::Rgb(0x22997e)},
    {BtnColor::Green, "Green", Color::Rgb(0x08b078)},
    {BtnColor::Custom, "Custom", std::nullopt},
};

}  // namespace

void PlateButton::SetBtnColor(BtnColor color) {
  _btnColor = color;
  RefreshBtnType();
}

void PlateButton::RefreshBtnType() {
  const Preset* row = std::ranges::find(kPresets, _btnColor, &Preset::preset);
  if (row == std::end(kPresets) || !row->color) return;
  ImgIconBg->SetColor(*row->color);
  // BtnIcon mixes its lettering's shade from the plate's colour during layout, so a new colour
  // needs a new pass.
  Relayout();
}

bool PlateButton::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "color") {
    const Preset* row = std::ranges::find(kPresets, attribute.value, &Preset::name);
    // A value that is no preset's name is read as a colour. It is put on the plate here because
    // Custom has no colour to apply.
    if (row == std::end(kPresets)) ImgIconBg->SetColor(attribute.AsColor());
    SetBtnColor(row == std::end(kPresets) ? BtnColor::Custom : row->preset);
  } else if (attribute.name == "icon") {
    ImgIcon->SetSprite(attribute.value);
    ImgIcon->SetActive(true);
  } else if (attribute.name == "doScale") {
    _doScale = attribute.AsBool();
  } else {
    return Button::SetAttribute(attribute);
  }
  return true;
}

float PlateButton::CornerScale() const {
  const Vec2 ratio = Size() / kNaturalSize;
  // The tighter side decides: 88 by 150 gives 0.5, while 352 by 300 would give 2 and is held at
  // 1.25.
  return std::min({ratio.x, ratio.y, kLargestCornerScale});
}

void PlateButton::OnLayout() {
  for (Image* layer : ImgIconBg->FindAll<Image>()) layer->SetBorderScale(CornerScale());
}

void PlateButton::OnPointerDown(const PointerEvent&) {
  // Remembers whether this press shrank the face, so that the release undoes only what was done.
  faceDown_ = IsInteractable() && _doScale;
  if (faceDown_) ScaleFace(kPressedScale);
}

void PlateButton::OnPointerUp(const PointerEvent&) {
  // Also when the button was disabled under the finger, or its face would stay small.
  if (std::exchange(faceDown_, false)) ScaleFace(1);
}

void PlateButton::ScaleFace(float scale) {
  // A quick tap releases while the face is still shrinking, and two tweens would pull at the same
  // scale.
  faceTween_.Kill();
  faceTween_ = tween::Scale(*ImgBtnBg, scale, kPressSeconds);
}

}  // namespace kestrine
