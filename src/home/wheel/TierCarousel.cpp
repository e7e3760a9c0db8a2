/*
 * Animates the multiplier's change by moving the rolls one place along and sending the first to
 * the end. The order of the child nodes is the shared state: Show and UpGradeAnim both find the
 * middle roll by its index.
 */
#include "home/wheel/TierCarousel.h"

#include "engine/motion/Tweens.h"
#include "engine/widgets/Text.h"

namespace kestrine {
namespace {

constexpr int kMiddle = 2;
constexpr float kMoveSeconds = 0.5f;
constexpr float kSideScale = 0.9f;
constexpr float kSideAlpha = 0.5f;

void Label(Node& roll, int multiplier) { roll.Get<Text>("TextMultiplier").SetText(fmt::format("x{}", multiplier)); }

}  // namespace

void TierCarousel::Show(int multiplier) { Label(ChildAt(kMiddle), multiplier); }

void TierCarousel::UpGradeAnim(int oldMultiplier, int newMultiplier) {
  // Finishes a movement still under way, so the positions read below are resting places.
  movement_.Complete();
  const std::vector<Node*> rolls = Children();
  Sequence movement(this);
  for (int index = 1; index < int(rolls.size()); ++index) {
    Node& roll = *rolls[index];
    // The roll at index 3 moves into the middle, growing to full size and opacity while the others
    // shrink and fade.
    const bool arrives = index == kMiddle + 1;
    if (index >= kMiddle) Label(roll, index == kMiddle ? oldMultiplier : newMultiplier);
    movement.Insert(0, tween::AnchorPos(roll, rolls[index - 1]->AnchoredPosition(), kMoveSeconds))
        .Insert(0, tween::Scale(roll, arrives ? 1 : kSideScale, kMoveSeconds))
        .Insert(0, tween::FadeGroup(roll, arrives ? 1 : kSideAlpha, kMoveSeconds));
  }
  movement_ = movement;
  rolls.front()->SetAnchoredPosition(rolls.back()->AnchoredPosition());
  // Moving the first roll to the end lowers the other indices by one, so the arriving roll goes
  // from 3 to 2, where Show looks for it.
  rolls.front()->SetSiblingIndex(ChildCount() - 1);
}

}  // namespace kestrine
