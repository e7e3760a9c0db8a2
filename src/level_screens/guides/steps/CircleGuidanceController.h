#pragma once

#include "engine/motion/Routine.h"
#include "engine/widgets/Image.h"

namespace kestrine {

/// A darkening whose clear circle closes in on a widget.
class CircleGuidanceController : public Image {
 public:
  /// The circle starts clear of the whole screen. With `isPauseGame` it closes evenly in `timer` seconds of unscaled
  /// time; without, it glides shut on game time, with `timer` as its smoothing.
  void SetTarget(Node& target, bool isPauseGame, float timer);
  void ClearTaget() { Target = nullptr; }
  float Radius() const { return _currentRadius; }

  void OnUpdate(float seconds) override;

 private:
  Routine Shrink();
  void ShowRadius(float radius);

  Ref<Node> Target;
  Vec2 _center{0};
  float _currentRadius = 0;
  float _shrinkTime = 0.5f;
  float _shrinkVelocity = 0;
  Action mShink;
  bool isPauseGame = false;
};

}  // namespace kestrine
