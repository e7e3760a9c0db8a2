#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"

namespace kestrine {

/// The bar that a level's stars fill, with an award mark at its middle and one at its end.
class StarBar : public Image {
 public:
  /// Begins a level at that fill. An event's day has no awards, and shows no marks.
  void Reset(float fill, bool withAwards);
  /// Never lowers the bar.
  void FillTo(float fill, float seconds);
  float Fill() const { return ImgSlider->FillAmount(); }
  void RestMarks();

  /// Where flying stars land.
  Child<> ImgSliderStar{this, "ImgSliderStar"};
  /// The glitter of a full bar.
  Child<> efx_loading{this, "efx_loading"};

 private:
  void ShowFill(float fill);

  Child<Image> ImgSlider{this, "ImgSlider"};
  Child<Image> ImgGem{this, "ImgGem"};
  Child<Image> ImgHint{this, "ImgHint"};
  Tween filling_;
  bool _rewardAnimLockA = false;
  bool _rewardAnimLockB = false;
};

}  // namespace kestrine
