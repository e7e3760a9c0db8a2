#pragma once

#include <map>

#include "app/SettingsFile.h"
#include "engine/TestScene.h"
#include "framework/levels/LevelManager.h"
#include "framework/ports/Analytics.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/state/StatusManager.h"
#include "support/ScriptedMediation.h"

namespace kestrine {

/// Keeps what is reported. An event that goes to one back-end only has that in its name.
class RecordedAnalytics final : public Analytics {
 public:
  std::vector<std::string> TakeNames() { return std::exchange(names_, {}); }

  void LogEvent(std::string_view name, const EventParams& eventParams) override {
    params[names_.emplace_back(name)] = eventParams;
  }
  void FBLogUnlockAchievementEvent(std::string_view) override {}
  void AdImpressionTrackedEvent(std::string_view sid, std::string_view stype) override {
    LogEvent("Ad_impression_unit", {{"sid", std::string(sid)}, {"stype", std::string(stype)}});
  }
  void AdjustImpressDataLog(const EventParams& record) override { LogEvent("attribution: revenue", record); }
  void LogBackendEvent(std::string_view name, const EventParams& eventParams) override {
    LogEvent(fmt::format("backend: {}", name), eventParams);
  }
  void AdjustLogEvent(std::string_view token, const EventParams& eventParams) override {
    LogEvent(fmt::format("attribution: {}", token), eventParams);
  }

  /// Those of each event's latest report.
  std::map<std::string, EventParams> params;

 private:
  std::vector<std::string> names_;
};

/// Remote values that hold the ad-value thresholds, and one integer for every other key.
class RemoteThresholds final : public RemoteConfig {
 public:
  int GetIntRemoteConfig(std::string_view) override { return integer; }
  std::string GetStringRemoteConfig(std::string_view) override { return {}; }
  bool GetBoolRemoteConfig(std::string_view) override { return false; }
  float GetFloatRemoteConfig(std::string_view key) override { return values.at(std::string(key)); }

  int integer = 0;
  std::map<std::string, float> values = {{"Ad_Value_Remote_Config_TOP10", 0.4f},
                                         {"Ad_Value_Remote_Config_TOP20", 0.3f},
                                         {"Ad_Value_Remote_Config_TOP30", 0.2f},
                                         {"Ad_Value_Remote_Config_TOP40", 0.1f}};
};

/// A scene with a new player, the level index, and recorders in place of the other services.
class AdScene : public TestScene {
 protected:
  void Prepare(std::string_view config = "{}") {
    SettingsFile settings;
    settings.OverlayText(kNamedAdUnits, "the units");
    settings.OverlayText(config, "the test");
    Settings::Provide(settings.Values());
    StatusManager::Instance().InitStatus();
    LevelManager::Instance().PreLoadSectionIndex();
  }

  RecordedAnalytics& analytics = Analytics::Provide<RecordedAnalytics>();
  RemoteThresholds& remote = RemoteConfig::Provide<RemoteThresholds>();
};

}  // namespace kestrine
