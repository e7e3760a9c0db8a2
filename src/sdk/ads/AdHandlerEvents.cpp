/*
 * Turns the SDK's events into unit statuses, signals for the game and follow-up loads. The
 * subscriptions have two owners: those for startup, rewarded videos and forwarded data belong to
 * the handler, while the others belong to unrewardedAds_ and end when ads are switched off. SDK
 * success sets up the units, starts the automatic loads and then tells the game. After that, load
 * results, closes and expiries update the status that AdHandler's load and show methods check, so
 * a status must be set before the load that depends on it runs.
 */
#include <functional>

#include "framework/core/OstraLog.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdHandler.h"
#include "sdk/ads/MopubHelper.h"

namespace kestrine::Tarn_ADS {
namespace {

using enum LoadAdStatus;

constexpr std::string_view kBlankTag = " ";

// An id without a record counts as not automatic, so its close event triggers no load.
bool LoadsAutomatically(const std::string& id) {
  const AdData* data = AdConfig::GetAdDataById(id);
  return data && data->AutoLoad;
}

// Forwards an event unchanged. The target is captured by reference and must outlive the
// subscription; the targets used here are members of the handler itself.
template <class... Args>
void PassOn(const Owner& owner, Signal<Args...>& from, Signal<Args...>& to) {
  from.Replace(owner, [&to](Args... args) { to.Send(args...); });
}

}  // namespace

void AdHandler::ListenToSdk() {
  MopubHelper& helper = MopubHelper::Instance();
  // Binds this as the first argument of the member function, leaving the event's own arguments to
  // follow.
  const auto listen = [this](auto& event, auto handler) { event.Replace(this, std::bind_front(handler, this)); };
  listen(helper.OnSdkInitSuccessEvent, &AdHandler::OnSdkInitSuccessEvent);
  listen(helper.RewardedVideoLoadedSuccessEvent, &AdHandler::RewardedVideoLoadedSuccessEvent);
  listen(helper.RewardedVideoLoadedFailedEvent, &AdHandler::RewardedVideoLoadedFailedEvent);
  listen(helper.RewardedVideoPlaySuccessEvent, &AdHandler::RewardedVideoPlaySuccessEvent);
  listen(helper.RewardedVideoClickedEvent, &AdHandler::RewardedVideoClickedEvent);
  listen(helper.RewardedVideoPlayFailedEvent, &AdHandler::RewardedVideoPlayFailedEvent);
  listen(helper.RewardedVideoExpiredEvent, &AdHandler::RewardedVideoExpiredEvent);
  listen(helper.RewardedVideoGetRewardEvent, &AdHandler::RewardedVideoGetRewardEvent);
  listen(helper.RewardedVideoCloseEvent, &AdHandler::RewardedVideoCloseEvent);
  PassOn(this, helper.OnImpressDataEvent, OnImpressDataCallBack);
  PassOn(this, helper.FIRAnalyticsLogEvent, FIRAnalyticsLogCallBack);
  PassOn(this, helper.AdjustTokenReveneueEvent, AdjustTokenReveneueCallBack);
}

void AdHandler::ListenToUnrewardedAds() {
  MopubHelper& helper = MopubHelper::Instance();
  const auto listen = [this](auto& event, auto handler) {
    // The scope owns the subscription although the handler is still what gets called, so resetting
    // the scope silences these events and leaves the rewarded ones working.
    event.Replace(unrewardedAds_, std::bind_front(handler, this));
  };
  listen(helper.BannerLoadedSuccessEvent, &AdHandler::BannerLoadedSuccessEvent);
  listen(helper.BannerLoadedFailedEvent, &AdHandler::BannerLoadedFailedEvent);
  listen(helper.NativeLoadedSuccessEvent, &AdHandler::NativeLoadedSuccessEvent);
  listen(helper.NativeLoadedFailedEvent, &AdHandler::NativeLoadedFailedEvent);
  listen(helper.InterstitialLoadedSuccessEvent, &AdHandler::InterstitialLoadedSuccessEvent);
  listen(helper.InterstitialLoadedFailedEvent, &AdHandler::InterstitialLoadedFailedEvent);
  listen(helper.InterstitialClosedEvent, &AdHandler::InterstitialClosedEvent);
  listen(helper.InterstitialShownEvent, &AdHandler::InterstitialShownEvent);
  listen(helper.InterstitialExpiredEvent, &AdHandler::InterstitialExpiredEvent);
  PassOn(unrewardedAds_, helper.InterstitialClickedEvent, InterstitialClickedCallBack);
}

void AdHandler::OnSdkInitSuccessEvent(Id adUnitId) {
  OstraLog::Log(this, TAG, "zzz OnSdkInitSuccessEvent adUnitId: {0}", adUnitId);
  // Must precede the signal at the end, or a listener that loads or shows an ad in response would
  // be turned away by ReadyData.
  _isInitSuccess = true;
  // Units are registered before the loop requests them. With ads disabled, the loop gets through
  // for rewarded videos alone.
  InitialAdUnit();
  for (const auto& data : AdConfig::AdUnitConfigArray()) {
    if (data->AutoLoad) LoadAdByData(*data, /*forceLoad=*/true);
  }
  OnSdkInitSuccessCallBack.Send();
}

// The reported height is the only clue to the slot's kind: 250 is a rectangle, while 50 is a
// banner. The comparison is exact, so 249.9 would count as a banner. A rectangle is hidden on
// arrival and waits for ShowMrec.
void AdHandler::BannerLoadedSuccessEvent(Id id, float height) {
  SetStatusBydId(id, SUCCESS);
  OstraLog::Log(this, TAG, "Banner loaded success!!! height is {0}", height);
  if (height == TOLERANCE) {
    MopubHelper::Instance().HideBanner(id);
    MrecLoadedSuccessCallBack.Send(id);
  } else {
    BannerLoadedSuccessCallBack.Send(id);
  }
}

// The same height test as on success picks which of the two signals is sent.
void AdHandler::BannerLoadedFailedEvent(Id id, float height, Message error) {
  SetStatusBydId(id, FAILED);
  (height == TOLERANCE ? MrecLoadedFailedCallBack : BannerLoadedFailedCallBack).Send(id, error);
}

void AdHandler::NativeLoadedSuccessEvent(Id id) {
  SetStatusBydId(id, SUCCESS);
  NativeLoadedSuccessCallBack.Send(id);
}

void AdHandler::NativeLoadedFailedEvent(Id id, Message error) {
  SetStatusBydId(id, FAILED);
  NativeLoadedFailedCallBack.Send(id, error);
}

void AdHandler::InterstitialLoadedSuccessEvent(Id id) {
  SetStatusBydId(id, SUCCESS);
  InterstitialLoadedSuccessCallBack.Send(id);
}

void AdHandler::InterstitialLoadedFailedEvent(Id id, Message error) {
  // The old status must be read before FAILED overwrites it. From SHOWING, a load is scheduled,
  // and 0.2 seconds later it finds FAILED and goes ahead. From LOADING, the unit just becomes
  // FAILED and no timer starts.
  if (GetStatusBydId(id) == SHOWING) LoadInterstitialSoon(id);
  SetStatusBydId(id, FAILED);
  InterstitialLoadedFailedCallBack.Send(id, error);
}

void AdHandler::InterstitialClosedEvent(Id id) {
  // Clears a SHOWING status too, which would block the reload below if no shown event had arrived.
  // A listener that starts a load itself is also fine: the status is then LOADING and the reload
  // is cancelled.
  SetStatusBydId(id, IDLE);
  InterstitialClosedCallBack.Send(id);
  if (LoadsAutomatically(id)) LoadInterstitial(id);
}

void AdHandler::InterstitialShownEvent(Id id) {
  SetStatusBydId(id, SHOWN);
  InterstitialShownCallBack.Send(id);
}

void AdHandler::InterstitialExpiredEvent(Id id) {
  // An expired ad is normally still marked SUCCESS, which would refuse the new load. The reload
  // happens whatever the unit's AutoLoad says.
  SetStatusBydId(id, IDLE);
  LoadInterstitialSoon(id);
}

void AdHandler::RewardedVideoLoadedSuccessEvent(Id id) {
  SetStatusBydId(id, SUCCESS);
  RewardedVideoLoadedSuccessCallBack.Send(id);
  LogStatus(kBlankTag, "RewardedVideoLoadedSuccessEvent", id);
}

void AdHandler::RewardedVideoLoadedFailedEvent(Id id, Message error) {
  if (GetStatusBydId(id) == SHOWING) LoadRewardedVideoSoon(id);
  SetStatusBydId(id, FAILED);
  RewardedVideoLoadedFailedCallBack.Send(id, error);
  LogStatus(kBlankTag, "RewardedVideoLoadedFailedEvent", id);
}

void AdHandler::RewardedVideoPlaySuccessEvent(Id id) {
  SetStatusBydId(id, SHOWN);
  RewardedVideoPlaySuccessCallBack.Send(id);
  LogStatus(kBlankTag, "RewardedVideoPlaySuccessEvent", id);
}

void AdHandler::RewardedVideoClickedEvent(Id id) {
  RewardedVideoClickCallBack.Send(id);
  LogStatus(kBlankTag, "RewardedVideoClickedEvent", id);
}

void AdHandler::RewardedVideoPlayFailedEvent(Id id, Message error) {
  // Only a unit that was asked to show is retried here. The retry runs after the delay, by which
  // time the status is FAILED and permits a load.
  if (GetStatusBydId(id) == SHOWING) LoadRewardedVideoSoon(id);
  RewardedVideoPlayFailedCallBack.Send(id, error);
  SetStatusBydId(id, FAILED);
  LogStatus(TAG, "RewardedVideoPlayFailedEvent", id);
}

void AdHandler::RewardedVideoExpiredEvent(Id id) {
  SetStatusBydId(id, IDLE);
  LoadRewardedVideoSoon(id);
  LogStatus(TAG, "RewardedVideoExpiredEvent", id);
}

void AdHandler::RewardedVideoGetRewardEvent(Id id, Message label, float amount) {
  // Only notes that the reward was earned; the caller of ShowAd hears of it when the video closes.
  _tempRvRewardedGotten = true;
  RewardedVideoGetRewardCallBack.Send(id, label, amount);
  OstraLog::Log(this, kBlankTag, "RewardedVideoGetRewardEvent adunitid: {0}, status: {1}, amount: {2}", id, label,
                amount);
}

// Reports the outcome to the caller of ShowAd: true if a reward event came since the show began,
// otherwise false. The flag is therefore read before it is cleared, and the callback is dropped so
// that it serves one show. The status returns to IDLE before the automatic reload, which needs it.
void AdHandler::RewardedVideoCloseEvent(Id id) {
  _rvRewardedCallBack(_tempRvRewardedGotten);
  SetStatusBydId(id, IDLE);
  RewardedVideoCloseCallBack.Send(id);
  _tempRvRewardedGotten = false;
  _rvRewardedCallBack = {};
  if (LoadsAutomatically(id)) LoadRewardedVideo(id);
  LogStatus(kBlankTag, "RewardedVideoCloseEvent", id);
}

// Reads the status at the time of the call, so handlers that log last report the new status.
void AdHandler::LogStatus(std::string_view tag, std::string_view what, Id id) const {
  OstraLog::Log(this, tag, "{0} adunitid: {1}, status: {2}", what, id, StatusName(id));
}

std::string_view AdHandler::StatusName(Id id) const {
  // The names must follow the order of LoadAdStatus, as the status value is the index: FAILED is 5
  // and picks the sixth name. A new status needs an entry at the same place.
  constexpr std::string_view kNames[] = {"IDLE", "LOADING", "SUCCESS", "SHOWING", "SHOWN", "FAILED"};
  return kNames[size_t(GetStatusBydId(id))];
}

}  // namespace kestrine::Tarn_ADS
