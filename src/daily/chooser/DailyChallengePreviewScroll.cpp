/*
 * Moves the strip by setting its content's x to minus the page number times the strip's width.
 * Jumps, slides and drags each stop the slide before them, so only one thing moves the content.
 */
#include "daily/chooser/DailyChallengePreviewScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Tweens.h"

namespace kestrine {
namespace {

constexpr char kSlideId[] = "CellPreviewAnim";
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void DailyChallengePreviewScroll::JumpTo(int page) {
  tween::KillId(kSlideId);
  Content().SetAnchoredPosition({PositionOf(page), 0});
}

void DailyChallengePreviewScroll::SlideTo(int page) {
  tween::KillId(kSlideId);
  tween::AnchorPosX(Content(), PositionOf(page), kSlideSeconds).SetId(kSlideId);
}

void DailyChallengePreviewScroll::OnBeginDrag(const PointerEvent& event) {
  tween::KillId(kSlideId);
  ScrollView::OnBeginDrag(event);
}

void DailyChallengePreviewScroll::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // With a width of 400 and the content at -620, this is 1.55, rounded to page 2.
  const int nearest = int(std::lround(-Content().AnchoredPosition().x / Size().x));
  // The lower bound is applied last, so an empty strip gives 0 and not -1.
  const int page = std::max(std::min(nearest, Content().ChildCount() - 1), 0);
  onPageChosen.Send(page);
  SlideTo(page);
}

}  // namespace kestrine
