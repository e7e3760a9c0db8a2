#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// Darkens the level screen but for its clock, and explains it. After a moment a tap anywhere closes it.
class TimeGuide : public Button {
 public:
  void Show(Node& clock, Callback<> onClosed);

  Child<Text> TextTimeCount_Guide{this, "TextTimeCount_Guide"};

 private:
  Child<Image> ImgTimeGuidMask{this, "ImgTimeGuidMask"};
  Child<> ImgTimeGuideHand{this, "ImgTimeGuideHand"};
  Child<Text> TextTimeGuideInfo{this, "TextTimeGuideInfo"};
  Child<> Note{this, "Note"};
};

}  // namespace kestrine
