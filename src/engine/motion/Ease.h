#pragma once

namespace kestrine {

/// How a tween's progress is spread over its time.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// Exactly 0 at `t` = 0 and exactly 1 at `t` = 1.
float Evaluate(Ease ease, float t);

}  // namespace kestrine
