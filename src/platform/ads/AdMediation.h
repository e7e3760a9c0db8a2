#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// A medium rectangle is a banner 250 high.
enum class AdFormat { Banner, Native, Interstitial, RewardedVideo };

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

enum class AdSize {
  Width300Height50,
  Width300Height250,
  Width320Height50,
  Width336Height280,
  Width468Height60,
  Width728Height90,
  Width970Height90,
  Width970Height250,
  ScreenWidthHeight50,
  ScreenWidthHeight90,
  ScreenWidthHeight250,
  ScreenWidthHeight280,
};

/// In screen pixels.
struct AdRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// What an ad is asked for with. Position and size apply to banners and native ads.
struct AdRequest {
  std::string adUnitId = {};
  std::string backupAdUnitId = {};
  AdPosition position = AdPosition::BottomCenter;
  AdSize maxSize = AdSize::Width320Height50;
  std::string keywords = {};
};

/// The record of one ad that was seen. A text that is not known is empty.
struct ImpressionData {
  std::string adGroupId;
  std::string adGroupName;
  std::string adGroupType;
  std::string adUnitFormat;
  std::string adUnitId;
  std::string adUnitName;
  std::string networkName;
  std::string networkPlacementId;
  std::optional<double> publisherRevenue;
  std::string currency;
  std::string precision;
  /// The whole record.
  std::string json;
};

/// What the service is told of one ad network that it may call on: the class that adapts it, and that network's
/// settings in order.
struct MediatedNetwork {
  std::string adapterConfigurationClassName;
  std::string mediationSettingsClassName;
  std::vector<std::pair<std::string, std::string>> settings;
};

/// What the service starts with.
struct AdSdkConfiguration {
  /// Any of the app's units: it tells the service which app this is.
  std::string adUnitId;
  std::string logLevel;
  std::vector<MediatedNetwork> mediatedNetworks;
};

/// The service that supplies ads. It answers every start, request and show through its events, on the main thread and
/// never inside the call.
class AdMediation : public Singleton<AdMediation> {
 public:
  using Id = const std::string&;
  using Message = const std::string&;

  virtual void Initialize(const AdSdkConfiguration& configuration) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Register(AdFormat format, const std::vector<std::string>& adUnitIds) = 0;
  virtual bool IsRegistered(Id id) const = 0;

  virtual void Request(const AdRequest& request) = 0;
  virtual bool IsLoaded(Id id) const = 0;
  virtual void Show(Id id) = 0;
  /// For banners and native ads; a full-screen ad is closed by the player.
  virtual void Hide(Id id) = 0;
  virtual void Destroy(Id id) = 0;

  virtual void RefreshBanner(Id id) = 0;
  virtual void SetAutoRefresh(Id id, bool refresh) = 0;
  virtual void SetRefreshTime(Id id, int seconds) = 0;

  // Consent to personalised ads.
  virtual bool ShouldShowConsentDialog() const = 0;
  virtual void GrantConsent() = 0;
  virtual void RevokeConsent() = 0;

  // Wishes that only a provider with targeting, auctions or revenue has a use for.
  virtual void SetRect(Id, AdRect) {}
  virtual void SetKeywords(Id, const std::string& /*keywords*/) {}
  virtual void SetHeaderBidding(Id, bool /*enabled*/) {}
  /// The day's revenue that puts a player among the top 10, 20, 30 and 40 per cent, and the token of each.
  virtual void SetAdValueThresholds(const std::array<double, 4>&) {}
  virtual void SetAdValueTokens(const std::array<std::string, 4>&) {}

  Signal<Id> onSdkInitialized;
  Signal<Id, const ImpressionData&> onImpressionTracked;
  Signal<Id, float /*height*/> onBannerLoaded;
  Signal<Id, float /*height*/, Message> onBannerFailed;
  Signal<Id> onNativeLoaded;
  Signal<Id, Message> onNativeFailed;
  Signal<Id> onInterstitialLoaded;
  Signal<Id, Message> onInterstitialFailed;
  Signal<Id> onInterstitialDismissed;
  Signal<Id> onInterstitialShown;
  Signal<Id> onInterstitialClicked;
  Signal<Id> onInterstitialExpired;
  Signal<Id> onRewardedVideoLoaded;
  Signal<Id, Message> onRewardedVideoFailed;
  Signal<Id> onRewardedVideoShown;
  Signal<Id> onRewardedVideoClicked;
  Signal<Id, Message> onRewardedVideoFailedToPlay;
  Signal<Id> onRewardedVideoExpired;
  Signal<Id, Message /*label*/, float /*amount*/> onRewardedVideoReceivedReward;
  Signal<Id> onRewardedVideoClosed;
  /// The provider asks the game to report an event: its name, and its parameters as a JSON object.
  Signal<Message, Message> onAnalyticsRelay;
  Signal<Message, Message> onAttributionRelay;
};

}  // namespace kestrine
