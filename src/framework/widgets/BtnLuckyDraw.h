#pragma once

#include "framework/widgets/PlateButton.h"

namespace kestrine {

/// The way to the lucky wheel. It wears a red dot while spins are left today.
class BtnLuckyDraw : public PlateButton {
 public:
  void OnClick();
  /// Sets the little wheel turning for good.
  Tween IconRotate();

  void OnStart() override;

  Child<Image> ImgPoint{this, "ImgPoint"};

 private:
  void RefreshPoint();
};

}  // namespace kestrine
