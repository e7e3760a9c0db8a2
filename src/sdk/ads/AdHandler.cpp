/*
 * Carries out what the game asks of its ads. A request by kind is resolved to a configured record,
 * whose class picks the branch that loads, shows or hides it through MopubHelper. A status kept
 * per unit id guards those steps: a load starts from idle, shown or failed, and the SDK's later
 * events move the status on. Requests by kind have no effect until InitSDK has run and the SDK has
 * reported success. The _enableAd flag gates the loading of banners, rectangles, natives and
 * interstitials, while rewarded videos load regardless of it.
 */
#include "sdk/ads/AdHandler.h"

#include "engine/core/Log.h"
#include "framework/core/OstraLog.h"
#include "sdk/Util.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/MopubHelper.h"

namespace kestrine::Tarn_ADS {
namespace {

using enum LoadAdStatus;

MopubHelper& Helper() { return MopubHelper::Instance(); }

// Both classes go through the helper's banner calls, so they share setup, hiding and destruction.
// They are siblings, so neither test covers the other.
bool IsBannerSlot(const AdData& data) { return data.As<BannerData>() || data.As<MrecData>(); }
// All four components must be zero to mean "no placement"; (0, 0, 0, 50) counts as placed.
bool IsPlaced(glm::vec4 rectangle) { return rectangle != glm::vec4(0); }
// The fraction is dropped when the caller's vec4 converts to the ivec4 parameter: 10.9 becomes 10
// and -0.5 becomes 0.
AdRect Truncated(glm::ivec4 rectangle) { return {rectangle.x, rectangle.y, rectangle.z, rectangle.w}; }

}  // namespace

void AdHandler::InitSDK(bool enableAd, bool idfa) {
  _enableAd = enableAd;
  OstraLog::Log(this, TAG, "InitSDK adunitid: {0}, status: {1}", enableAd, idfa);
  AdConfig::InitIdfa(idfa);
  // Subscribing comes before InitMopubSDK, so the success event that starts all loading finds its
  // handler in place.
  ListenToSdk();
  if (_enableAd) ListenToUnrewardedAds();
  // Stays false until OnSdkInitSuccessEvent, which makes ReadyData answer null in the meantime.
  _isInitSuccess = false;
  if (AdConfig::GetAppId().empty()) {
    // The game plays on without ads: the SDK is never started, so nothing is shown and no ad ever reads as loaded.
    Log::Error("Should config the AppAdId in AdConfig.");
    return;
  }
  Helper().InitMopubSDK(AdConfig::GetAppId());
}

// Registers the units by class and must run before their first load. The order in which rewarded
// ids are appended here is also the order in which FirstLoadedRewardedId tries them.
void AdHandler::InitialAdUnit() {
  std::vector<std::string> banners;
  std::vector<std::string> natives;
  std::vector<std::string> interstitials;
  for (const auto& data : AdConfig::AdUnitConfigArray()) {
    if (IsBannerSlot(*data)) banners.push_back(data->Id);
    if (data->As<NativeData>()) natives.push_back(data->Id);
    if (data->As<InterstitialData>()) interstitials.push_back(data->Id);
    if (data->As<RewardedVideoData>()) _rewardedVideoCacheIdList.push_back(data->Id);
  }
  if (!banners.empty()) Helper().InitBanner(banners);
  if (!natives.empty()) Helper().InitNative(natives);
  if (!interstitials.empty()) Helper().InitInterstitial(interstitials);
  Helper().InitRewardedVideo(_rewardedVideoCacheIdList);
}

// The gate behind the calls by kind: one null covers both an SDK that is not ready and a kind
// without a unit.
const AdData* AdHandler::ReadyData(const AdType& adType) const {
  return _isInitSuccess ? AdConfig::GetAdData(adType) : nullptr;
}

LoadAdStatus AdHandler::GetStatus(const AdType& adType) const {
  const AdData* data = AdConfig::GetAdData(adType);
  return data ? GetStatusBydId(data->Id) : IDLE;
}

LoadAdStatus AdHandler::GetStatusBydId(Id id) const {
  const auto found = _loadKeyValues.find(id);
  return id.empty() || found == _loadKeyValues.end() ? IDLE : found->second;
}

// LOADING, SUCCESS and SHOWING refuse a new load, which prevents duplicate requests and keeps a
// loaded or starting ad from being replaced. SHOWN allows one, so the next ad can be fetched while
// a full-screen one is up.
bool AdHandler::IsNeedToLoadAd(Id id) const {
  const LoadAdStatus status = GetStatusBydId(id);
  return status == IDLE || status == SHOWN || status == FAILED;
}

// Loading.

void AdHandler::LoadAd(const AdType& adType) {
  if (const AdData* data = ReadyData(adType)) LoadAdByData(*data);
}

// The class tests are exclusive, and a record of none of these classes is ignored. Only
// interstitials make use of forceLoad. The rectangle's height of 250 matters later: the banner
// events compare the reported height with it to tell the two slots apart.
void AdHandler::LoadAdByData(const AdData& data, bool forceLoad) {
  Id id = data.Id;
  if (const auto* banner = data.As<BannerData>()) {
    if (BeginLoad(id)) Helper().RequestBanner(id, data.BkId, banner->BannerPosition, BannerSize::Width320Height50);
  } else if (const auto* mrec = data.As<MrecData>()) {
    if (BeginLoad(id)) Helper().RequestBanner(id, {}, mrec->MrecPosition, BannerSize::Width300Height250);
  } else if (const auto* native = data.As<NativeData>()) {
    if (BeginLoad(id)) Helper().RequestNative(id, native->NativePosition);
  } else if (data.As<InterstitialData>()) {
    LoadInterstitial(id, forceLoad);
  } else if (data.As<RewardedVideoData>()) {
    LoadRewardedVideo(id, data.BkId);
  }
}

// Claims the unit for a load: true means the status is now LOADING and the caller must send the
// request. A second call before the SDK answers gets false.
bool AdHandler::BeginLoad(Id id) {
  if (!_enableAd || !IsNeedToLoadAd(id)) return false;
  SetStatusBydId(id, LOADING);
  return true;
}

// Here forceLoad is merely handed to the helper; it does not get past the status check.
void AdHandler::LoadInterstitial(Id id, bool forceLoad) {
  if (!_enableAd) return;
  if (!IsNeedToLoadAd(id)) {
    OstraLog::Log(this, "", "Cancel LoadInterstitial LoadAdStatus: {0}", StatusName(id));
    return;
  }
  Helper().LoadInterstitial(id, {}, forceLoad);
  SetStatusBydId(id, LOADING);
}

// Has no _enableAd check, because rewarded videos go on being served after the other ads are
// switched off.
void AdHandler::LoadRewardedVideo(Id id, Id bkAdUnitId) {
  OstraLog::Log(this, TAG, "LoadRewardedVideo adunitid: {0}, status: {1}, bkAdUnitId: {2} , IsNeedToLoadAd: {3}", id,
                StatusName(id), bkAdUnitId, IsNeedToLoadAd(id));
  if (!IsNeedToLoadAd(id)) {
    LogStatus(TAG, "cancel LoadRewardedVideo 1111", id);
    return;
  }
  Helper().LoadRewardedVideo(id, bkAdUnitId);
  SetStatusBydId(id, LOADING);
}

// The status is checked when the delay of 0.2 seconds ends, not now, so a unit that began loading
// meanwhile is not requested twice.
void AdHandler::LoadSoon(const AdData& data) {
  Util::Delay(this, FailedToRetryTimeShort,
              [this, &data] { LoadAdByData(data); });  // the records last for the whole run
}

// The id is captured by copy, so the delayed call does not depend on the caller's string.
void AdHandler::LoadInterstitialSoon(Id id) {
  Util::Delay(this, FailedToRetryTimeShort, [this, id] { LoadInterstitial(id); });
}

void AdHandler::LoadRewardedVideoSoon(Id id) {
  Util::Delay(this, FailedToRetryTimeShort, [this, id] { LoadRewardedVideo(id); });
}

// Banner slots are judged by their own status, so a rectangle that is SHOWING reads as not loaded.
// A rewarded kind answers for the whole rewarded list: if its own unit is empty but another is
// loaded, the answer is true, and ShowRewardedVideo would play that other unit.
bool AdHandler::IsAdLoaded(const AdType& adType) const {
  const AdData* data = ReadyData(adType);
  if (!data) return false;
  if (IsBannerSlot(*data)) return GetStatusBydId(data->Id) == SUCCESS;
  if (data->As<NativeData>()) return Helper().IsNativeAdLoaded(data->Id);
  if (data->As<InterstitialData>()) return Helper().InterstitialLoaded(data->Id);
  return data->As<RewardedVideoData>() && FirstLoadedRewardedId();
}

const std::string* AdHandler::FirstLoadedRewardedId() const {
  for (Id id : _rewardedVideoCacheIdList) {
    if (Helper().RewardedVideoLoaded(id)) return &id;
  }
  return nullptr;
}

// Showing and hiding.

void AdHandler::ShowAd(const AdType& adType, Callback<bool> rvRewardedCallBack) {
  ShowAd(ExPosAdType(adType), std::move(rvRewardedCallBack));
}

// Joins the configured record with the caller's rectangle, which ShowAdByData uses for rectangles
// and natives alone.
void AdHandler::ShowAd(const ExPosAdType& placed, Callback<bool> rvRewardedCallBack) {
  const AdData* data = ReadyData(placed.GetAdType());
  if (!data) return;
  ExPosAdData shown(*data);
  shown.setVector4(placed.GetVector4());
  ShowAdByData(shown, std::move(rvRewardedCallBack));
}

void AdHandler::ShowAdByData(const ExPosAdData& shown, Callback<bool> rvRewardedCallBack) {
  const AdData& data = shown.getAdData();
  if (data.As<BannerData>()) {
    Helper().ShowBanner(data.Id);
  } else if (data.As<MrecData>()) {
    ShowMrec(data.Id, shown.getVector4());
  } else if (data.As<NativeData>()) {
    ShowNative(data.Id, shown.getVector4());
  } else if (data.As<InterstitialData>()) {
    ShowInterstitial(data.Id);
  } else if (data.As<RewardedVideoData>()) {
    ShowRewardedVideo(std::move(rvRewardedCallBack));
  }
}

// Needs SUCCESS exactly, so a second call while the ad is SHOWING is refused. The position is set
// before the ad appears, and an all-zero rectangle leaves the configured one.
void AdHandler::ShowMrec(Id id, glm::vec4 rectangle) {
  if (GetStatusBydId(id) != SUCCESS) {
    OstraLog::Log(this, TAG, "Cannot show mrec ad when the ad is not loaded.");
    return;
  }
  SetStatusBydId(id, SHOWING);
  if (IsPlaced(rectangle)) Helper().SetBannerPosition(id, Truncated(rectangle));
  Helper().ShowBanner(id);
}

void AdHandler::ShowNative(Id id, glm::vec4 rectangle) {
  if (!Helper().IsNativeAdLoaded(id)) return;
  SetStatusBydId(id, SHOWING);
  if (IsPlaced(rectangle)) Helper().SetNativePosition(id, Truncated(rectangle));
  Helper().ShowNative(id);
}

void AdHandler::ShowInterstitial(Id id) {
  if (!Helper().InterstitialLoaded(id)) return;
  SetStatusBydId(id, SHOWING);
  Helper().ShowInterstitial(id);
}

void AdHandler::ShowRewardedVideo(Callback<bool> rvRewardedCallBack) {
  // The earned flag is cleared and the callback stored before the SDK is asked to play, since the
  // reward and close events rely on both.
  _tempRvRewardedGotten = false;
  _rvRewardedCallBack = std::move(rvRewardedCallBack);
  if (const std::string* id = FirstLoadedRewardedId()) {
    SetStatusBydId(*id, SHOWING);
    Helper().ShowRewardedVideo(*id);
  }
}

void AdHandler::HideAd(const AdType& adType) {
  if (const AdData* data = ReadyData(adType)) HideAdByData(*data);
}

// A banner is only hidden and keeps its status, so it can be shown again without a load. A native
// is discarded and requested anew at once. Interstitials and rewarded videos match no branch.
void AdHandler::HideAdByData(const AdData& data) {
  if (data.As<BannerData>()) {
    Helper().HideBanner(data.Id);
  } else if (const auto* mrec = data.As<MrecData>()) {
    HideMrec(*mrec);
  } else if (data.As<NativeData>()) {
    if (Helper().IsNativeAdLoaded(data.Id)) DiscardNative(data.Id);
    LoadAdByData(data);
  }
}

void AdHandler::HideMrec(const MrecData& mrec) {
  if (GetStatusBydId(mrec.Id) == SHOWING) {
    Helper().HideBanner(mrec.Id);
    Helper().DestroyBanner(mrec.Id);
    SetStatusBydId(mrec.Id, IDLE);
  } else {
    OstraLog::Log(this, TAG, "Cannot hide mrec ad when the ad is not shown.");
  }
  // Runs in both cases. If the rectangle was loaded but not shown, its status is still SUCCESS and
  // BeginLoad turns the delayed load away.
  LoadSoon(mrec);
}

// The return to IDLE is what lets the next load through; SUCCESS or SHOWING would block it.
void AdHandler::DiscardNative(Id id) {
  Helper().HideNative(id);
  Helper().DestroyNative(id);
  SetStatusBydId(id, IDLE);
}

// Changes that concern every unit.

void AdHandler::UpdateIdfaStatus(bool idfaEnable) {
  // An unchanged permission must not hide banners or touch any unit.
  if (idfaEnable == AdConfig::GetIdfaStatus()) return;
  for (const auto& data : AdConfig::AdUnitConfigArray()) {
    if (_enableAd && IsBannerSlot(*data) && Helper().IsAdUnitInitialed(data->Id)) Helper().HideBanner(data->Id);
  }
  AdConfig::InitIdfa(idfaEnable);
  // Runs after the new permission is stored. Units the helper already knows are left alone; the
  // rest are set up and loaded.
  for (const auto& data : AdConfig::AdUnitConfigArray()) {
    if (!Helper().IsAdUnitInitialed(data->Id)) RecreateAdUnit(*data);
  }
}

void AdHandler::RecreateAdUnit(const AdData& data) {
  if (data.As<RewardedVideoData>()) Helper().InitRewardedVideo({data.Id});
  if (_enableAd) {
    if (IsBannerSlot(data)) Helper().InitBanner({data.Id});
    if (data.As<NativeData>()) Helper().InitNative({data.Id});
    if (data.As<InterstitialData>()) Helper().InitInterstitial({data.Id});
  }
  LoadAdByData(data, /*forceLoad=*/true);
}

// Kinds are compared by pointer, so the caller must pass the same AdType object the records hold.
void AdHandler::TriggerAd(const AdType* adType) {
  for (const auto& data : AdConfig::AdUnitConfigArray()) {
    if (!adType || data->AdType == adType) ReloadAd(*data);
  }
}

void AdHandler::ReloadAd(const AdData& data) {
  if (data.As<RewardedVideoData>()) {
    // Covers all rewarded units, whichever one was named. With two failed units and a null kind,
    // each gets two delayed loads; the second finds LOADING and is cancelled.
    for (Id id : _rewardedVideoCacheIdList) {
      if (GetStatusBydId(id) == FAILED) LoadRewardedVideoSoon(id);
    }
  } else if (GetStatusBydId(data.Id) == FAILED) {
    if (IsBannerSlot(data)) Helper().DestroyBanner(data.Id);
    if (data.As<NativeData>()) DiscardNative(data.Id);
    LoadSoon(data);
  }
}

void AdHandler::updateRemoveAdStatus() {
  if (!_enableAd) return;
  // Ending the subscriptions first keeps events caused by the hiding below from reaching the
  // handlers.
  unrewardedAds_.Reset();
  for (const auto& data : AdConfig::AdUnitConfigArray()) {
    HideAdByData(*data);
    if (data->As<BannerData>()) Helper().DestroyBanner(data->Id);
  }
  // HideMrec has just scheduled a reload; when it fires, BeginLoad sees this flag and requests
  // nothing.
  _enableAd = false;
}

void AdHandler::InitApsLogic() {
  const bool enable = AdConfig::GetAPSEnable();
  // Stores the new switch and compares it with the old one. From false, a first true informs the
  // units and a second true returns here.
  if (std::exchange(_enableAps, enable) == enable) return;
  for (const auto& data : AdConfig::AdUnitConfigArray()) {
    if (IsBannerSlot(*data)) Helper().SetBannerApsEnable(data->Id, enable);
    if (data->As<InterstitialData>()) Helper().SetInterstitialApsEnable(data->Id, enable);
    if (data->As<RewardedVideoData>()) Helper().SetRewardApsEnable(data->Id, enable);
  }
}

void AdHandler::SetBannerAutoRefresh(Id id, bool refresh) { Helper().SetAutoRefresh(id, refresh); }

const AdType* AdHandler::GetAdTypeById(Id id) const { return AdConfig::GetAdTypeById(id); }

bool AdHandler::NativeLoaded(Id id) const { return Helper().IsNativeAdLoaded(id); }
bool AdHandler::InterstitialLoaded(Id id) const { return Helper().InterstitialLoaded(id); }
bool AdHandler::RewardedVideoLoaded(Id id) const { return Helper().RewardedVideoLoaded(id); }

// The retry of a failed load after a minute. Nothing arms it, so a plain load failure waits for the next event of
// its unit.

Action AdHandler::CreateReloadAction(const AdData& data) {
  OstraLog::Log(this, TAG, "CreateReloadAction:{0}", data.Id);
  return Util::Delay(this, AutoFailedToRetryTime, [this, &data] { ReloadAd(data); });
}

// The action is stopped before its entry, which holds the handle, is erased. An unknown id is
// ignored.
void AdHandler::CancelReloadTask(Id id) {
  const auto found = _autoReloadDict.find(id);
  if (found == _autoReloadDict.end()) return;
  found->second.getCurrentSource().Stop();
  _autoReloadDict.erase(found);
}

void AdHandler::CancelAllReloadTask() {
  for (auto& [id, reload] : _autoReloadDict) reload.getCurrentSource().Stop();
  _autoReloadDict.clear();
}

}  // namespace kestrine::Tarn_ADS
