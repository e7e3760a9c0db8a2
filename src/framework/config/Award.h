#pragma once

#include "framework/core/GameEnums.h"

namespace kestrine {

/// One item of a reward.
struct Award {
  GEnum_Money type = GEnum_Money::None;
  int count = 0;

  bool operator==(const Award&) const = default;
};

}  // namespace kestrine
