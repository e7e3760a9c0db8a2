#pragma once

#include "engine/widgets/Button.h"

namespace kestrine {

/// Takes typed digits once it has been tapped, and shows them in the text below it.
class NumberField : public Button {
 public:
  std::optional<int> Value() const;
  void SetValue(std::optional<int> value);
};

}  // namespace kestrine
