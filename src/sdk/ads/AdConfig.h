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

  /// The remote switch for header bidding.
  static bool GetAPSEnable();
  /// The test units while `TestManager::useTestAdId` is set.
  static std::vector<std::string> InterstitialIdArray();

 private:
  template <class Record>
  Record& Add(const AdType& adType, std::string_view idSetting);

  std::string AndroidAppAdId;
  AdDataList AndroidAdDataList;
  bool _idfa = true;
};

}  // namespace kestrine::Tarn_ADS
