#pragma once

#include "engine/scene/Node.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/HouseCreative.h"

namespace kestrine {

/// An interstitial or a rewarded video on screen. Tweens stand still beneath an overlay, so it moves by `Advance`.
class FullScreenAd final : public Object {
 public:
  static constexpr float kVideoSeconds = 5;

  /// Covers the game and pauses it.
  FullScreenAd(AdFormat format, const HouseCreative& creative);

  void Advance(float seconds);
  bool WatchedToTheEnd() const { return isVideo_ && elapsed_ >= kVideoSeconds; }
  bool IsOver() const { return closeTapped_ || WatchedToTheEnd(); }
  /// Uncovers the game and lets it go on.
  void Dismiss();

 private:
  void Animate();
  void ShowCountdown();

  bool isVideo_;
  Ref<Node> view_;
  float elapsed_ = 0;
  bool closeTapped_ = false;
};

}  // namespace kestrine
