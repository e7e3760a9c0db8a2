#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// The lucky wheel's multiplier, on the middle one of five rolls that move along when a tier is bought.
class TierCarousel : public Node {
 public:
  void Show(int multiplier);
  void UpGradeAnim(int oldMultiplier, int newMultiplier);

 private:
  Tween movement_;
};

}  // namespace kestrine
