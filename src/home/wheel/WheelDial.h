#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "home/wheel/WheelTier.h"

namespace kestrine {

/// The lucky wheel itself: a dial of slots that turns under a pointer, in a rim of blinking bulbs.
class WheelDial : public Node {
 public:
  void Show(const WheelTier& tier);
  /// Starts again from the first slot, and turns until the next spin.
  void TurnIdly();
  /// Stops with that slot lit under the pointer.
  void SpinTo(int slot, Callback<> onStopped);

  void OnCreate() override;

 private:
  void ToggleBulbs();

  Child<> ImgDraw{this, "ImgDraw"};
  Child<> ImgBulbHolder{this, "ImgBulbHolder"};
  Tween turn_;
};

}  // namespace kestrine
