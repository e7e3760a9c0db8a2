#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"

namespace kestrine {

/// An image that can be tapped, through itself or any image below it. With no sprite it draws nothing.
/// Attributes: interactable, pressScale (a factor on its scale while it is held down).
class Button : public Image {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  /// Whether a tap that reached the button would do anything.
  virtual bool WouldReact() const { return interactable_ && onClick.HasListeners(); }

  bool SetAttribute(const Attribute& attribute) override;
  void Draw(Painter& painter) override;
  bool Handles(Gesture gesture) const override { return gesture == Gesture::Press || gesture == Gesture::Click; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> onClick;

 private:
  void ScaleTo(float factor);

  bool interactable_ = true;
  float pressScale_ = 1;
  bool held_ = false;
  Vec2 restScale_{1};
  Tween pressTween_;
};

}  // namespace kestrine
