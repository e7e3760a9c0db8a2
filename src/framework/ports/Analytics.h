#pragma once

#include <string_view>

#include "engine/core/Manager.h"
#include "framework/core/EventParams.h"

namespace kestrine {

/// Where the game reports what players do. `AnalyticManager` serves it.
class Analytics : public Singleton<Analytics> {
 public:
  /// Reports an event, which `GAnalyticKey` names.
  static void Report(std::string_view name, const EventParams& params = {}) { Instance().LogEvent(name, params); }

  virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
  virtual void FBLogUnlockAchievementEvent(std::string_view description) = 0;

  /// An ad was seen: its unit and format, and then its whole record as revenue.
  virtual void AdImpressionTrackedEvent(std::string_view sid, std::string_view stype) = 0;
  virtual void AdjustImpressDataLog(const EventParams& impressDataDic) = 0;
  /// For the events that the ad SDK relays: to the backend alone, and to attribution alone.
  virtual void LogBackendEvent(std::string_view name, const EventParams& params) = 0;
  virtual void AdjustLogEvent(std::string_view token, const EventParams& params) = 0;
};

}  // namespace kestrine
