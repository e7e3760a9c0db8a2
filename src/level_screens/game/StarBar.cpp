/*
 * Shows a star bar and keeps its two marks in step with it. Reset prepares a level, FillTo raises
 * the bar through a tween, and both draw through ShowFill, which picks the marks' sprites and
 * starts their pulses. The slider itself holds the current fill, so Fill reads back whatever a
 * running tween has reached.
 */
#include "level_screens/game/StarBar.h"

#include <utility>

#include "engine/motion/Tweens.h"
#include "framework/config/GameConfig.h"

namespace kestrine {
namespace {

constexpr float kFirstMark = float(GameConfig::Game_Award1_Multi) / GameConfig::Game_Total_Multi;
constexpr float kSecondMark = float(GameConfig::Game_Award2_Multi) / GameConfig::Game_Total_Multi;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.25f;

void PulseOnce(Node& mark, bool& pulsed) {
  // The exchange sets the flag and returns its old value, so a mark pulses once until Reset clears
  // the flag. Two yoyo loops of 0.25 seconds return it to its starting scale.
  if (!std::exchange(pulsed, true)) tween::Scale(mark, kPulseScale, kPulseSeconds).SetLoops(2, Loop::Yoyo);
}

}  // namespace

void StarBar::Reset(float fill, bool withAwards) {
  // A tween left over from the last level would overwrite the new fill.
  filling_.Kill();
  _rewardAnimLockA = _rewardAnimLockB = false;
  SetActive(true);
  ImgGem->SetActive(withAwards);
  ImgHint->SetActive(withAwards);
  efx_loading->SetActive(fill == 1);
  ShowFill(fill);
}

void StarBar::FillTo(float fill, float seconds) {
  if (Fill() > fill) return;
  filling_.Kill();
  filling_ = tween::Value(this, Fill(), fill, seconds, [this](float step) { ShowFill(step); });
  if (fill == 1) efx_loading->SetActive(true);
}

void StarBar::ShowFill(float fill) {
  ImgSlider->SetFillAmount(fill);
  if (Fill() > kFirstMark) PulseOnce(ImgGem, _rewardAnimLockA);
  if (Fill() > kSecondMark) PulseOnce(ImgHint, _rewardAnimLockB);
  ImgGem->SetSprite(Fill() >= kFirstMark ? "ic_star_game_on" : "ic_star_game_off");
  ImgHint->SetSprite(Fill() >= kSecondMark ? "ic_star_gems_on" : "ic_star_gems_off");
}

void StarBar::RestMarks() {
  ImgGem->SetScale(1);
  ImgHint->SetScale(1);
}

}  // namespace kestrine
