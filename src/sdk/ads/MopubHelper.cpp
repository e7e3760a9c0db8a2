/*
 * Passes the game's ad calls down to the mediation SDK and carries the SDK's events back up. The
 * helper holds no load state of its own: whether an ad is ready is asked of `AdMediation` each
 * time. `AddEventListener`, run from `InitMopubSDK`, ties the SDK's signals to the helper's, so
 * none of the SDK's events is passed on before that. Impressions take a separate path, since they
 * are first turned into a parameter dictionary.
 */
#include "sdk/ads/MopubHelper.h"

#include "engine/core/Settings.h"
#include "framework/core/OstraLog.h"
#include "framework/core/Utils.h"
#include "sdk/ads/AdConfig.h"

namespace kestrine::Tarn_ADS {
namespace {

// The tags of the log.
constexpr std::string_view kSdk = "MopubSDK";
constexpr std::string_view kBanner = "Banner";
constexpr std::string_view kNative = "Native";
constexpr std::string_view kInterstitial = "Interstitial";
constexpr std::string_view kRewardedVideo = "RewardedVideo";

AdMediation& Sdk() { return AdMediation::Instance(); }

}  // namespace

// The id goes only into the SDK's start settings. The ad units of each format are registered
// separately, by the four `Init` methods below.
void MopubHelper::InitMopubSDK(Id anyAdID) {
  OstraLog::Log(this, kSdk, "Start to Init");
  Sdk().Initialize({.adUnitId = anyAdID, .logLevel = "Info", .mediatedNetworks = {}});
  AddEventListener();
}

void MopubHelper::InitBanner(Ids ids) {
  OstraLog::Log(this, kBanner, "Start to Init");
  Sdk().Register(AdFormat::Banner, ids);
}

void MopubHelper::InitNative(Ids ids) {
  OstraLog::Log(this, kNative, "Start to Init");
  Sdk().Register(AdFormat::Native, ids);
}

void MopubHelper::InitInterstitial(Ids ids) {
  OstraLog::Log(this, kInterstitial, "Start to Init");
  Sdk().Register(AdFormat::Interstitial, ids);
}

void MopubHelper::InitRewardedVideo(Ids ids) {
  OstraLog::Log(this, kRewardedVideo, "Start to Init");
  Sdk().Register(AdFormat::RewardedVideo, ids);
}

// Asks about registration, not about a loaded ad; `InterstitialLoaded`, `RewardedVideoLoaded` and
// `IsNativeAdLoaded` answer that.
bool MopubHelper::IsAdUnitInitialed(Id id) const { return Sdk().IsRegistered(id); }

void MopubHelper::RequestBanner(Id id, Id bkAdUnitId, BannerPosition position, BannerSize size,
                                const std::string& keywords) {
  OstraLog::Log(this, kBanner, "Request");
  // This list is positional, unlike the named ones in the other requests, so the values must stay
  // in the order of the request's fields. `id` and `bkAdUnitId` have the same type and could be
  // swapped without a compile error.
  Sdk().Request({id, bkAdUnitId, position, size, keywords});
}

void MopubHelper::ShowBanner(Id id) {
  // Logged before the readiness check, so "Try Playing" records an attempt, even one that is then
  // dropped because the SDK is not initialized.
  OstraLog::Log(this, kBanner, "Try Playing");
  if (Sdk().IsInitialized()) Sdk().Show(id);
}

// A call made before the SDK is ready is dropped without a log line and is not repeated later, so
// the caller has to make it again.
void MopubHelper::HideBanner(Id id) {
  if (Sdk().IsInitialized()) Sdk().Hide(id);
}

void MopubHelper::DestroyBanner(Id id) {
  if (Sdk().IsInitialized()) Sdk().Destroy(id);
}

void MopubHelper::RefreshBanner(Id id) {
  if (Sdk().IsInitialized()) Sdk().RefreshBanner(id);
}

void MopubHelper::RefreshBannerKeywords(Id id, const std::string& keywords) {
  OstraLog::Log(this, kBanner, "RefreshKeywords");
  if (Sdk().IsInitialized()) Sdk().SetKeywords(id, keywords);
}

void MopubHelper::SetAutoRefresh(Id id, bool refresh) {
  if (Sdk().IsInitialized()) Sdk().SetAutoRefresh(id, refresh);
}

// This setter and the two after it are passed on without a readiness check, so they reach the SDK
// even before it is initialized.
void MopubHelper::SetBannerPosition(Id id, AdRect rect) {
  OstraLog::Log(this, kBanner, "Set Banner Position");
  Sdk().SetRect(id, rect);
}

void MopubHelper::SetBannerRefreshTime(Id id, int second) {
  OstraLog::Log(this, kBanner, "Set  Banner RefreshTime");
  Sdk().SetRefreshTime(id, second);
}

void MopubHelper::SetBannerApsEnable(Id id, bool enable) {
  OstraLog::Log(this, kBanner, "Set Banner Aps Enable");
  Sdk().SetHeaderBidding(id, enable);
}

void MopubHelper::LoadInterstitial(Id id, const std::string& keywords, bool forceLoad) {
  // With `forceLoad` the `||` stops early and a request is made without asking whether an ad is
  // loaded. Without it, a loaded ad makes the call do nothing.
  if (forceLoad || !Sdk().IsLoaded(id)) Sdk().Request({.adUnitId = id, .keywords = keywords});
}

bool MopubHelper::InterstitialLoaded(Id id) const {
  // `IsInitialized` comes first, so for an SDK that is not ready the answer is false and
  // `IsLoaded` is not called.
  const bool loaded = Sdk().IsInitialized() && Sdk().IsLoaded(id);
  OstraLog::Log(this, kInterstitial, "{0} Cache", loaded ? "Have the" : "No");
  return loaded;
}

// Makes no check for a loaded ad; a caller that wants one asks `InterstitialLoaded` first. The log
// line means only that `Show` returned, while `InterstitialShownEvent` carries the SDK's own
// report.
void MopubHelper::ShowInterstitial(Id id) {
  Sdk().Show(id);
  OstraLog::Log(this, kInterstitial, "Start Playing");
}

void MopubHelper::SetInterstitialApsEnable(Id id, bool enable) {
  OstraLog::Log(this, kInterstitial, "Set Interstitial Aps Enable");
  Sdk().SetHeaderBidding(id, enable);
}

void MopubHelper::LoadRewardedVideo(Id id, Id bkAdUnitId) {
  // `RewardedVideoLoaded` runs twice here and logs each time. The first run is an argument of this
  // log call, so its "Cache" line is written before the "LoadRewardedVideo" line. The second run
  // decides about the request, so a ready ad gives three log lines and no request.
  OstraLog::Log(this, kRewardedVideo, "LoadRewardedVideo , id {0}, bkAdUnitId {1}, RewardedVideoLoaded: {2}", id,
                bkAdUnitId, RewardedVideoLoaded(id) ? "True" : "False");
  if (!RewardedVideoLoaded(id)) Sdk().Request({.adUnitId = id, .backupAdUnitId = bkAdUnitId});
}

bool MopubHelper::RewardedVideoLoaded(Id id) const {
  const bool loaded = Sdk().IsLoaded(id);
  OstraLog::Log(this, kRewardedVideo, "{0} Cache , RV id: {1} ", loaded ? "Have the" : "No", id);
  return loaded;
}

// The log line follows the call and does not prove that a video plays. The outcome comes by
// `RewardedVideoPlaySuccessEvent` or `RewardedVideoPlayFailedEvent`.
void MopubHelper::ShowRewardedVideo(Id id) {
  Sdk().Show(id);
  OstraLog::Log(this, kRewardedVideo, "Start Playing");
}

void MopubHelper::SetRewardApsEnable(Id id, bool enable) {
  OstraLog::Log(this, kRewardedVideo, "Set Reward Aps Enable");
  Sdk().SetHeaderBidding(id, enable);
}

// Sends a request on each call, even with an ad already loaded, in contrast to
// `LoadRewardedVideo`.
void MopubHelper::RequestNative(Id id, NativePosition position) {
  OstraLog::Log(this, kNative, "Request");
  Sdk().Request({.adUnitId = id, .position = position});
}

bool MopubHelper::IsNativeAdLoaded(Id id) const {
  OstraLog::Log(this, kNative, "IsNativeAdLoaded");
  return Sdk().IsLoaded(id);
}

void MopubHelper::SetNativePosition(Id id, AdRect rect) {
  OstraLog::Log(this, kNative, "set native Position");
  Sdk().SetRect(id, rect);
}

void MopubHelper::ShowNative(Id id) {
  OstraLog::Log(this, kNative, "Try Playing");
  Sdk().Show(id);
}

void MopubHelper::HideNative(Id id) {
  OstraLog::Log(this, kNative, "HideNative");
  Sdk().Hide(id);
}

void MopubHelper::DestroyNative(Id id) {
  OstraLog::Log(this, kNative, "DestroyNative");
  Sdk().Destroy(id);
}

// The adapter's class name is read from the settings, as in `SmaatoNetwork`, while the app id
// comes from `AdConfig`.
MediatedNetwork MopubHelper::FyberNetwork() {
  return {.adapterConfigurationClassName = Settings::String("ads.networks.fyberAdapterClass"),
          .settings = {{"appID", AdConfig::Instance().AndroidFyberAppID}}};
}

MediatedNetwork MopubHelper::VungleNetwork() {
  return {.adapterConfigurationClassName = "Vungle",
          .settings = {{"vungleAppId", AdConfig::Instance().AndroidVungleAppID}}};
}

MediatedNetwork MopubHelper::AdColonyNetwork() {
  const AdConfig& config = AdConfig::Instance();
  // The zone ids travel as one text, joined by commas without spaces: "a" and "b" become "a,b",
  // and an empty list becomes an empty text.
  return {.adapterConfigurationClassName = "AdColony",
          .settings = {{"appId", config.AndroidAdcolonyAppID},
                       {"allZoneIds", fmt::to_string(fmt::join(config.AndroidAdcolonyZoneIds, ","))}}};
}

// One setting supplies both class names. The two switches are given as the texts "true" and
// "false", not as bools.
MediatedNetwork MopubHelper::SmaatoNetwork() {
  const std::string& adapter = Settings::String("ads.networks.smaatoAdapterClass");
  return {
      .adapterConfigurationClassName = adapter,
      .mediationSettingsClassName = adapter,
      .settings = {
          {"publisherId", AdConfig::Instance().AndroidSmaatoAppID}, {"httpsOnly", "true"}, {"enableLogging", "false"}}};
}

// Both signals deduce the same `Args`, so a pair whose argument lists differ does not compile.
template <class... Args>
void MopubHelper::Relay(Signal<Args...>& sdkEvent, Signal<Args...>& ownEvent, std::string_view tag,
                        std::string_view message) {
  // The handler outlives this call. It therefore copies the two views, whose characters must last
  // as long as it does, and refers to `ownEvent`, which has to be a signal that lives on, such as
  // a member of this helper. The arguments are not moved into the log, so listeners still get them
  // intact.
  sdkEvent.Replace(this, [this, &ownEvent, tag, message](Args... args) {
    OstraLog::Log(this, tag, message, args...);
    ownEvent.Send(args...);
  });
}

void MopubHelper::AddEventListener() {
  // These are views of string literals, which last for the whole program, so the handlers made by
  // `Relay` may keep them after these local names are gone.
  constexpr std::string_view kLoaded = "Loading Succeed";
  constexpr std::string_view kFailed = "Loading Failed.  ID:{0}  Reason:{1}";
  constexpr std::string_view kRelayed = "eventStr:{0} dataJson:{1}";
  AdMediation& sdk = Sdk();
  Relay(sdk.onSdkInitialized, OnSdkInitSuccessEvent, kSdk, "Init Succeed");
  // Not relayed: the SDK's signal carries `ImpressionData` and `OnImpressDataEvent` carries
  // `EventParams`, so a method has to convert between them.
  sdk.onImpressionTracked.Replace(this, std::bind_front(&MopubHelper::OnImpressionTrackedEvent, this));

  Relay(sdk.onBannerLoaded, BannerLoadedSuccessEvent, kBanner, kLoaded);
  // A banner's failure carries the height between the id and the reason, which makes the reason
  // {2}. With `kFailed` the log would show the height as the reason.
  Relay(sdk.onBannerFailed, BannerLoadedFailedEvent, kBanner, "Loading Failed.  ID:{0}  Reason:{2}");
  Relay(sdk.onNativeLoaded, NativeLoadedSuccessEvent, kNative, kLoaded);
  Relay(sdk.onNativeFailed, NativeLoadedFailedEvent, kNative, kFailed);

  Relay(sdk.onInterstitialLoaded, InterstitialLoadedSuccessEvent, kInterstitial, kLoaded);
  Relay(sdk.onInterstitialFailed, InterstitialLoadedFailedEvent, kInterstitial, kFailed);
  Relay(sdk.onInterstitialDismissed, InterstitialClosedEvent, kInterstitial, "Closed");
  Relay(sdk.onInterstitialShown, InterstitialShownEvent, kInterstitial, "Shown");
  Relay(sdk.onInterstitialClicked, InterstitialClickedEvent, kInterstitial, "Clicked");
  Relay(sdk.onInterstitialExpired, InterstitialExpiredEvent, kInterstitial, "Expired");

  Relay(sdk.onRewardedVideoLoaded, RewardedVideoLoadedSuccessEvent, kRewardedVideo, "Loading Succeed ID:{0}");
  Relay(sdk.onRewardedVideoFailed, RewardedVideoLoadedFailedEvent, kRewardedVideo, kFailed);
  Relay(sdk.onRewardedVideoShown, RewardedVideoPlaySuccessEvent, kRewardedVideo, "Playing Succeed ID:{0}");
  Relay(sdk.onRewardedVideoClicked, RewardedVideoClickedEvent, kRewardedVideo, "Click RV ad unit ID:{0}");
  Relay(sdk.onRewardedVideoFailedToPlay, RewardedVideoPlayFailedEvent, kRewardedVideo, " RV playing failed :{0}");
  Relay(sdk.onRewardedVideoExpired, RewardedVideoExpiredEvent, kRewardedVideo, "RV Expired :{0}");
  // The signal also carries the reward's label and amount. The log shows the id alone, but
  // listeners get all three.
  Relay(sdk.onRewardedVideoReceivedReward, RewardedVideoGetRewardEvent, kRewardedVideo, "Get Rewarded ID:{0}");
  Relay(sdk.onRewardedVideoClosed, RewardedVideoCloseEvent, kRewardedVideo, "Close ID:{0}");

  // For both of these the second text is logged and passed on as it came, without being parsed.
  Relay(sdk.onAnalyticsRelay, FIRAnalyticsLogEvent, "FIRAnalyticsLog", kRelayed);
  Relay(sdk.onAttributionRelay, AdjustTokenReveneueEvent, "AdjustTokenReveneue", kRelayed);
}

// Flattens the impression into named parameters and sends them as one event. The dictionary is a
// local passed by reference, so a listener that needs it later must copy it.
void MopubHelper::OnImpressionTrackedEvent(Id id, const ImpressionData& impression) {
  Log::Info("mopub调试——OnImpressionTrackedEvent:{}", id);
  EventParams dic = {{"ad_platform", "MoPub"}};
  Utils::SetValuableField(dic, "adgroup_id", impression.adGroupId);
  Utils::SetValuableField(dic, "adgroup_name", impression.adGroupName);
  Utils::SetValuableField(dic, "adgroup_type", impression.adGroupType);
  Utils::SetValuableField(dic, "adunit_format", impression.adUnitFormat);
  Utils::SetValuableField(dic, "adunit_id", impression.adUnitId);
  Utils::SetValuableField(dic, "adunit_name", impression.adUnitName);
  Utils::SetValuableField(dic, "network_name", impression.networkName);
  Utils::SetValuableField(dic, "network_placement_id", impression.networkPlacementId);
  // Revenue is optional. An impression without it gives 0 here, so `value` alone cannot tell
  // missing revenue from a real zero.
  Utils::SetDoubleValuableField(dic, "value", impression.publisherRevenue.value_or(0));
  // `AnalyticHelper::AdjustImpressDataLog` looks for this exact key and throws when a dictionary
  // lacks it, so the two must change together.
  Utils::SetValuableField(dic, "json_representation", impression.json);
  Utils::SetValuableField(dic, "currency", impression.currency);
  Utils::SetValuableField(dic, "precision", impression.precision);
  Log::Info("mopub调试——json_representation:{}", impression.json);
  OnImpressDataEvent.Send(dic);
}

}  // namespace kestrine::Tarn_ADS
