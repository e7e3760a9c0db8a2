#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ports/Analytics.h"

namespace kestrine {

/// Where ad-value events go.
class AdEvent {
 public:
  virtual ~AdEvent() = default;
  virtual void logEvent(std::string_view eventName, const EventParams& dict) = 0;
};

/// Sends them to analytics.
class MopubAdEvent final : public AdEvent {
 public:
  void logEvent(std::string_view eventName, const EventParams& dict) override { Analytics::Report(eventName, dict); }
};

/// Which of the day's threshold events are still to be reported.
struct IaaValueLtv {
  bool isTop10() const { return top10; }
  bool isTop20() const { return top20; }
  bool isTop30() const { return top30; }
  bool isTop40() const { return top40; }
  void setTop10(bool still) { top10 = still; }
  void setTop20(bool still) { top20 = still; }
  void setTop30(bool still) { top30 = still; }
  void setTop40(bool still) { top40 = still; }
  /// "IaaValueLtv{top10=True, top20=False, top30=True, top40=True}"
  std::string toString() const;

  bool top10 = true;
  bool top20 = true;
  bool top30 = true;
  bool top40 = true;
};

/// Sums the day's ad revenue, in millionths, and reports each threshold that it passes once a day.
class AdValueUtils {
 public:
  static constexpr double AD_UNIT_VALUE = 1'000'000;
  static constexpr char S_USER_REVENUE[] = "Ad_User_Revenue";

  static void recorderIaaValue(int iaaValue, AdEvent& adEvent);
  static void logLtvValue(AdEvent& adEvent, std::int64_t oneDayValue);
  /// All flags are set when no record is stored, or a damaged one.
  static IaaValueLtv getIaaValueLtv();
  static void saveIaaValueLtv(const std::optional<IaaValueLtv>& flags);
  /// Whether the stored sum is today's. When it is not, today becomes its day.
  static bool isSameDay();
};

}  // namespace kestrine
