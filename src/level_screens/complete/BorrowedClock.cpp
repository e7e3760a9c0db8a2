/*
 * Takes over the clock of an open level screen, runs it down to zero, shrinks it away and puts it
 * back as it was. Borrow comes first and GiveBack last. The tweens check the lender at each step,
 * so they keep their length even with no level screen there.
 */
#include "level_screens/complete/BorrowedClock.h"

#include "engine/motion/Tweens.h"
#include "framework/panels/UIManager.h"
#include "level_screens/game/PanelGame.h"

namespace kestrine {
namespace {

constexpr int kLiftedOrder = 500;
constexpr float kRunDownSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void BorrowedClock::Borrow() {
  lender_ = UIManager::Instance().GetUI<PanelGame>(Routes::PanelGame);
  if (!lender_) return;
  lender_->ImgGameTime->SetSortingOrder(kLiftedOrder);
  lender_->ImgSliderBg->SetActive(false);
}

Tween BorrowedClock::RunDown(float timeLeft) {
  return tween::Value(borrower_, timeLeft, 0, kRunDownSeconds, [this](float seconds) {
    if (lender_) lender_->TextTimeCount->SetText(PanelGame::ClockText(int(seconds)));
  });
}

Tween BorrowedClock::Shrink() {
  return tween::Value(borrower_, 1, 0, kShrinkSeconds, [this](float scale) {
    if (lender_) lender_->ImgGameTime->SetScale(scale);
  });
}

void BorrowedClock::GiveBack() {
  if (!lender_) return;
  lender_->ImgSliderBg->SetActive(true);
  // Shrink has left the clock at 0, where it would stay invisible.
  lender_->ImgGameTime->SetScale(1);
  lender_->ImgGameTime->SetSortingOrder(std::nullopt);
  // Forgetting the lender turns a second call into a no-op.
  lender_ = {};
}

}  // namespace kestrine
