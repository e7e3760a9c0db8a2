#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/motion/Actions.h"
#include "framework/core/EventParams.h"
#include "sdk/ads/AdData.h"
#include "sdk/ads/ExPosAdType.h"

namespace kestrine::Tarn_ADS {

enum class LoadAdStatus {
  IDLE,     ///< nothing is loaded or requested
  LOADING,  ///< the SDK has yet to answer
  SUCCESS,  ///< loaded
  SHOWING,  ///< the SDK was asked to show it
  SHOWN,    ///< a full-screen ad is on screen
  FAILED,   ///< it did not load, or did not play
};

/// A pending retry of one unit's load: how many were made, since when, and the handle that stops it.
class ReloadAdData {
 public:
  ReloadAdData(int currentCount, std::int64_t runTimeStamp, Action source)
      : _currentCount(currentCount), _runTimeStamp(runTimeStamp), _source(std::move(source)) {}

  int getCurrentCount() const { return _currentCount; }
  std::int64_t getTimeStamp() const { return _runTimeStamp; }
  Action& getCurrentSource() { return _source; }

 private:
  int _currentCount;
  std::int64_t _runTimeStamp;
  Action _source;
};

/// Keeps the load state of every ad unit: loads and reloads them, shows and hides them by kind, and tells the game.
class AdHandler : public Singleton<AdHandler> {
 public:
  using Id = AdMediation::Id;
  using Message = AdMediation::Message;

  /// Without `enableAd` only rewarded videos are served. Without an app ad id it logs an error and starts nothing.
  void InitSDK(bool enableAd, bool idfa);
  bool Initialized() const { return _isInitSuccess; }

  // These do nothing, or answer false, until the SDK is ready and for a kind that has no unit.
  void LoadAd(const AdType& adType);
  /// A rewarded video calls back once, when it closes, with whether the reward was earned.
  void ShowAd(const AdType& adType, Callback<bool> rvRewardedCallBack = {});
  void ShowAd(const ExPosAdType& placed, Callback<bool> rvRewardedCallBack = {});
  void HideAd(const AdType& adType);
  bool IsAdLoaded(const AdType& adType) const;

  /// The tracking permission has changed.
  void UpdateIdfaStatus(bool idfaEnable);
  /// Loads the kind's unit again if it has failed; with null, every unit that has.
  void TriggerAd(const AdType* adType);
  /// Switches off everything but rewarded videos.
  void updateRemoveAdStatus();
  /// Brings header bidding in line with its remote switch.
  void InitApsLogic();
  void SetBannerAutoRefresh(Id id, bool refresh);
  const AdType* GetAdTypeById(Id id) const;

  /// Loads the unit again a minute from now, if it has failed by then.
  Action CreateReloadAction(const AdData& data);
  void CancelReloadTask(Id id);
  void CancelAllReloadTask();
  /// A failure is not retried on a timer: the unit loads again at its next close, expiry or failed show.
  void ReloadAfterLoadingFailed(const AdData& /*data*/) {}

  LoadAdStatus GetStatus(const AdType& adType) const;
  /// An empty id always reads `IDLE`.
  LoadAdStatus GetStatusBydId(Id id) const;
  void SetStatusBydId(Id id, LoadAdStatus status) { _loadKeyValues[id] = status; }
  bool IsNeedToLoadAd(Id id) const;

  bool IsIdleStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::IDLE; }
  bool IsLoadingStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::LOADING; }
  bool IsSuccessStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::SUCCESS; }
  bool IsShowingStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::SHOWING; }
  bool IsShownStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::SHOWN; }
  bool IsFailedStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::FAILED; }
  void SetIdleStatus(Id id) { SetStatusBydId(id, LoadAdStatus::IDLE); }
  void SetLoadingStatus(Id id) { SetStatusBydId(id, LoadAdStatus::LOADING); }
  void SetSuccessStatus(Id id) { SetStatusBydId(id, LoadAdStatus::SUCCESS); }
  void SetShowingStatus(Id id) { SetStatusBydId(id, LoadAdStatus::SHOWING); }
  void SetShownStatus(Id id) { SetStatusBydId(id, LoadAdStatus::SHOWN); }
  void SetFailedStatus(Id id) { SetStatusBydId(id, LoadAdStatus::FAILED); }
  /// Banner slots answer from their state, the other kinds ask the SDK.
  bool BannerLoaded(Id id) const { return IsSuccessStatus(id); }
  bool MrecLoaded(Id id) const { return IsSuccessStatus(id); }
  bool NativeLoaded(Id id) const;
  bool InterstitialLoaded(Id id) const;
  bool RewardedVideoLoaded(Id id) const;

  Signal<> OnSdkInitSuccessCallBack;
  Signal<const EventParams&> OnImpressDataCallBack;
  Signal<Id> BannerLoadedSuccessCallBack;
  Signal<Id, Message> BannerLoadedFailedCallBack;
  Signal<Id> MrecLoadedSuccessCallBack;
  Signal<Id, Message> MrecLoadedFailedCallBack;
  Signal<Id> NativeLoadedSuccessCallBack;
  Signal<Id, Message> NativeLoadedFailedCallBack;
  Signal<Id> InterstitialLoadedSuccessCallBack;
  Signal<Id, Message> InterstitialLoadedFailedCallBack;
  Signal<Id> InterstitialClosedCallBack;
  Signal<Id> InterstitialShownCallBack;
  Signal<Id> InterstitialClickedCallBack;
  Signal<Id> RewardedVideoLoadedSuccessCallBack;
  Signal<Id, Message> RewardedVideoLoadedFailedCallBack;
  Signal<Id> RewardedVideoPlaySuccessCallBack;
  Signal<Id> RewardedVideoClickCallBack;
  Signal<Id, Message> RewardedVideoPlayFailedCallBack;
  Signal<Id, Message /*label*/, float /*amount*/> RewardedVideoGetRewardCallBack;
  Signal<Id> RewardedVideoCloseCallBack;
  /// An event's name, and its parameters as JSON text.
  Signal<Message, Message> FIRAnalyticsLogCallBack;
  Signal<Message, Message> AdjustTokenReveneueCallBack;

 private:
  static constexpr std::string_view TAG = "AdHandler";
  static constexpr float FailedToRetryTimeShort = 0.2f;
  static constexpr float AutoFailedToRetryTime = 60;
  static constexpr int AutoFailedToRetryCountLimited = 10;
  /// A banner slot of exactly this height is a medium rectangle.
  static constexpr float TOLERANCE = 250;

  // AdHandler.cpp: what the game asks for.
  const AdData* ReadyData(const AdType& adType) const;
  void ShowAdByData(const ExPosAdData& shown, Callback<bool> rvRewardedCallBack);
  void InitialAdUnit();
  void RecreateAdUnit(const AdData& data);
  void LoadAdByData(const AdData& data, bool forceLoad = false);
  void LoadSoon(const AdData& data);
  bool BeginLoad(Id id);
  void LoadInterstitial(Id id, bool forceLoad = false);
  void LoadRewardedVideo(Id id, Id bkAdUnitId = {});
  void LoadInterstitialSoon(Id id);
  void LoadRewardedVideoSoon(Id id);
  void ShowMrec(Id id, glm::vec4 rectangle);
  void ShowNative(Id id, glm::vec4 rectangle);
  void ShowInterstitial(Id id);
  void ShowRewardedVideo(Callback<bool> rvRewardedCallBack);
  const std::string* FirstLoadedRewardedId() const;
  void HideAdByData(const AdData& data);
  void HideMrec(const MrecData& mrec);
  void DiscardNative(Id id);
  void ReloadAd(const AdData& data);

  // AdHandlerEvents.cpp: what the SDK reports.
  void ListenToSdk();
  void ListenToUnrewardedAds();
  void OnSdkInitSuccessEvent(Id adUnitId);
  void BannerLoadedSuccessEvent(Id id, float height);
  void BannerLoadedFailedEvent(Id id, float height, Message error);
  void NativeLoadedSuccessEvent(Id id);
  void NativeLoadedFailedEvent(Id id, Message error);
  void InterstitialLoadedSuccessEvent(Id id);
  void InterstitialLoadedFailedEvent(Id id, Message error);
  void InterstitialClosedEvent(Id id);
  void InterstitialShownEvent(Id id);
  void InterstitialExpiredEvent(Id id);
  void RewardedVideoLoadedSuccessEvent(Id id);
  void RewardedVideoLoadedFailedEvent(Id id, Message error);
  void RewardedVideoPlaySuccessEvent(Id id);
  void RewardedVideoClickedEvent(Id id);
  void RewardedVideoPlayFailedEvent(Id id, Message error);
  void RewardedVideoExpiredEvent(Id id);
  void RewardedVideoGetRewardEvent(Id id, Message label, float amount);
  void RewardedVideoCloseEvent(Id id);
  void LogStatus(std::string_view tag, std::string_view what, Id id) const;
  std::string_view StatusName(Id id) const;

  bool _isInitSuccess = false;
  bool _enableAd = true;
  bool _enableAps = false;
  std::vector<std::string> _rewardedVideoCacheIdList;
  Callback<bool> _rvRewardedCallBack;
  bool _tempRvRewardedGotten = false;
  std::map<std::string, LoadAdStatus> _loadKeyValues;
  std::map<std::string, ReloadAdData, std::less<>> _autoReloadDict;
  /// Owns the subscriptions that end when ads are switched off.
  Scope unrewardedAds_{this};
};

}  // namespace kestrine::Tarn_ADS
