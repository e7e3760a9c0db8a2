/*
 * Builds the threshold and token lists from kAdValueTiers and hands them to AdMediation. Both
 * lists follow the table's order, so position i means the same tier in each.
 */
#include "services/ads/AdRoasValueHelper.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/ports/RemoteConfig.h"
#include "platform/ads/AdMediation.h"

namespace kestrine {
namespace {

/// By way of the decimal text, so that 0.4f gives 0.4 and not 0.4000000059604645.
double Widen(float value) {
  // The shortest text that reads back as the same float, here "0.4", is parsed again as a double.
  const std::string text = fmt::to_string(value);
  double widened = 0;
  std::from_chars(text.data(), text.data() + text.size(), widened);
  return widened;
}

// Instance() is called inside the try, so a failure to reach the mediation object is caught too.
void CallPlugin(const std::function<void(AdMediation&)>& call) {
  try {
    call(AdMediation::Instance());
  } catch (const std::exception& error) {
    Log::Info("The ad-value settings did not reach the mediation SDK: {}", error.what());
  }
}

}  // namespace

AdRoasValueHelper::Thresholds AdRoasValueHelper::RemoteThresholds() {
  Thresholds thresholds{};
  std::ranges::transform(kAdValueTiers, thresholds.begin(), [](const AdValueTier& tier) {
    return Widen(RemoteConfig::Instance().GetFloatRemoteConfig(tier.remoteKey));
  });
  return thresholds;
}

AdRoasValueHelper::TokenList AdRoasValueHelper::Tokens() {
  TokenList tokens;
  // Every tier's event needs a token: value() throws without one, and callers build this list
  // before CallPlugin's try begins.
  std::ranges::transform(kAdValueTiers, tokens.begin(),
                         [](const AdValueTier& tier) { return GAnalyticKey::adjustDic(tier.event).value(); });
  return tokens;
}

void AdRoasValueHelper::setFirebaseConfigNumberValue(const Thresholds& thresholds) {
  CallPlugin([&](AdMediation& plugin) { plugin.SetAdValueThresholds(thresholds); });
}

void AdRoasValueHelper::setAdjustToken(const TokenList& tokens) {
  CallPlugin([&](AdMediation& plugin) { plugin.SetAdValueTokens(tokens); });
}

}  // namespace kestrine
