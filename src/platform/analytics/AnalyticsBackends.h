#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// What brought the player to install the game.
struct Attribution {
  std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
};

struct AttributionSettings {
  enum class Environment { Sandbox, Production };

  std::string appToken;
  Environment environment = Environment::Sandbox;
  std::string logLevel;
  std::string urlStrategy;
  Callback<const Attribution&> onChanged;
};

/// The four services that hear what players do. Callbacks run on the main thread, never inside the call.
class AnalyticsBackends : public Singleton<AnalyticsBackends> {
 public:
  // The mobile backend's analytics, and the engine's.
  virtual void LogBackendEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void LogEngineEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;

  // The social network's app events.
  virtual void StartSocial(Callback<> started) = 0;
  virtual bool SocialStarted() const = 0;
  virtual std::string SocialAppId() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogSocialEvent(std::string_view name, const AnalyticsParameters& parameters,
                              std::optional<double> valueToSum) = 0;

  // Attribution.
  virtual void StartAttribution(AttributionSettings settings) = 0;
  virtual void TrackEvent(const std::string& eventToken, const AnalyticsParameters& parameters) = 0;
  virtual void TrackAdRevenue(const std::string& source, const std::string& impression) = 0;
  virtual void SetDeviceToken(const std::string& pushToken) = 0;
  virtual std::string AttributionDeviceId() const = 0;
  /// Empty on a device that has none.
  virtual std::string AdvertisingId() const = 0;
  virtual void RequestAdvertisingId(Callback<const std::string&> answer) = 0;
};

}  // namespace kestrine
