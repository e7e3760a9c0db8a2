#pragma once

#include "engine/motion/Tween.h"
#include "level_screens/fail/ReviveOffer.h"

namespace kestrine {

/// The first chance to revive, for as long as a ring takes to run out. The level-fail screen follows it.
class PanelPopRevive : public ReviveOffer {
 private:
  void OnOpen() override;
  void ShowTimeLeft(float seconds);
  void TimeUp();

  Child<Image> ImgCountDownRing{this, "ImgCountDownRing"};
  Child<Text> TextCountDownTime{this, "TextCountDownTime"};
  Tween ring_;
};

}  // namespace kestrine
