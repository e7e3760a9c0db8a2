/*
 * Turns the dial, either idly without end or to a drawn slot, and blinks the bulbs around it.
 * turn_ holds the one rotation in progress, which is killed before another starts. A slot's index
 * picks both its view and its angle, so views and slots must share one order.
 */
#include "home/wheel/WheelDial.h"

#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "framework/widgets/CellAward.h"
#include "framework/widgets/ImgReward.h"
#include "framework/widgets/SmallViews.h"

namespace kestrine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSlotDegrees = kFullTurn / kWheelSlots;
constexpr float kSecondsPerTurn = 3;
constexpr int kTurnsPerSpin = 4;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void WheelDial::OnCreate() {
  Chain(this).Call([this] { ToggleBulbs(); }).Wait(kBlinkSeconds).Repeat().Start();
}

void WheelDial::ToggleBulbs() {
  for (ImgLight* bulb : ImgBulbHolder->FindAll<ImgLight>()) bulb->SetOn(!bulb->ImgLightOn->Active());
}

void WheelDial::Show(const WheelTier& tier) {
  const std::vector<ImgReward*> views = ImgDraw->FindAll<ImgReward>();
  for (const RewardData& slot : tier.slots) {
    views.at(slot.index)->InitUI(CellAward::IconOf(slot.rewardType), slot.count, tier.Multiplier());
  }
}

void WheelDial::TurnIdly() {
  turn_.Kill();
  // Starting from 0 makes each loop end where the next begins, without a visible jump.
  ImgDraw->SetRotation(0);
  turn_ = tween::Rotate(ImgDraw, kFullTurn, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(kForever).SetId("default");
}

void WheelDial::SpinTo(int slot, Callback<> onStopped) {
  for (ImgReward* view : ImgDraw->FindAll<ImgReward>()) view->LightOff();
  turn_.Kill();
  const float angle = kSlotDegrees * slot;
  // Four full turns plus the slot's angle, with more time for a larger angle: a slot at 90 degrees
  // gives 1530 degrees in 3.75 seconds.
  turn_ = tween::Rotate(ImgDraw, kTurnsPerSpin * kFullTurn + angle, kSecondsPerTurn * (1 + angle / kFullTurn));
  turn_.OnComplete(this, [this, slot, onStopped = std::move(onStopped)] {
    ImgDraw->FindAll<ImgReward>().at(slot)->LightOn();
    onStopped();
  });
}

}  // namespace kestrine
