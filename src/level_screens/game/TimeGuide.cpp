/*
 * Presents the level clock: the mask fades in, the note pops up and a hand bobs by the clock,
 * until a tap ends it all and calls back. The clock is not copied but raised by its sorting order,
 * which is handed back on closing.
 */
#include "level_screens/game/TimeGuide.h"

#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/ports/Analytics.h"
#include "framework/text/UIExtension.h"

namespace kestrine {
namespace {

constexpr char kTweenId[] = "TimeGuide";
constexpr int kClockOrder = 500;
constexpr float kMaskAlpha = 0.8f;
constexpr float kFadeSeconds = 0.5f;
/// Between the dark and the words.
constexpr float kInfoDelay = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kReadingSeconds = 2;
/// From the clock, in canvas units.
constexpr Vec2 kHandOffset{0, -150};
constexpr float kHandBob = -30;
constexpr float kHandBobSeconds = 0.5f;

}  // namespace

void TimeGuide::Show(Node& clock, Callback<> onClosed) {
  SetActive(true);
  clock.SetSortingOrder(kClockOrder);
  UIExtension::LocalizationText(TextTimeGuideInfo, GLanguage::COMMON_TIME_GUIDE);
  ImgTimeGuidMask->SetAlpha(0);
  Note->SetScale(0);
  // The steps run in turn: 0.5 seconds of fading, 0.5 of waiting, 0.3 for the note.
  Sequence(this)
      .Append(tween::Fade(ImgTimeGuidMask, kMaskAlpha, kFadeSeconds))
      .Wait(kInfoDelay)
      .Append(tween::Scale(Note, 1, kPopSeconds).SetEase(Ease::OutBack))
      .SetId(kTweenId);

  ImgTimeGuideHand->SetCanvasPosition(clock.CanvasPosition() + kHandOffset);
  // Kept out of the sequence because it loops forever. It stops when its shared id is killed in
  // `close`.
  tween::AnchorPosY(ImgTimeGuideHand, ImgTimeGuideHand->AnchoredPosition().y + kHandBob, kHandBobSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, Loop::Yoyo)
      .SetId(kTweenId);

  const auto close = [this, lifted = Ref(clock), onClosed = std::move(onClosed)] {
    Analytics::Report(GAnalyticKey::Level_time_guide_click);
    tween::KillId(kTweenId);
    lifted->SetSortingOrder(std::nullopt);
    SetActive(false);
    onClosed();
  };
  // The click is hooked only after 2 seconds, so an early tap cannot skip the text.
  Delay(this, kReadingSeconds, [this, close] { onClick.Replace(this, close); });
}

}  // namespace kestrine
