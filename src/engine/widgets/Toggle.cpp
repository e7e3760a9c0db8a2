/*
 * Flips a toggle, shows the matching child and keeps its group in order. Changes of on_ go through
 * Switch, which returns at once if nothing changes. A click is reported even when the group kept
 * the state as it was.
 */
#include "engine/widgets/Toggle.h"

#include <utility>

namespace kestrine {

bool Toggle::SetAttribute(const Attribute& attribute) {
  if (attribute.name != "on") return Button::SetAttribute(attribute);
  SetOnWithoutNotify(attribute.AsBool());
  return true;
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  const ToggleGroup* group = FindAbove<ToggleGroup>();
  // A toggle that is on stays on if its group does not allow switching off.
  if (!on_ || !group || group->AllowsSwitchOff()) SetOn(!on_);
  onClick.Send();
}

void Toggle::Switch(bool on, Notify notify) {
  if (std::exchange(on_, on) == on) return;
  ShowState();
  // Before this toggle's own report, so listeners hear of the others going off first. Those calls
  // pass false and so do not come back here.
  if (on) SwitchOthersOff(notify);
  if (notify == Notify::Yes) onValueChanged.Send(on);
}

void Toggle::SwitchOthersOff(Notify notify) {
  ToggleGroup* group = FindAbove<ToggleGroup>();
  if (!group) return;
  for (Toggle* other : group->FindAll<Toggle>(Include::Inactive)) {
    // Toggles of a group nested inside this one answer to that group and are left alone.
    if (other != this && other->on_ && other->FindAbove<ToggleGroup>() == group) other->Switch(false, notify);
  }
}

void Toggle::ShowState() {
  if (Node* shown = Find("On")) shown->SetActive(on_);
  if (Node* shown = Find("Off")) shown->SetActive(!on_);
}

bool ToggleGroup::SetAttribute(const Attribute& attribute) {
  if (attribute.name != "allowSwitchOff") return Node::SetAttribute(attribute);
  SetAllowSwitchOff(attribute.AsBool());
  return true;
}

}  // namespace kestrine
