/*
 * Forwards what the ad layer and the tracking dialog report to analytics, without changing which
 * ads are shown. ListenToReports connects four callbacks: impressions, events relayed to the
 * back-end, events relayed to attribution, and tracking states. Relayed events arrive as a name
 * with JSON text, which ReadRelay parses and filters before either relay sends it. Records that
 * cannot be used are logged and go no further.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TestManager.h"
#include "framework/core/TypedEvents.h"
#include "framework/ports/Analytics.h"
#include "sdk/ads/AdHandler.h"
#include "sdk/native/OstraManager.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kWholeRecord = "json_representation";

// One state of the tracking dialog and the event it is reported as. The answer is present only
// where the player has decided.
struct TrackingStep {
  std::string_view state;
  std::string_view event;
  std::optional<bool> answer = std::nullopt;
};

// States are compared as whole texts, so "[true]" matches but "[ true ]" would be logged as
// unexpected.
constexpr TrackingStep kTrackingSteps[] = {
    {R"(["show"])", GAnalyticKey::ATT_start},        {R"(["step1"])", GAnalyticKey::ATT_step1_click},
    {R"(["step2"])", GAnalyticKey::ATT_step2_click}, {"[true]", GAnalyticKey::ATT_authorized, true},
    {"[false]", GAnalyticKey::ATT_denied, false},
};

void OnTrackingState(const std::string& state) {
  const TrackingStep* step = std::ranges::find(kTrackingSteps, state, &TrackingStep::state);
  if (step == std::end(kTrackingSteps)) {
    Log::Info("Unexpected tracking state: {}", state);
    return;
  }
  Analytics::Report(step->event);
  // Tests whether an answer exists, not what it is: "[false]" passes and hands on a refusal, while
  // the show and step states stop here. Only a decision sends GEventGameIDFAEnd.
  if (!step->answer) return;
  Tarn_ADS::AdHandler::Instance().UpdateIdfaStatus(*step->answer);
  TypedEventBus::Send(GEventGameIDFAEnd{});
}

// Null when the key is missing or its value is not a string. The pointer leads into params, so it
// is valid only while params is unchanged.
const std::string* FindText(const EventParams& params, std::string_view key) {
  const auto found = std::ranges::find(params, key, &EventParams::value_type::first);
  return found == params.end() ? nullptr : std::get_if<std::string>(&found->second);
}

std::string Describe(const EventParams& params) {
  std::string text;
  for (const auto& [key, value] : params) {
    const auto append = [&]<class T>(const T& held) {
      // Entries without a value are skipped, and each pair brings its own leading space: a=1, an
      // empty b and c=x give " a=1 c=x".
      if constexpr (!std::is_same_v<T, std::monostate>) text += fmt::format(" {}={}", key, held);
    };
    std::visit(append, value);
  }
  return text;
}

/// False when the record lacks something, which ends the report at that step.
bool ReportImpression(EventParams impression) {
  const std::string* id = FindText(impression, "adunit_id");
  const std::string* format = FindText(impression, "adunit_format");
  if (!id || !format) return false;
  Analytics::Instance().AdImpressionTrackedEvent(*id, *format);
  // AdjustImpressDataLog needs this entry, so an impression without it ends here, with only the
  // tracked event sent.
  if (!FindText(impression, kWholeRecord)) return false;
  Analytics::Instance().AdjustImpressDataLog(impression);
  // Removed only after the attribution call has read it, which keeps the raw record out of the
  // revenue event. The parameter is a copy, so the caller's record stays whole. The id and format
  // pointers must not be used beyond this point.
  std::erase_if(impression, [](const auto& entry) { return entry.first == kWholeRecord; });
  Analytics::Report("Ad_Impression_Revenue", impression);
  return true;
}

EventValue ToEventValue(const Json& value) {
  if (value.is_null()) return {};
  // Integers are tested first because is_number is true for them too: 5 stays an integer and 5.0
  // becomes a double. Booleans, arrays and objects end up as their JSON text, such as "true".
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The parameters of a relayed event, or nothing when it is not to be sent.
std::optional<EventParams> ReadRelay(const std::string& evtName, const std::string& datajson) {
  const std::optional<EventParams> params = AdManager::DeserializeStringToDictionary(datajson);
  if (!params) {
    Log::Info("The relayed event {} is dropped: its parameters are not a JSON object", evtName);
    return std::nullopt;
  }
  Log::Info("Relayed event {}:{}", evtName, Describe(*params));
  // The event is logged in every build, but only a product build with a named event passes it on.
  // Empty parameters are still parameters, so an event without JSON text is sent.
  return TestManager::Instance().product && !evtName.empty() ? params : std::nullopt;
}

void RelayToBackend(const std::string& evtName, const std::string& datajson) {
  if (const auto params = ReadRelay(evtName, datajson)) Analytics::Instance().LogBackendEvent(evtName, *params);
}

void RelayToAttribution(const std::string& evtName, const std::string& datajson) {
  const auto params = ReadRelay(evtName, datajson);
  const auto token = GAnalyticKey::adjustDic(evtName);
  // An event that has no attribution token is left out here, after ReadRelay has logged it.
  if (params && token) Analytics::Instance().AdjustLogEvent(*token, *params);
}

}  // namespace

void AdManager::ListenToReports() {
  auto& handler = Tarn_ADS::AdHandler::Instance();
  handler.OnImpressDataCallBack.Add(this, [](const EventParams& impression) {
    if (!ReportImpression(impression)) Log::Info("Incomplete impression:{}", Describe(impression));
  });
  handler.FIRAnalyticsLogCallBack.Add(this, RelayToBackend);
  handler.AdjustTokenReveneueCallBack.Add(this, RelayToAttribution);
  OstraManager::Instance().IdfaTrackStateCallBack.Add(this, OnTrackingState);
}

std::optional<EventParams> AdManager::DeserializeStringToDictionary(std::string_view jsonStr) {
  EventParams params;
  // Handled before parsing, since an empty text is not valid JSON and would otherwise count as a
  // failure.
  if (jsonStr.empty()) return params;
  // With exceptions off, malformed text gives a discarded value, which the is_object test then
  // rejects along with arrays and plain values.
  const Json json = Json::parse(jsonStr, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  for (const auto& [key, value] : json.items()) params.emplace_back(key, ToEventValue(value));
  return params;
}

}  // namespace kestrine
