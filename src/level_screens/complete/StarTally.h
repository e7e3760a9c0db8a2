#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/screens/LevelRoutes.h"

namespace kestrine {

/// The stars of a won level, and the bar that they are counted into.
class StarTally : public Node {
 public:
  /// Shows the stars, and the bar as the level left it.
  void Show(const PanelLevelCompleteData& result);
  /// The count runs down as the bar runs up.
  Tween CountIn();
  /// Sends a stream of stars from a point of the canvas into the bar, beginning shortly before the count-in.
  void PourStars(Vec2 from);

 private:
  struct Mark;

  void ShowFill(float fill);
  void Light(const Mark& mark);
  void FlyStar(Vec2 from);

  Child<Text> TxtStar{this, "TxtStar"};
  Child<Image> Slider{this, "Slider"};
  Child<> Handle{this, "Handle"};
  Child<Text> TextRewardCount{this, "TextRewardCount"};

  PanelLevelCompleteData result_;
  int marksLit_ = 0;
};

}  // namespace kestrine
