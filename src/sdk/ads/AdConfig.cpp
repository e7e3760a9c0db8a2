#include "sdk/ads/AdConfig.h"

#include "engine/core/Settings.h"
#include "framework/core/TestManager.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/remote/GFirebaseKey.h"

namespace kestrine::Tarn_ADS {

template <class Record>
Record& AdConfig::Add(const AdType& adType, std::string_view idSetting) {
  auto record = std::make_unique<Record>();
  record->AdType = &adType;
  record->Id = Settings::String(idSetting);
  return static_cast<Record&>(*AndroidAdDataList.emplace_back(std::move(record)));
}

AdConfig::AdConfig() : AndroidAppAdId(Settings::String("ads.appAdId")) {
  Add<BannerData>(AdType::Banner::Default, "ads.units.banner").BkId = Settings::String("ads.units.bannerBackup");
  Add<MrecData>(AdType::Mrec::Default, "ads.units.mrec");
  Add<NativeData>(AdType::Native::Default, "ads.units.native");
  Add<InterstitialData>(AdType::Interstitial::Default, "ads.units.interstitial");
  Add<RewardedVideoData>(AdType::RewardedVideo::MainRewarded, "ads.units.rewarded").BkId =
      Settings::String("ads.units.rewardedBackup");
}

const AdData* AdConfig::GetAdData(const AdType& adType) {
  for (const auto& data : AdUnitConfigArray()) {
    if (data->AdType == &adType) return data.get();
  }
  return nullptr;
}

const AdData* AdConfig::GetAdDataById(std::string_view adUnitId) {
  for (const auto& data : AdUnitConfigArray()) {
    if (data->Id == adUnitId) return data.get();
  }
  return nullptr;
}

const AdType* AdConfig::GetAdTypeById(std::string_view adUnitId) {
  const AdData* data = GetAdDataById(adUnitId);
  return data ? data->AdType : nullptr;
}

bool AdConfig::GetAPSEnable() { return RemoteConfig::Instance().GetBoolRemoteConfig(GFirebaseKey::use_amazon_logic); }

std::vector<std::string> AdConfig::InterstitialIdArray() {
  const TestManager& test = TestManager::Instance();
  return test.useTestAdId ? test.interstitialID : std::vector{GetAdData(AdType::Interstitial::Default)->Id};
}

}  // namespace kestrine::Tarn_ADS
