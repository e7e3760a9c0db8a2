#pragma once

#include <map>

#include "engine/core/Callback.h"
#include "framework/ports/Analytics.h"
#include "sdk/analytics/AnalyticHelper.h"

namespace kestrine {

/// The one door for analytics events: in a release build it hands each to every back-end. It also starts them.
class AnalyticManager final : public Analytics {
 public:
  /// A dictionary as two lists, for formats that have none.
  template <class Key, class Value>
  struct Serialization {
    void OnBeforeSerialize() {
      keys.clear();
      values.clear();
      for (const auto& [key, value] : target) {
        keys.push_back(key);
        values.push_back(value);
      }
    }
    void OnAfterDeserialize() {
      target.clear();
      for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) target.emplace(keys[i], values[i]);
    }
    const std::map<Key, Value>& ToDictionary() const { return target; }

    std::map<Key, Value> target;
    std::vector<Key> keys;
    std::vector<Value> values;
  };

  static AnalyticManager& Instance() { return Serving<AnalyticManager>(); }
  static AnalyticManager& Inst() { return Instance(); }

  void InitSDK();

  void LogEvent(std::string_view eventName, const EventParams& eventDic = {}) override;
  /// No event is ever tried again; a count of 0 drops it.
  void LogEvent(std::string_view eventName, const EventParams& eventDic, int retryTime);
  /// With one parameter, or two in this order.
  void LogEvent(std::string_view eventName, std::string key, EventValue value) {
    LogEvent(eventName, {{std::move(key), std::move(value)}}, kRetryTime);
  }
  void LogEvent(std::string_view eventName, std::string key1, EventValue value1, std::string key2, EventValue value2) {
    LogEvent(eventName, {{std::move(key1), std::move(value1)}, {std::move(key2), std::move(value2)}}, kRetryTime);
  }

  void AdImpressionTrackedEvent(std::string_view sid, std::string_view stype) override;
  /// Throws `std::out_of_range` for an impression that has no "json_representation".
  void AdjustImpressDataLog(const EventParams& impressDataDic) override;
  void LogBackendEvent(std::string_view eventName, const EventParams& eventDic) override;
  void AdjustLogEvent(std::string_view token, const EventParams& eventDic) override;

  /// The social network's standard events, which are sent in every build.
  void FBLogAchieveLevelEvent(std::string_view level);
  void FBLogUnlockAchievementEvent(std::string_view description) override;

  /// Hands the device's push token to the attribution service.
  void GetDeviceToken(const std::string& deviceToken);
  void OnAPause(bool pause);

  /// Hears every event that went out to the back-ends.
  Signal<std::string_view, const EventParams&> onEventSent;

 private:
  static constexpr int kRetryTime = 3;

  void Echo(std::string_view eventName, const EventParams& eventDic) const;
  static void AdjustGetGoogleAdIdCallback(const std::string& googleAdId);
  void AdjustAttributionChangedCallback(const Tarn_Analytics::AttributionDic& attributionDic);
};

}  // namespace kestrine
