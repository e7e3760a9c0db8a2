#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// The card of a small popup. The popup itself fills and wires these.
class PopBase : public Image {
 public:
  /// For a card that holds one group "Content", which grows with what it shows.
  void FitToContent() {
    auto& content = Get<LayoutGroup>("Content");
    content.Rebuild();
    SetSize(content.Size());
  }

  Child<Text> TextTitle{this, "TextTitle"};
  Child<Text> TextContent{this, "TextContent"};
  Child<Button> BtnPopClose{this, "BtnPopClose"};
};

}  // namespace kestrine
