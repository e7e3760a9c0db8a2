#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/EventParams.h"
#include "framework/ports/Ads.h"
#include "services/ads/AdValueUtils.h"

namespace kestrine {

/// The game's ad policy: when each kind of ad is shown, and what is reported about it. With ads off only rewarded
/// videos are left.
class AdManager : public Ads {
 public:
  /// Starts the ad layer. `AdMediation` and `RemoteConfig` must have been provided.
  AdManager();

  static AdManager& Instance() { return dynamic_cast<AdManager&>(Ads::Instance()); }

  /// Shows or hides the banner for the screen on top.
  void PanelUpdate();
  /// Hides it instead while the player is new or ads are off.
  void ShowBanner();
  void HideBanner();

  /// The pause popup's ad.
  void ShowNative();
  void HideNative();
  bool IsNativeAdLoaded() const;

  bool InterstitialLoaded() const;
  /// Shows one if it is loaded. `type` is the placement's name in `GAnalyticKey`, if it has one.
  void ShowInterstitial(std::string_view type = {});
  /// Only reports the request, since the ad layer loads by itself. With `reset` the next failure reports one more.
  void LoadInterstitial(bool reset);
  void CheckAdQuest();

  bool RewardedVideoLoaded() override;
  void ShowRewardedVideo(RewardedVideoType type, Callback<bool> onReward) override;

  /// The ad layer loads every video by itself.
  void LoadRewardedVideo() {}

  /// From the start of a full-screen ad until shortly after it has closed.
  bool ShowingAd() const { return _showingAd; }
  void ShowingAd(bool showing) { _showingAd = showing; }

  /// Where the ad-value recorder sends its events.
  static inline MopubAdEvent adValueEvent;

  /// The members of a JSON object, in order; none for an empty text, and nothing at all for any other text.
  static std::optional<EventParams> DeserializeStringToDictionary(std::string_view jsonStr);

 private:
  void ListenToSdkStart();
  void ListenToBanner();
  void ListenToInterstitials();
  void ListenToRewardedVideos();
  void OnInterstitialShown();
  void OnInterstitialClicked();
  void OnRewardEarned(const std::string& label);
  void OnFullScreenClosed();
  void ReportFunnelStep(RewardedVideoStatus step) const;

  // AdManagerReports.cpp: what is only passed on to analytics.
  void ListenToReports();

  RewardedVideoType _curRewardVideoType = RewardedVideoType::None;
  std::string _curInterstitialVideoType;
  int _lastInterstitialShowTime = 0;
  bool _faileCanloaded = false;
  bool _showingAd = false;
  bool initSdk = false;
  bool firebaseFetchSuccess = false;
};

}  // namespace kestrine
