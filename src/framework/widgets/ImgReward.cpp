/*
 * Fills a wheel slot and plays the light behind it, which is built on first use and replayed after
 * that.
 */
#include "framework/widgets/ImgReward.h"

#include "engine/motion/Tweens.h"

namespace kestrine {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kTurnSeconds = 5;

}  // namespace

void ImgReward::InitUI(Sprite sprite, int count, int upGrade) {
  if (sprite) ImgIcon->SetSprite(sprite);
  // A count of 5 with an upGrade of 2 reads x10.
  TextCount->SetText(fmt::format("x{}", count * upGrade));
  ImgLight->SetActive(false);
}

void ImgReward::LightOn() {
  ImgLight->SetActive(true);
  if (!_sequence.Exists()) {
    // The light grows from this scale to 1 in a second, while its turn goes on for five.
    ImgLight->SetScale(0);
    _sequence = Sequence(this)
                    .Append(tween::Scale(*ImgLight, 1, kGrowSeconds))
                    .Join(tween::RotateBy(*ImgLight, -360, kTurnSeconds))
                    .Keep();
  }
  _sequence.Restart();
}

void ImgReward::LightOff() {
  _sequence.Rewind();
  ImgLight->SetActive(false);
}

}  // namespace kestrine
