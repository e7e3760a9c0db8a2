/*
 * Applies the game's ad rules on top of AdHandler and turns the handler's callbacks into analytics
 * events. The constructor subscribes to the callbacks and then starts the SDK; after that, panel
 * changes drive the banner, while screens ask for native, interstitial and rewarded ads. A show
 * call records the placement or reward type first, because the callbacks that follow read it to
 * name their events. Both full-screen kinds share _showingAd and finish in OnFullScreenClosed.
 */
#include "services/ads/AdManager.h"

#include "engine/motion/Actions.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GEvent.h"
#include "framework/core/OstraLog.h"
#include "framework/core/Utils.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "sdk/ads/AdHandler.h"
#include "services/ads/AdRoasValueHelper.h"

namespace kestrine {
namespace {

using Tarn_ADS::AdHandler;
using Tarn_ADS::AdType;

// How long _showingAd stays true after a full-screen ad has closed.
constexpr float kShowingAdLingerSeconds = 3;

// Either a purchased removal or a running subscription is enough. Rewarded videos never ask this.
bool AdsOff() { return StatusManager::RemoveADS() || StatusManager::OnSubscription(); }
// Inclusive: a player whose highest level equals the limit already counts.
bool ReachedBannerLevel() { return LevelManager::HighestIndex() >= GameConfig::AD_Banner_Show_Level; }

}  // namespace

// Every listener is added before InitSDK, so a callback that fires during the start still finds
// its handler.
AdManager::AdManager() {
  ListenToSdkStart();
  ListenToBanner();
  ListenToInterstitials();
  ListenToRewardedVideos();
  ListenToReports();
  AdHandler::Instance().InitSDK(/*enableAd=*/true, /*idfa=*/true);
}

void AdManager::ListenToSdkStart() {
  AdHandler::Instance().OnSdkInitSuccessCallBack.Add(this, [this] {
    // RewardedVideoLoaded answers false until this is set, whatever the handler says about the
    // video.
    initSdk = true;
    // The SDK start and the remote fetch may come in either order. If the fetch came first, its
    // flag selects the remote thresholds here; if not, the defaults go out now and the fetch
    // handler below replaces them.
    AdRoasValueHelper::setFirebaseConfigNumberValue(firebaseFetchSuccess ? AdRoasValueHelper::RemoteThresholds()
                                                                         : AdRoasValueHelper::kDefaultThresholds);
    AdRoasValueHelper::setAdjustToken(AdRoasValueHelper::Tokens());
  });
  RemoteConfig::Instance().FireRemoteConfigFetchSuccessCallBack.Add(this, [this] {
    firebaseFetchSuccess = true;
    AdRoasValueHelper::setFirebaseConfigNumberValue(AdRoasValueHelper::RemoteThresholds());
  });
  RemoteConfig::Instance().FireBaseInitSuccessCallBack.Add(this, [] {
    AdRoasValueHelper::setFirebaseConfigNumberValue(AdRoasValueHelper::kDefaultThresholds);
    AdRoasValueHelper::setAdjustToken(AdRoasValueHelper::Tokens());
  });
}

// The banner and the native ad.

void AdManager::ListenToBanner() {
  UIManager::Instance().onPanelUpdate.Add(this, [this] { PanelUpdate(); });
  AdHandler::Instance().BannerLoadedSuccessCallBack.Add(this, [this](const std::string&) {
    // PanelUpdate would show the banner over the pause popup, since it hides it only for the
    // preload and shop panels or when there is no panel. A banner that finishes loading during a
    // pause therefore needs this check of its own.
    if (UIManager::Instance().IsOnTop(Routes::PanelPopPause)) {
      HideBanner();
    } else {
      PanelUpdate();
    }
  });
}

void AdManager::PanelUpdate() {
  const UIManager& ui = UIManager::Instance();
  if (!ui.TopPanel() || ui.IsOnTop(Routes::PanelPreload) || ui.IsOnTop(Routes::PanelPopShop)) {
    HideBanner();
  } else {
    ShowBanner();
  }
}

void AdManager::ShowBanner() {
  // The other branch hides rather than just returning, so a banner that is already up goes away at
  // the next update once ads are turned off.
  if (!AdsOff() && ReachedBannerLevel()) {
    AdHandler::Instance().ShowAd(AdType::Banner::Default);
  } else {
    HideBanner();
  }
}

void AdManager::HideBanner() { AdHandler::Instance().HideAd(AdType::Banner::Default); }

void AdManager::ShowNative() {
  // Looser than the banner's rule: the level counts only up to the first launch. At launch 1 below
  // the banner level the ad is hidden; at launch 2 and the same level it is shown, though the
  // banner is still held back.
  if (AdsOff() || (StatusManager::LaunchTime() <= 1 && !ReachedBannerLevel())) {
    HideNative();
  } else {
    AdHandler::Instance().ShowAd(AdType::Native::Default);
  }
}

void AdManager::HideNative() { AdHandler::Instance().HideAd(AdType::Native::Default); }

bool AdManager::IsNativeAdLoaded() const { return AdHandler::Instance().IsAdLoaded(AdType::Native::Default); }

// Interstitials.

void AdManager::ListenToInterstitials() {
  AdHandler& handler = AdHandler::Instance();
  handler.InterstitialLoadedSuccessCallBack.Add(
      this, [](const std::string&) { Analytics::Report(GAnalyticKey::Ad_total_interstitial_ready); });
  handler.InterstitialLoadedFailedCallBack.Add(this, [this](const std::string&, const std::string&) {
    // Allows one repeat per reset. The exchange reads the flag and clears it, and reset=false
    // leaves it cleared, so after LoadInterstitial(true) the first failure reports another request
    // and a second failure reports nothing.
    if (std::exchange(_faileCanloaded, false)) LoadInterstitial(/*reset=*/false);
  });
  handler.InterstitialShownCallBack.Add(this, [this](const std::string&) { OnInterstitialShown(); });
  handler.InterstitialClickedCallBack.Add(this, [this](const std::string&) { OnInterstitialClicked(); });
  handler.InterstitialClosedCallBack.Add(this, [this](const std::string&) {
    LoadInterstitial(/*reset=*/true);
    // Without this, a later ad shown with no type would be reported under this ad's placement.
    _curInterstitialVideoType.clear();
    OnFullScreenClosed();
  });
}

bool AdManager::InterstitialLoaded() const {
  return !AdsOff() && AdHandler::Instance().IsAdLoaded(AdType::Interstitial::Default);
}

void AdManager::ShowInterstitial(std::string_view type) {
  if (AdsOff()) return;
  // A missed chance counts as a failure plus a new request; nothing is queued, so the ad does not
  // appear later by itself.
  if (!InterstitialLoaded()) {
    Analytics::Report(GAnalyticKey::Ad_total_interstitial_failed);
    LoadInterstitial(/*reset=*/true);
    return;
  }
  // Set before ShowAd because OnInterstitialShown and OnInterstitialClicked build their event
  // names from it.
  if (!type.empty()) _curInterstitialVideoType = type;
  AdHandler::Instance().ShowAd(AdType::Interstitial::Default);
}

void AdManager::LoadInterstitial(bool reset) {
  if (AdsOff()) return;
  if (reset) _faileCanloaded = true;
  Analytics::Report(GAnalyticKey::Ad_total_interstitial_request);
}

void AdManager::CheckAdQuest() {
  // With ads off this condition is true as well, but LoadInterstitial then returns before it
  // reports.
  if (!InterstitialLoaded()) LoadInterstitial(/*reset=*/true);
}

void AdManager::OnInterstitialShown() {
  // The placement's own event is its name plus a suffix, so a type "X" gives "X_showing" here and
  // "X_click" on a click. Without a type only the totals are reported.
  if (!_curInterstitialVideoType.empty()) Analytics::Report(_curInterstitialVideoType + "_showing");
  Analytics::Report(GAnalyticKey::Ad_total_interstitial_show);
  _showingAd = true;
  Analytics::Report(GAnalyticKey::Ad_total_interstitial_request_show);
}

void AdManager::OnInterstitialClicked() {
  Analytics::Report(GAnalyticKey::Ad_total_interstitial_click);
  if (!_curInterstitialVideoType.empty()) Analytics::Report(_curInterstitialVideoType + "_click");
  // A second click on the same ad adds to the total only, as the placement is gone by then.
  _curInterstitialVideoType.clear();
}

void AdManager::OnFullScreenClosed() {
  _lastInterstitialShowTime = Utils::Timestamp();
  OstraLog::Log(this, "", "Full-screen ad closed at {0}", _lastInterstitialShowTime);
  // ShowingAd() keeps answering true for 3 more seconds, so code that asks right after the close
  // still sees an ad.
  Delay(this, kShowingAdLingerSeconds, [this] { _showingAd = false; });
}

// Rewarded videos.

void AdManager::ListenToRewardedVideos() {
  AdHandler& handler = AdHandler::Instance();
  handler.RewardedVideoLoadedSuccessCallBack.Add(
      this, [](const std::string&) { EventBus::Global().Send(GEvent::AD_RewardedVideoLoaded); });
  handler.RewardedVideoLoadedFailedCallBack.Add(this, [](const std::string&, const std::string& error) {
    Analytics::Report(GAnalyticKey::Ad_rewarded_one_video_failed, {{"erro", error}});
  });
  handler.RewardedVideoPlaySuccessCallBack.Add(this, [this](const std::string&) {
    Analytics::Report(GAnalyticKey::Ad_rewarded_video_showing);
    ReportFunnelStep(RewardedVideoStatus::Showing);
  });
  handler.RewardedVideoGetRewardCallBack.Add(
      this, [this](const std::string&, const std::string& label, float) { OnRewardEarned(label); });
  handler.RewardedVideoCloseCallBack.Add(this, [this](const std::string&) { OnFullScreenClosed(); });
}

bool AdManager::RewardedVideoLoaded() {
  // AdsOff is deliberately absent from this test: rewarded videos stay available to players who
  // have no other ads.
  return initSdk && AdHandler::Instance().IsAdLoaded(AdType::RewardedVideo::MainRewarded);
}

// When no video is ready, the click and the miss are reported and onReward is not called, so the
// caller must not wait for it.
void AdManager::ShowRewardedVideo(RewardedVideoType type, Callback<bool> onReward) {
  Analytics::Report(GAnalyticKey::Ad_rewarded_video_click);
  if (!RewardedVideoLoaded()) {
    Analytics::Report(GAnalyticKey::Ad_rewarded_video_not_ready);
    return;
  }
  Analytics::Report(GAnalyticKey::Ad_rewarded_video_show);
  // Must precede ReportFunnelStep, which reads it. It is not cleared on close, so the Showing and
  // End steps that arrive by callback are reported under the same type as Show.
  _curRewardVideoType = type;
  ReportFunnelStep(RewardedVideoStatus::Show);
  AdHandler::Instance().ShowAd(AdType::RewardedVideo::MainRewarded, std::move(onReward));
  // Set as soon as the video is requested, whereas an interstitial sets it only in its shown
  // callback.
  _showingAd = true;
}

void AdManager::OnRewardEarned(const std::string& label) {
  Analytics::Report(GAnalyticKey::Ad_rewarded_video_end);
  ReportFunnelStep(RewardedVideoStatus::End);
  // Records the level being played and the player's shuffle and hint counts at the moment the
  // reward is earned.
  Analytics::Report(GAnalyticKey::Reward_video_end_status, {{"level", LevelManager::PlayingIndex()},
                                                            {"shuffle", std::to_string(StatusManager::Shuffle())},
                                                            {"hint", std::to_string(StatusManager::Hint())},
                                                            {"screen", label}});
}

void AdManager::ReportFunnelStep(RewardedVideoStatus step) const {
  Analytics::Report(GAnalyticKey::RewardedLog(_curRewardVideoType, step));
}

}  // namespace kestrine
