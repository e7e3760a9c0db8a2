#pragma once

#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace kestrine {

/// An event's small cell in the chooser. Layout "celleventpreview".
class CellEventPreview : public Toggle {
 public:
  Child<Image> ImgPicture{this, "ImgPicture"};
  /// Shown until the event has started.
  Child<Image> status{this, "status"};
};

/// An event's large picture in the chooser. Layout "celldailychallengepreview".
class CellDailyChallengePreView : public Node {
 public:
  Child<Image> ImgPicture{this, "ImgPicture"};
  Child<Text> TextEventTitle{this, "TextEventTitle"};
};

}  // namespace kestrine
