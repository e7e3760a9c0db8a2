#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"
#include "framework/analytics/RewardedVideoType.h"

namespace kestrine {

/// Rewarded videos, as the video buttons need them. `AdManager` serves it.
class Ads : public Singleton<Ads> {
 public:
  virtual bool RewardedVideoLoaded() = 0;
  /// `onReward` hears whether the reward was earned when the video closes; it is not called when none is loaded.
  virtual void ShowRewardedVideo(RewardedVideoType type, Callback<bool> onReward) = 0;
};

}  // namespace kestrine
