#pragma once

#include "engine/widgets/Button.h"

namespace kestrine {

/// A button that is on or off; it shows its child "On" or its child "Off", where it has them. Attribute: on.
class Toggle : public Button {
 public:
  bool IsOn() const;
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  Signal<bool> onValueChanged;
};

/// Keeps at most one of the toggles below it on. The one that goes off is told first. Attribute: allowSwitchOff.
class ToggleGroup : public Node {};

}  // namespace kestrine
