#pragma once

#include <string>
#include <vector>

#include "framework/core/EventParams.h"
#include "sdk/ads/AdData.h"

namespace kestrine::Tarn_ADS {

/// The ad layer's door to the mediation SDK: it passes requests down, and logs and raises the SDK's events.
class MopubHelper : public Singleton<MopubHelper> {
 public:
  using Id = AdMediation::Id;
  using Ids = const std::vector<std::string>&;
  using Message = AdMediation::Message;

  void InitMopubSDK(Id anyAdID);
  void InitBanner(Ids ids);
  void InitNative(Ids ids);
  void InitInterstitial(Ids ids);
  void InitRewardedVideo(Ids ids);
  bool IsAdUnitInitialed(Id id) const;

  // Banners and medium rectangles. From `ShowBanner` to `SetAutoRefresh` nothing is asked of an SDK that is not ready.
  void RequestBanner(Id id, Id bkAdUnitId, BannerPosition position, BannerSize size, const std::string& keywords = {});
  void ShowBanner(Id id);
  void HideBanner(Id id);
  void DestroyBanner(Id id);
  void RefreshBanner(Id id);
  void RefreshBannerKeywords(Id id, const std::string& keywords);
  void SetAutoRefresh(Id id, bool refresh);
  void SetBannerPosition(Id id, AdRect rect);
  void SetBannerRefreshTime(Id id, int second);
  void SetBannerApsEnable(Id id, bool enable);

  /// Without `forceLoad`, only when none is ready.
  void LoadInterstitial(Id id, const std::string& keywords, bool forceLoad);
  bool InterstitialLoaded(Id id) const;
  void ShowInterstitial(Id id);
  void SetInterstitialApsEnable(Id id, bool enable);

  /// Only when none is ready.
  void LoadRewardedVideo(Id id, Id bkAdUnitId);
  bool RewardedVideoLoaded(Id id) const;
  void ShowRewardedVideo(Id id);
  void SetRewardApsEnable(Id id, bool enable);

  void RequestNative(Id id, NativePosition position);
  bool IsNativeAdLoaded(Id id) const;
  void SetNativePosition(Id id, AdRect rect);
  void ShowNative(Id id);
  void HideNative(Id id);
  void DestroyNative(Id id);

  // The SDK starts without any of these.
  static MediatedNetwork FyberNetwork();
  static MediatedNetwork VungleNetwork();
  static MediatedNetwork AdColonyNetwork();
  static MediatedNetwork SmaatoNetwork();

  Signal<Id> OnSdkInitSuccessEvent;
  Signal<const EventParams&> OnImpressDataEvent;
  Signal<Id, float /*height*/> BannerLoadedSuccessEvent;
  Signal<Id, float /*height*/, Message> BannerLoadedFailedEvent;
  Signal<Id> NativeLoadedSuccessEvent;
  Signal<Id, Message> NativeLoadedFailedEvent;
  Signal<Id> InterstitialLoadedSuccessEvent;
  Signal<Id, Message> InterstitialLoadedFailedEvent;
  Signal<Id> InterstitialClosedEvent;
  Signal<Id> InterstitialShownEvent;
  Signal<Id> InterstitialClickedEvent;
  Signal<Id> InterstitialExpiredEvent;
  Signal<Id> RewardedVideoLoadedSuccessEvent;
  Signal<Id, Message> RewardedVideoLoadedFailedEvent;
  Signal<Id> RewardedVideoPlaySuccessEvent;
  Signal<Id> RewardedVideoClickedEvent;
  Signal<Id, Message> RewardedVideoPlayFailedEvent;
  Signal<Id> RewardedVideoExpiredEvent;
  Signal<Id, Message /*label*/, float /*amount*/> RewardedVideoGetRewardEvent;
  Signal<Id> RewardedVideoCloseEvent;
  /// An event's name, and its parameters as JSON text.
  Signal<Message, Message> FIRAnalyticsLogEvent;
  Signal<Message, Message> AdjustTokenReveneueEvent;

 private:
  void AddEventListener();
  /// Logs each `sdkEvent`, with its arguments in `message`, and raises it as `ownEvent`.
  template <class... Args>
  void Relay(Signal<Args...>& sdkEvent, Signal<Args...>& ownEvent, std::string_view tag, std::string_view message);
  void OnImpressionTrackedEvent(Id id, const ImpressionData& impression);
};

}  // namespace kestrine::Tarn_ADS
