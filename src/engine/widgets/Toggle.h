#pragma once

#include "engine/widgets/Button.h"

namespace kestrine {

/// A button that is on or off; it shows its child "On" or its child "Off", where it has them. Attribute: on.
class Toggle : public Button {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on) { Switch(on, Notify::Yes); }
  void SetOnWithoutNotify(bool on) { Switch(on, Notify::No); }

  bool WouldReact() const override { return IsInteractable(); }
  bool SetAttribute(const Attribute& attribute) override;
  void OnCreate() override { ShowState(); }
  void OnPointerClick(const PointerEvent& event) override;

  Signal<bool> onValueChanged;

 private:
  enum class Notify { No, Yes };

  void Switch(bool on, Notify notify);
  void SwitchOthersOff(Notify notify);
  void ShowState();

  bool on_ = false;
};

/// Keeps at most one of the toggles below it on. The one that goes off is told first. Attribute: allowSwitchOff.
class ToggleGroup : public Node {
 public:
  /// Whether a tap on the toggle that is on switches it off.
  bool AllowsSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  bool SetAttribute(const Attribute& attribute) override;

 private:
  bool allowSwitchOff_ = false;
};

}  // namespace kestrine
