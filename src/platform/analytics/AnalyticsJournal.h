#pragma once

#include <memory>

#include "platform/analytics/AnalyticsBackends.h"

namespace kestrine {

/// All four analytics services as JSON lines in the data folder. Tokens are never written.
class AnalyticsJournal final : public AnalyticsBackends {
 public:
  static constexpr std::string_view kFile = "analytics/events.jsonl";
  /// A full journal takes the place of this one, and a new one begins.
  static constexpr std::string_view kOlderFile = "analytics/events.older.jsonl";
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  AnalyticsJournal();

  void LogBackendEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void LogEngineEvent(std::string_view name, const AnalyticsParameters& parameters) override;

  void StartSocial(Callback<> started) override;
  bool SocialStarted() const override { return socialStarted_; }
  std::string SocialAppId() const override;
  void ActivateApp() override;
  void LogSocialEvent(std::string_view name, const AnalyticsParameters& parameters,
                      std::optional<double> valueToSum) override;

  /// The first start of an install attributes it to no campaign.
  void StartAttribution(AttributionSettings settings) override;
  void TrackEvent(const std::string& eventToken, const AnalyticsParameters& parameters) override;
  void TrackAdRevenue(const std::string& source, const std::string& impression) override;
  void SetDeviceToken(const std::string&) override {}
  std::string AttributionDeviceId() const override;
  std::string AdvertisingId() const override { return {}; }
  void RequestAdvertisingId(Callback<const std::string&> answer) override;

  void OnFrame(Phase phase) override;

 private:
  class Writer;

  void Record(std::string_view service, std::string_view name, const AnalyticsParameters& parameters,
              std::optional<double> valueToSum = std::nullopt);

  std::shared_ptr<Writer> writer_;
  std::vector<std::string> linesOfFrame_;
  bool socialStarted_ = false;
};

}  // namespace kestrine
