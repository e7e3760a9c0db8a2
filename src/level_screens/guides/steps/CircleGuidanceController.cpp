/*
 * Shrinks a spotlight around a widget, either by a routine on unscaled time or by a spring in
 * OnUpdate; isPauseGame picks one, so the two do not both drive the radius. Both set it through
 * ShowRadius, which keeps the stored radius and the drawn one equal.
 */
#include "level_screens/guides/steps/CircleGuidanceController.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace kestrine {

void CircleGuidanceController::SetTarget(Node& target, bool pauseGame, float timer) {
  Target = target;
  isPauseGame = pauseGame;
  _shrinkTime = timer;
  _center = target.CanvasBounds().Center();
  const Rect screen = CanvasBounds();
  // The larger distance on each axis leads to the farthest corner: for 800 across and 600 up, the
  // radius is 1000.
  ShowRadius(glm::length(glm::max(screen.max - _center, _center - screen.min)));

  mShink.Stop();
  if (isPauseGame) mShink = StartRoutine(this, Shrink());
  EnableUpdates();
}

Routine CircleGuidanceController::Shrink() {
  const float start = _currentRadius;
  for (float elapsed = 0; elapsed < _shrinkTime; elapsed += Clock::UnscaledDeltaTime()) {
    ShowRadius(start * (1 - elapsed / _shrinkTime));
    co_await NextFrame();
  }
  // The loop stops before it draws the end, so 0 is set here. With a time of 0 this is the only
  // step.
  ShowRadius(0);  // the widget stays bright because it is lifted
}

void CircleGuidanceController::OnUpdate(float seconds) {
  if (isPauseGame || !Target) return;
  // A critically damped spring towards 0.
  const float omega = 2 / _shrinkTime;
  // This solves the spring exactly for the frame's length, so the glide does not depend on the
  // frame rate. From rest with a timer of 0.5, omega is 4, and after 0.5 seconds 3 * exp(-2),
  // about 0.41 of the radius, is left.
  const float decay = std::exp(-omega * seconds);
  const float pull = (_shrinkVelocity + omega * _currentRadius) * seconds;
  _shrinkVelocity = (_shrinkVelocity - omega * pull) * decay;
  ShowRadius((_currentRadius + pull) * decay);
}

void CircleGuidanceController::ShowRadius(float radius) {
  _currentRadius = radius;
  SetSpotlight(Spotlight{_center, radius});
}

}  // namespace kestrine
