/*
 * Adds each ad's revenue to a stored daily sum and reports the tiers that the sum has passed.
 * recorderIaaValue settles the day first, then saves the sum, then lets logLtvValue compare it
 * with the remote thresholds. The stored flags keep a tier from being reported twice in a day.
 */
#include "services/ads/AdValueUtils.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/dates/TimeTool.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/state/StatusManager.h"
#include "services/ads/AdRoasValueHelper.h"

namespace kestrine {

// A key missing from the stored JSON takes the member's default, true, so that tier is still to be
// reported.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IaaValueLtv, top10, top20, top30, top40)

std::string IaaValueLtv::toString() const {
  const auto flag = [](bool still) { return still ? "True" : "False"; };
  return fmt::format("IaaValueLtv{{top10={}, top20={}, top30={}, top40={}}}", flag(top10), flag(top20), flag(top30),
                     flag(top40));
}

void AdValueUtils::recorderIaaValue(int iaaValue, AdEvent& adEvent) {
  std::int64_t sum = iaaValue;
  if (isSameDay()) {
    // Added in 64 bits and capped, because the stored value is an int: 2,147,483,000 + 1,000 is
    // saved as 2,147,483,647.
    sum = std::min<std::int64_t>(sum + StatusManager::PREF_IAA_VALUE(), std::numeric_limits<int>::max());
  } else {
    saveIaaValueLtv(std::nullopt);
  }
  StatusManager::PREF_IAA_VALUE.Set(int(sum));
  logLtvValue(adEvent, sum);
}

void AdValueUtils::logLtvValue(AdEvent& adEvent, std::int64_t oneDayValue) {
  if (oneDayValue <= 0) return;
  IaaValueLtv flags = getIaaValueLtv();
  // Must keep the order of kAdValueTiers, as one index serves both.
  const std::array pending = {&flags.top10, &flags.top20, &flags.top30, &flags.top40};
  const auto revenue = double(oneDayValue);
  for (size_t i = kAdValueTiers.size(); i-- > 0;) {  // the lowest threshold first
    const double threshold = RemoteConfig::Instance().GetFloatRemoteConfig(kAdValueTiers[i].remoteKey);
    // Passing means strictly more, and a threshold of 0 switches its tier off. With 0.4, 0.3, 0.2
    // and 0.1, a sum of 250,000 reports Top40 and then Top30, each with 0.25.
    if (threshold == 0 || revenue <= threshold * AD_UNIT_VALUE || !*pending[i]) continue;
    adEvent.logEvent(kAdValueTiers[i].event, {{S_USER_REVENUE, revenue / AD_UNIT_VALUE}});
    *pending[i] = false;
    saveIaaValueLtv(flags);
  }
}

IaaValueLtv AdValueUtils::getIaaValueLtv() {
  try {
    return nlohmann::json::parse(StatusManager::PREF_IAA_LTV_VALUE()).get<IaaValueLtv>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

void AdValueUtils::saveIaaValueLtv(const std::optional<IaaValueLtv>& flags) {
  StatusManager::PREF_IAA_LTV_VALUE.Set(flags ? nlohmann::json(*flags).dump() : std::string());
}

bool AdValueUtils::isSameDay() {
  const DateTime last = TimeTool::GetDatetimeFromUtcsecond(double(StatusManager::PREF_IAA_LAST_TIME()));
  if (TimeTool::IsSameDay(last, Clock::Now())) return true;
  // The check itself moves the stored day, so a second call on a new day answers true; call it
  // once per recorded value.
  StatusManager::PREF_IAA_LAST_TIME.Set(TimeTool::GetUtcSecond(Clock::Now()));
  return false;
}

}  // namespace kestrine
