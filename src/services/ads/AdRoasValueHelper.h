#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/analytics/GAnalyticKey.h"
#include "framework/remote/GFirebaseKey.h"

namespace kestrine {

/// A share of the players, ranked by the ad revenue of their day.
struct AdValueTier {
  /// The remote value that holds the revenue needed.
  std::string_view remoteKey;
  std::string_view event;
};

inline constexpr std::array<AdValueTier, 4> kAdValueTiers = {{
    {GFirebaseKey::Ad_Value_Remote_Config_TOP10, GAnalyticKey::AdLTV_OneDay_Top10Percent},
    {GFirebaseKey::Ad_Value_Remote_Config_TOP20, GAnalyticKey::AdLTV_OneDay_Top20Percent},
    {GFirebaseKey::Ad_Value_Remote_Config_TOP30, GAnalyticKey::AdLTV_OneDay_Top30Percent},
    {GFirebaseKey::Ad_Value_Remote_Config_TOP40, GAnalyticKey::AdLTV_OneDay_Top40Percent},
}};

/// Hands the mediation SDK each tier's threshold and attribution token. A call that fails is logged and dropped.
class AdRoasValueHelper {
 public:
  using Thresholds = std::array<double, kAdValueTiers.size()>;
  using TokenList = std::array<std::string, kAdValueTiers.size()>;

  static constexpr Thresholds kDefaultThresholds = {0.4, 0.3, 0.2, 0.1};
  static Thresholds RemoteThresholds();
  static TokenList Tokens();

  static void setFirebaseConfigNumberValue(const Thresholds& thresholds);
  static void setAdjustToken(const TokenList& tokens);
};

}  // namespace kestrine
