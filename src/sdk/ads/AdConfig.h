#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "sdk/ads/AdData.h"

namespace kestrine::Tarn_ADS {

/// The deployment's ad units, from the settings under "ads".
class AdConfig : public Singleton<AdConfig> {
 public:
  using AdDataList = std::vector<std::unique_ptr<AdData>>;

  AdConfig();

  /// The ad unit id with which the SDK is started.
  static const std::string& GetAppId() { return Instance().AndroidAppAdId; }
  /// In the order in which the units are registered and loaded.
  static const AdDataList& AdUnitConfigArray() { return Instance().AndroidAdDataList; }

  /// Each look-up answers for the first record that matches, or null.
  static const AdData* GetAdData(const AdType& adType);
  static const AdData* GetAdDataById(std::string_view adUnitId);
  static const AdType* GetAdTypeById(std::string_view adUnitId);

  /// Whether the player allows tracking.
  static bool GetIdfaStatus() { return Instance()._idfa; }
  static void InitIdfa(bool idfa) { Instance()._idfa = idfa; }

  /// The remote switch for header bidding, and its slots.
  static bool GetAPSEnable();
  static bool aps() { return GetAPSEnable(); }
  static const std::string& GetApsAppId() { return Instance().AndroidAPSAppID; }
  static const std::string& GetApsBannerId() { return Instance().AndroidAPSBannerID; }
  static const std::string& GetApsMrecId() { return Instance().AndroidAPSMrecID; }
  static const std::string& GetApsInterstitialId() { return Instance().AndroidAPSIntersitialID; }
  static const std::string& GetApsRewaredId() { return Instance().AndroidAPSRewardedID; }

  /// The units of each kind as plain lists. The banner's is a unit of its own, not the record's.
  static const std::vector<std::string>& BannerIdArray() { return Instance().AndroidBannerIdArray; }
  static const std::vector<std::string>& MrecIdArray() { return Instance().AndroidMrecIdArray; }
  static const std::vector<std::string>& NativeIdArray() { return Instance().AndroidNativeIdArray; }
  /// The main unit and its backup.
  static const std::vector<std::string>& RewardedVideoIdArray() { return Instance().AndroidRewardedVideoIdArray; }
  /// The test units while `TestManager::useTestAdId` is set.
  static std::vector<std::string> InterstitialIdArray();

  // The application ids of the networks that the mediation may call on.
  std::string AndroidFyberAppID;
  std::string AndroidSmaatoAppID;
  std::string AndroidVungleAppID;
  std::string AndroidAdcolonyAppID;
  std::vector<std::string> AndroidAdcolonyZoneIds;

  /// The same configuration for the other mobile platform, which this build never starts. Its records have the
  /// Android list's shape with no backup banner; the tracking-allowed set refreshes its banner every 20 s, the other
  /// every 15 s.
  std::string IosAppAdId;
  std::string IosIdfaAppAdId;
  AdDataList iOSAdDataList;
  AdDataList IosIdfaAdDataList;
  std::vector<std::string> iOSBannerIdArray;
  std::vector<std::string> iOSMrecIdArray;
  std::vector<std::string> iOSNativeIdArray;
  std::vector<std::string> iOSInterstitialIdArray;
  std::vector<std::string> iOSRewardedVideoIdArray;
  std::string iOSFyberAppID;
  std::string IosIdfaFyberAppID;
  std::string iOSSmaatoAppID;
  std::string IosIdfaSmaatoAppID;
  std::string iOSVungleAppID;
  std::string iOSAdcolonyAppID;
  std::string iOSIronsourceAppID;
  std::string iOSInmobiAppID;
  std::string iOSPangleAppID;
  std::vector<std::string> iOSAdcolonyZoneIds;
  std::string iOSAPSAppID;
  std::string iOSAPSBannerID;
  std::string iOSAPSMrecID;
  std::string iOSAPSIntersitialID;
  std::string iOSAPSRewardedID;
  std::string iosPlistGADAppID;
  /// A secret of the deployment: never logged.
  std::string iosPlistApplovinKey;
  static constexpr std::string_view IDFArackingUsageDescription =
      "Turning off personalized ads limits usability to deliver relevant ads to you.It may not reduce the number of "
      "ads you receive.";

 private:
  template <class Record>
  static Record& Add(AdDataList& list, const AdType& adType, std::string_view idSetting);
  static void AddUnits(AdDataList& list, std::string_view prefix, int bannerRefreshSecond);
  static void ListIds(const AdDataList& list, std::vector<std::string>& natives,
                      std::vector<std::string>& interstitials, std::vector<std::string>& videos);

  std::string AndroidAppAdId;
  AdDataList AndroidAdDataList;
  std::vector<std::string> AndroidBannerIdArray;
  std::vector<std::string> AndroidMrecIdArray;
  std::vector<std::string> AndroidNativeIdArray;
  std::vector<std::string> AndroidInterstitialIdArray;
  std::vector<std::string> AndroidRewardedVideoIdArray;
  std::string AndroidAPSAppID;
  std::string AndroidAPSBannerID;
  std::string AndroidAPSMrecID;
  std::string AndroidAPSIntersitialID;
  std::string AndroidAPSRewardedID;
  bool _idfa = true;
};

}  // namespace kestrine::Tarn_ADS
