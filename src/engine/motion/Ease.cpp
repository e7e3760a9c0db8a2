#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace kestrine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes a back ease overshoot by a tenth; the second does the same for a curve of half the height.
constexpr float kOvershoot = 1.70158f;
constexpr float kHalfCurveOvershoot = kOvershoot * 1.525f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A fall and three bounces, each half as long as the one before; time is counted in lengths of the fall.
float OutBounce(float t) {
  const float time = t * 2.75f;
  const auto arc = [time](float peakTime, float peak) { return peak + (time - peakTime) * (time - peakTime); };
  if (time < 1) return arc(0, 0);
  if (time < 2) return arc(1.5f, 0.75f);
  if (time < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InBack:
      return Back(t, kOvershoot);
    case Ease::OutBack:
      return 1 - Back(left, kOvershoot);
    case Ease::InOutBack:
      return t < 0.5f ? Back(2 * t, kHalfCurveOvershoot) / 2 : 1 - Back(2 * left, kHalfCurveOvershoot) / 2;
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace kestrine
