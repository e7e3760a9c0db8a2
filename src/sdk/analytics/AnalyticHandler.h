/*
 * Gives the game one entry to analytics: calls pass straight through to `AnalyticHelper`, and two
 * of the helper's signals are raised again as the handler's own. Those two are connected in
 * `InitAdjustSDK`, so starting the attribution service through the helper alone leaves this
 * handler's callbacks silent.
 */
#pragma once

#include "sdk/analytics/AnalyticHelper.h"

namespace kestrine::Tarn_Analytics {

/// What the game calls of the analytics layer. `AnalyticHelper` does the work.
class AnalyticHandler : public Singleton<AnalyticHandler> {
 public:
  static AnalyticHandler& Inst() { return Instance(); }

  void InitAdjustSDK(const std::string& adjustId, bool isProduction) {
    // Both signals are connected before the start below, so an id or attribution reported while
    // the service starts already reaches the callbacks.
    helper_.AdjustGetGoogleAdIdEvent.Replace(this, [this](const auto& id) { AdjustGetGoogleAdIdCallback.Send(id); });
    helper_.AdjustAttributionChangedEvent.Replace(
        this, [this](const auto& attributionDic) { AdjustAttributionChangedCallback.Send(attributionDic); });
    helper_.InitAdjustSDK(adjustId, isProduction);
  }
  void SetDeviceToken(const std::string& deviceToken) { helper_.SetDeviceToken(deviceToken); }
  void AdjustLogEvent(const std::string& token, const EventParams& dic) { helper_.AdjustLogEvent(token, dic); }
  void AdjustImpressDataLog(const EventParams& impressDataDic) { helper_.AdjustImpressDataLog(impressDataDic); }

  void InitFacebookSDK() { helper_.InitFacebookSDK(); }
  void OnAPause(bool pause) { helper_.OnAPause(pause); }
  void FacebookLogEvent(std::string_view name, const EventParams& dic) { helper_.FacebookLogEvent(name, dic); }
  void FBLogAchieveLevelEvent(std::string_view level) { helper_.FBLogAchieveLevelEvent(level); }
  void FBLogUnlockAchievementEvent(std::string_view description) { helper_.FBLogUnlockAchievementEvent(description); }

  void EngineLogEvent(std::string_view name, const EventParams& dic) { helper_.EngineLogEvent(name, dic); }

  Signal<const std::string&> AdjustGetGoogleAdIdCallback;
  Signal<const AttributionDic&> AdjustAttributionChangedCallback;

 private:
  // Bound when the handler is built, so the helper must exist by then and outlive it.
  AnalyticHelper& helper_ = AnalyticHelper::Instance();
};

}  // namespace kestrine::Tarn_Analytics
