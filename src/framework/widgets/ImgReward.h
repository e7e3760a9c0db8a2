#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// A slot of the lucky wheel, with a light behind it for when it wins.
class ImgReward : public Node {
 public:
  /// With no sprite the slot keeps its icon, at first the gem.
  void InitUI(Sprite sprite, int count, int upGrade);
  void LightOn();
  void LightOff();

  Child<Image> ImgLight{this, "ImgLight"};
  Child<Image> ImgIcon{this, "ImgIcon"};
  Child<Text> TextCount{this, "TextCount"};

 private:
  Tween _sequence;
};

}  // namespace kestrine
