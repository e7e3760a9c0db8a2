/*
 * Shrinks the button while it is held and sends onClick on a tap. A press records the resting
 * scale, and both the press and the release tween towards a multiple of it.
 */
#include "engine/widgets/Button.h"

#include <utility>

#include "engine/motion/Tweens.h"

namespace kestrine {
namespace {

constexpr float kPressSeconds = 0.08f;

}  // namespace

bool Button::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "interactable") {
    SetInteractable(attribute.AsBool());
  } else if (attribute.name == "pressScale") {
    pressScale_ = attribute.AsFloat();
  } else {
    return Image::SetAttribute(attribute);
  }
  return true;
}

void Button::Draw(Painter& painter) {
  if (GetSprite()) Image::Draw(painter);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable_ || pressScale_ == 1) return;
  // While a press tween still exists the scale is in between, and taking it as the resting one
  // would shrink the button for good.
  if (!pressTween_.Exists()) restScale_ = Scale();
  held_ = true;
  ScaleTo(pressScale_);
}

void Button::OnPointerUp(const PointerEvent&) {
  if (std::exchange(held_, false)) ScaleTo(1);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable_) onClick.Send();
}

void Button::ScaleTo(float factor) {
  pressTween_.Kill();
  pressTween_ = tween::Scale(*this, restScale_ * factor, kPressSeconds);
}

}  // namespace kestrine
