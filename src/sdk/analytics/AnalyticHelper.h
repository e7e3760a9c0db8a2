#pragma once

#include "framework/core/EventParams.h"
#include "platform/analytics/AnalyticsBackends.h"

namespace kestrine::Tarn_Analytics {

/// The known details of an attribution, in a fixed order.
using AttributionDic = std::vector<std::pair<std::string, std::string>>;

/// Makes the calls to the attribution service, the social network's app events and the engine's analytics.
class AnalyticHelper : public Singleton<AnalyticHelper> {
 public:
  static AnalyticHelper& Inst() { return Instance(); }

  void InitAdjustSDK(const std::string& adjustId, bool isProduction);
  void AttributionChangedCallback(const Attribution& attribution);
  void SetDeviceToken(const std::string& deviceToken);
  void AdjustLogEvent(const std::string& eventToken, const EventParams& eventDic);
  /// Throws `std::out_of_range` for an impression without "json_representation".
  void AdjustImpressDataLog(const EventParams& impressDataDic);

  void InitFacebookSDK();
  void OnAPause(bool pause);
  /// These three drop what comes before the social network has started.
  void FacebookLogEvent(std::string_view eventName, const EventParams& eventDic);
  void FBLogAchieveLevelEvent(std::string_view level);
  void FBLogUnlockAchievementEvent(std::string_view description);

  void EngineLogEvent(std::string_view eventName, const EventParams& eventDic);

  Signal<const std::string&> AdjustGetGoogleAdIdEvent;
  Signal<const AttributionDic&> AdjustAttributionChangedEvent;

 private:
  void OnAdvertisingId(const std::string& googleAdId);
};

}  // namespace kestrine::Tarn_Analytics
