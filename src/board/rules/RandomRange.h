#pragma once

#include <functional>

namespace kestrine {

/// Where the rules get their chance from: a whole number from `low` up to, but not including, `high`.
using RandomRange = std::function<int(int low, int high)>;

}  // namespace kestrine
