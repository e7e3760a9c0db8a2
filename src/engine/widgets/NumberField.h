#pragma once

#include "engine/widgets/Button.h"

namespace kestrine {

/// Takes typed digits once it has been tapped, and shows them in the text below it.
class NumberField : public Button {
 public:
  std::optional<int> Value() const { return value_; }
  void SetValue(std::optional<int> value);
  /// Digits are appended and '\b' erases the last; other characters are ignored.
  void Type(std::string_view characters);

  bool WouldReact() const override { return IsInteractable(); }

 private:
  std::optional<int> value_;
};

}  // namespace kestrine
