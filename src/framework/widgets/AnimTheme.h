#pragma once

#include "engine/widgets/Image.h"

namespace kestrine {

struct ThemeData;

/// Three pictures of an album on a fan of cards; `Theme1` is the one in front.
class AnimTheme : public Node {
 public:
  void ChangeTheme(const ThemeData& themeData);

  Child<Image> Theme3{this, "Theme3"};
  Child<Image> Theme2{this, "Theme2"};
  Child<Image> Theme1{this, "Theme1"};
};

}  // namespace kestrine
