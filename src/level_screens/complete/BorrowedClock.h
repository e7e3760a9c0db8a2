#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace kestrine {

class PanelGame;

/// The level screen's clock, on loan to the level-complete screen. Without a level screen its steps only take time.
class BorrowedClock {
 public:
  explicit BorrowedClock(Owner borrower) : borrower_(std::move(borrower)) {}

  /// Lifts the clock above every screen, and hides the star bar beside it.
  void Borrow();
  Tween RunDown(float timeLeft);
  Tween Shrink();
  void GiveBack();

 private:
  Owner borrower_;
  Ref<PanelGame> lender_;
};

}  // namespace kestrine
