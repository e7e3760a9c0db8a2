/*
 * Gives the player a few seconds to revive before the loss is final. One tween drives the ring,
 * its tip and the number; when it runs out, TimeUp opens the fail screen with the same data.
 */
#include "level_screens/fail/PanelPopRevive.h"

#include <cmath>

#include "engine/motion/Tweens.h"
#include "framework/panels/UIManager.h"
#include "framework/text/UIExtension.h"

namespace kestrine {
namespace {

constexpr float kRingDelay = 0.5f;
constexpr float kRingSeconds = 5;
constexpr float kHeartbeat = 0.14f;
constexpr float kHeartbeatSeconds = 0.45f;

}  // namespace

void PanelPopRevive::OnOpen() {
  if (OfferVideoOrGems()) ArmVideoButton();
  UIExtension::LocalizationText(TextTitle, GLanguage::GAME_FAIL_REVIVE_COUNT_DOWN_TITLE);
  UIExtension::LocalizationText(TextContent, GetCause().title);

  // Draws the full ring now, since the tween waits half a second before its first step.
  ShowTimeLeft(kRingSeconds);
  // Stops a countdown left from an earlier opening, which would otherwise run on beside the new
  // one.
  ring_.Kill();
  ring_ = tween::Value(this, kRingSeconds, 0, kRingSeconds, [this](float seconds) { ShowTimeLeft(seconds); });
  ring_.SetEase(Ease::Linear).SetDelay(kRingDelay).OnComplete(this, [this] { TimeUp(); });
}

void PanelPopRevive::ShowTimeLeft(float seconds) {
  ImgCountDownRing->SetFillAmount(seconds / kRingSeconds);
  // At 2.5 seconds the ring is half full and the tip stands at -180 degrees.
  Get("RingTip").SetRotation(-360 * seconds / kRingSeconds);

  // Rounding up shows 5 for 4.2 seconds left, and 0 only at the very end. Comparing the text makes
  // the picture beat once per number, not at each step of the tween.
  const std::string count = std::to_string(int(std::ceil(seconds)));
  if (count == TextCountDownTime->GetText()) return;
  TextCountDownTime->SetText(count);
  tween::PunchScale(Get("ImgFailed"), kHeartbeat, kHeartbeatSeconds, {.vibrato = 6, .elasticity = 0.3f});
}

void PanelPopRevive::TimeUp() {
  if (IsClosing()) return;  // revived at the last moment
  UIManager::Instance().OpenUI(Routes::PanelLevelFail, UILevel::Common, mData());
  CloseSelf();
}

}  // namespace kestrine
