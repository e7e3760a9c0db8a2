#pragma once

#include <string_view>

namespace kestrine {

class Node;

/// What one house ad says and shows. Each advertises a part of the game itself.
struct HouseCreative {
  std::string_view name;
  std::string_view titleKey;
  std::string_view bodyKey;

  /// The creatives in turn, starting over after the last.
  static const HouseCreative& InTurn(int turn);

  /// Makes `layout` among the overlays and fills its "Picture", "TextTitle" and "TextBody".
  Node& Show(std::string_view layout) const;
};

}  // namespace kestrine
