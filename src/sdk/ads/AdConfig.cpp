/*
 * Builds the tables of ad units from the settings once, in the constructor, and answers look-ups
 * by walking through them. AddUnits creates the records of one platform's list, and ListIds then
 * copies their ids into plain lists by kind. The static look-ups search only the Android list; the
 * iOS lists are filled in the same way but serve as plain data. The remote switch and the test
 * units are asked for on each call instead of being stored.
 */
#include "sdk/ads/AdConfig.h"

#include "engine/core/Settings.h"
#include "framework/core/TestManager.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/remote/GFirebaseKey.h"

namespace kestrine::Tarn_ADS {

template <class Record>
Record& AdConfig::Add(AdDataList& list, const AdType& adType, std::string_view idSetting) {
  // Filled in while its exact type is known, then stored as AdData. The list holds pointers, so
  // the returned reference stays valid when the list grows.
  auto record = std::make_unique<Record>();
  // Keeps the address, not a copy, so the type object has to outlive the record.
  record->AdType = &adType;
  record->Id = Settings::String(idSetting);
  return static_cast<Record&>(*list.emplace_back(std::move(record)));
}

void AdConfig::AddUnits(AdDataList& list, std::string_view prefix, int bannerRefreshSecond) {
  // Builds the settings key of a unit: the prefix "ads.ios" and the name "mrec" give
  // "ads.ios.units.mrec".
  const auto unit = [prefix](std::string_view name) { return fmt::format("{}.units.{}", prefix, name); };
  // The banner has to stay first, because the constructor reaches it through front(). The order of
  // all five is also the one that AdUnitConfigArray hands out.
  Add<BannerData>(list, AdType::Banner::Default, unit("banner")).RefreshSecond = bannerRefreshSecond;
  Add<MrecData>(list, AdType::Mrec::Default, unit("mrec"));
  Add<NativeData>(list, AdType::Native::Default, unit("native"));
  Add<InterstitialData>(list, AdType::Interstitial::Default, unit("interstitial"));
  // The backup goes into the same record, so a rewarded unit with a backup is still one entry in
  // the list.
  Add<RewardedVideoData>(list, AdType::RewardedVideo::MainRewarded, unit("rewarded")).BkId =
      Settings::String(unit("rewardedBackup"));
}

// Members are initialised in the order of their declaration, whatever the order here.
// IosIdfaAppAdId copies IosAppAdId and so must stay declared after it.
AdConfig::AdConfig()
    : AndroidFyberAppID(Settings::String("ads.networks.fyberAppId")),
      AndroidSmaatoAppID(Settings::String("ads.networks.smaatoAppId")),
      AndroidVungleAppID(Settings::String("ads.networks.vungleAppId")),
      AndroidAdcolonyAppID(Settings::String("ads.networks.adcolonyAppId")),
      AndroidAdcolonyZoneIds(Settings::List("ads.networks.adcolonyZoneIds")),
      IosAppAdId(Settings::String("ads.ios.appAdId")),
      IosIdfaAppAdId(IosAppAdId),
      iOSBannerIdArray(Settings::List("ads.ios.bannerIdArray")),
      iOSFyberAppID(Settings::String("ads.ios.networks.fyberAppId")),
      IosIdfaFyberAppID(Settings::String("ads.ios.networks.fyberIdfaAppId")),
      iOSSmaatoAppID(Settings::String("ads.ios.networks.smaatoAppId")),
      IosIdfaSmaatoAppID(Settings::String("ads.ios.networks.smaatoIdfaAppId")),
      iOSVungleAppID(Settings::String("ads.ios.networks.vungleAppId")),
      iOSAdcolonyAppID(Settings::String("ads.ios.networks.adcolonyAppId")),
      iOSIronsourceAppID(Settings::String("ads.ios.networks.ironsourceAppId")),
      iOSInmobiAppID(Settings::String("ads.ios.networks.inmobiAppId")),
      iOSPangleAppID(Settings::String("ads.ios.networks.pangleAppId")),
      iOSAdcolonyZoneIds(Settings::List("ads.ios.networks.adcolonyZoneIds")),
      iOSAPSAppID(Settings::String("ads.ios.aps.appId")),
      iOSAPSBannerID(Settings::String("ads.ios.aps.bannerId")),
      iOSAPSMrecID(Settings::String("ads.ios.aps.mrecId")),
      iOSAPSIntersitialID(Settings::String("ads.ios.aps.interstitialId")),
      iOSAPSRewardedID(Settings::String("ads.ios.aps.rewardedId")),
      iosPlistGADAppID(Settings::String("ads.ios.plistGADAppID")),
      iosPlistApplovinKey(Settings::String("ads.ios.plistApplovinKey")),
      AndroidAppAdId(Settings::String("ads.appAdId")),
      AndroidBannerIdArray(Settings::List("ads.bannerIdArray")),
      AndroidAPSAppID(Settings::String("ads.aps.appId")),
      AndroidAPSBannerID(Settings::String("ads.aps.bannerId")),
      AndroidAPSMrecID(Settings::String("ads.aps.mrecId")),
      AndroidAPSIntersitialID(Settings::String("ads.aps.interstitialId")),
      AndroidAPSRewardedID(Settings::String("ads.aps.rewardedId")) {
  AddUnits(AndroidAdDataList, "ads", /*bannerRefreshSecond=*/20);
  // Set apart from AddUnits because only the Android banner has a backup; front() is the record
  // that was added first.
  AndroidAdDataList.front()->BkId = Settings::String("ads.units.bannerBackup");
  // Both iOS lists read the same settings and so hold the same ids; only the banner's refresh time
  // tells them apart.
  AddUnits(IosIdfaAdDataList, "ads.ios", /*bannerRefreshSecond=*/20);
  AddUnits(iOSAdDataList, "ads.ios", /*bannerRefreshSecond=*/15);

  // Has to follow the AddUnits calls, since it copies the ids that the records hold at this
  // moment.
  ListIds(AndroidAdDataList, AndroidNativeIdArray, AndroidInterstitialIdArray, AndroidRewardedVideoIdArray);
  ListIds(iOSAdDataList, iOSNativeIdArray, iOSInterstitialIdArray, iOSRewardedVideoIdArray);
}

void AdConfig::ListIds(const AdDataList& list, std::vector<std::string>& natives,
                       std::vector<std::string>& interstitials, std::vector<std::string>& videos) {
  for (const auto& data : list) {
    if (data->As<NativeData>()) natives.push_back(data->Id);
    if (data->As<InterstitialData>()) interstitials.push_back(data->Id);
    if (!data->As<RewardedVideoData>()) continue;
    videos.push_back(data->Id);
    // A backup comes directly after its main unit, so the ids "a" and "b" give the list "a", "b".
    // Without a backup nothing is added, which keeps an empty id from standing for one.
    if (!data->BkId.empty()) videos.push_back(data->BkId);
  }
}

const AdData* AdConfig::GetAdData(const AdType& adType) {
  for (const auto& data : AdUnitConfigArray()) {
    // Compares addresses, not contents: a caller must pass the very object that the record was
    // made with, as an equal copy finds nothing.
    if (data->AdType == &adType) return data.get();
  }
  return nullptr;
}

const AdData* AdConfig::GetAdDataById(std::string_view adUnitId) {
  for (const auto& data : AdUnitConfigArray()) {
    // Only the main id is compared, not BkId, so the id of a backup unit does not lead to its
    // record. An empty adUnitId matches the first record whose own id is empty.
    if (data->Id == adUnitId) return data.get();
  }
  return nullptr;
}

const AdType* AdConfig::GetAdTypeById(std::string_view adUnitId) {
  // Null passes through for an unknown id, so callers have to check the type before using it.
  const AdData* data = GetAdDataById(adUnitId);
  return data ? data->AdType : nullptr;
}

bool AdConfig::GetAPSEnable() { return RemoteConfig::Instance().GetBoolRemoteConfig(GFirebaseKey::use_amazon_logic); }

std::vector<std::string> AdConfig::InterstitialIdArray() {
  const TestManager& test = TestManager::Instance();
  // The switch is read on every call and the list is returned as a copy, so one fetched earlier
  // does not follow a later change of useTestAdId.
  return test.useTestAdId ? test.interstitialID : Instance().AndroidInterstitialIdArray;
}

}  // namespace kestrine::Tarn_ADS
