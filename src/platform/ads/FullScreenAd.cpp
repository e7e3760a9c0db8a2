/*
 * Animates an ad that covers the paused game, as a function of the seconds handed to Advance. The
 * owner calls Advance each frame until IsOver, then Dismiss, which removes the view and lifts the
 * pause that the constructor set. A tap on Close only sets a flag, so the ad is taken down by its
 * owner and not from inside the button's handler.
 */
#include "platform/ads/FullScreenAd.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace kestrine {
namespace {

constexpr float kRaysDegreesPerSecond = -14;
constexpr float kSwayRadiansPerSecond = 2.6f;
constexpr float kSwayDegrees = 3;
constexpr float kBobHeight = 16;
constexpr float kTwinkleScale = 0.25f;

}  // namespace

FullScreenAd::FullScreenAd(AdFormat format, const HouseCreative& creative)
    : isVideo_(format == AdFormat::RewardedVideo),
      view_(creative.Show(isVideo_ ? "HouseAdRewarded" : "HouseAdInterstitial")) {
  view_->Get<Button>("Close").onClick.Add(this, [this] { closeTapped_ = true; });
  // A step of zero puts the picture, and a video's countdown at 5, in place before the first frame
  // is drawn.
  Advance(0);
  Scene::Current().SetPaused(PauseReason::Overlay, true);
}

void FullScreenAd::Advance(float seconds) {
  elapsed_ += seconds;
  Animate();
  if (isVideo_) ShowCountdown();
}

void FullScreenAd::Dismiss() {
  view_->Destroy();
  Scene::Current().SetPaused(PauseReason::Overlay, false);
}

void FullScreenAd::Animate() {
  const float phase = elapsed_ * kSwayRadiansPerSecond;
  view_->Get("Rays").SetRotation(elapsed_ * kRaysDegreesPerSecond);
  Node& picture = view_->Get("Picture");
  picture.SetAnchoredPosition({0, kBobHeight * std::sin(phase)});
  // Half the phase makes the tilt take twice as long as the bob, about 4.8 seconds against 2.4.
  picture.SetRotation(kSwayDegrees * std::sin(phase / 2));
  for (Node* sparkle : view_->Get("Sparkles").Children()) {
    // The sibling index shifts each sparkle's phase, so they do not pulse together; the scale runs
    // between 0.75 and 1.25.
    sparkle->SetScale(1 + kTwinkleScale * std::sin(2 * (phase + float(sparkle->SiblingIndex()))));
  }
}

void FullScreenAd::ShowCountdown() {
  // Held at zero, since the last step can overshoot the end. Rounded up, 1.2 seconds into a video
  // 3.8 are left: the text reads 4 and the ring is 0.76 full.
  const float left = std::max(kVideoSeconds - elapsed_, 0.f);
  view_->Get<Text>("TextSeconds").SetText(std::to_string(int(std::ceil(left))));
  view_->Get<Image>("Ring").SetFillAmount(left / kVideoSeconds);
}

}  // namespace kestrine
