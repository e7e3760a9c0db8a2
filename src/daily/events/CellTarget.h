#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// A picture that the rising board asks for, and how many of its cards are still to be cleared. Layout "celltarget".
class CellTarget : public Node {
 public:
  void InitCell(Sprite picture, int cards);
  /// With none left, a check mark takes the number's place.
  void ShowRemaining(int cards);
  /// Greets a card that has flown in.
  void TargetAniShow();

  Child<Particles> EfxLight{this, "EfxLight"};
  Child<Image> ImgIcon{this, "ImgIcon"};
  Child<Text> TextCount{this, "TextCount"};
  Child<Image> ImgRight{this, "ImgRight"};

 private:
  void Sparkle();

  Tween _sequence;
};

}  // namespace kestrine
