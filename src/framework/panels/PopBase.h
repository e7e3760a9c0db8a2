#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// The card of a small popup. The popup itself fills and wires these.
class PopBase : public Image {
 public:
  Child<Text> TextTitle{this, "TextTitle"};
  Child<Text> TextContent{this, "TextContent"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
};

}  // namespace kestrine
