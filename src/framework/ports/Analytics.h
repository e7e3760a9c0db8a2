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
};

}  // namespace kestrine
