/*
 * Starts the analytics back-ends and spreads each event over them. LogEvent is the main path: it
 * drops unnamed events and non-product builds, then sends to Firebase, Facebook, the engine's log
 * and, for events with a token, Adjust, and finally tells onEventSent. The narrower methods go
 * straight to one back-end and skip that check. InitSDK also connects the callbacks that bring in
 * the push token, the Google ad id and the attribution.
 */
#include "services/analytics/AnalyticManager.h"

#include "engine/core/Settings.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/OstraLog.h"
#include "framework/core/TestManager.h"
#include "sdk/analytics/AnalyticHandler.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/native/MobleInfoTool.h"
#include "services/account/NetworkTool.h"
#include "services/remote/FirebaseManager.h"

namespace kestrine {
namespace {

using Tarn_Analytics::AnalyticHandler;

constexpr std::string_view kTag = "AnalyticPoint";

// Replaces an empty text so that the impression event carries a visible value for both parameters.
std::string OrNullString(std::string_view text) { return std::string(text.empty() ? "null-string" : text); }

// Keeps three outcomes apart: no reply at all, a reply whose result is true, and one whose result
// is false.
void LogReferrerReply(const NetworkTool::ResponseData* reply) {
  if (!reply) return Log::Info("网络调试————返回归因请求失败");
  Log::Info("{}", reply->result ? "网络调试————返回归因成功" : "网络调试————返回归因失败");
}

}  // namespace

void AnalyticManager::InitSDK() {
  FirebaseManager::Instance().InitSDK();
  MobleInfoTool::Instance().onDeviceToken.Replace(this, [this](const std::string& token) { GetDeviceToken(token); });

  AnalyticHandler& handler = AnalyticHandler::Instance();
  // The Adjust callbacks are set before InitAdjustSDK, so an id or attribution delivered during
  // the start is not lost.
  handler.AdjustGetGoogleAdIdCallback.Replace(this, AdjustGetGoogleAdIdCallback);
  handler.AdjustAttributionChangedCallback.Replace(
      this, [this](const auto& attributionDic) { AdjustAttributionChangedCallback(attributionDic); });
  handler.InitAdjustSDK(Settings::String("attribution.appToken"), TestManager::Instance().product);
  handler.InitFacebookSDK();
}

void AnalyticManager::LogEvent(std::string_view eventName, const EventParams& eventDic) {
  // Outside a product build nothing below runs, so the event is neither echoed to the log nor
  // announced to listeners.
  if (eventName.empty() || !TestManager::Instance().product) return;

  LogBackendEvent(eventName, eventDic);
  AnalyticHandler& handler = AnalyticHandler::Instance();
  handler.FacebookLogEvent(eventName, eventDic);
  handler.EngineLogEvent(eventName, eventDic);
  // Only events listed in adjustDic have a token; the others still reach the remaining back-ends.
  if (const auto token = GAnalyticKey::adjustDic(eventName)) handler.AdjustLogEvent(*token, eventDic);
  Echo(eventName, eventDic);
  // Comes last, so listeners hear of an event after the back-ends have been called.
  onEventSent.Send(eventName, eventDic);
}

void AnalyticManager::LogEvent(std::string_view eventName, const EventParams& eventDic, int retryTime) {
  // Any count other than 0, even a negative one, sends the event once.
  if (retryTime != 0) LogEvent(eventName, eventDic);
}

void AnalyticManager::Echo(std::string_view eventName, const EventParams& eventDic) const {
  // An event without parameters gets one line with its name, as the loop would print nothing; one
  // with two parameters gets two lines.
  if (eventDic.empty()) OstraLog::Log(this, kTag, "{0}", eventName);
  for (const auto& [key, value] : eventDic) {
    OstraLog::Log(this, kTag, "eventName:{0} key:{1} Value:{2}", eventName, key, EventValueText(value));
  }
}

void AnalyticManager::AdImpressionTrackedEvent(std::string_view sid, std::string_view stype) {
  // Goes through LogEvent, so impressions obey the product check as well.
  LogEvent(GAnalyticKey::Ad_impression_unit, {{"sid", OrNullString(sid)}, {"stype", OrNullString(stype)}});
}

void AnalyticManager::AdjustImpressDataLog(const EventParams& impressDataDic) {
  AnalyticHandler::Instance().AdjustImpressDataLog(impressDataDic);
}

void AnalyticManager::LogBackendEvent(std::string_view eventName, const EventParams& eventDic) {
  // Has no build check of its own; a caller other than LogEvent must decide whether the event may
  // go out.
  FirebaseManager::Instance().LogEvent(eventName, eventDic);
}

void AnalyticManager::AdjustLogEvent(std::string_view token, const EventParams& eventDic) {
  AnalyticHandler::Instance().AdjustLogEvent(std::string(token), eventDic);
}

void AnalyticManager::FBLogAchieveLevelEvent(std::string_view level) {
  AnalyticHandler::Instance().FBLogAchieveLevelEvent(level);
}

void AnalyticManager::FBLogUnlockAchievementEvent(std::string_view description) {
  AnalyticHandler::Instance().FBLogUnlockAchievementEvent(description);
}

void AnalyticManager::GetDeviceToken(const std::string& deviceToken) {
  AnalyticHandler::Instance().SetDeviceToken(deviceToken);
}

void AnalyticManager::OnAPause(bool pause) { AnalyticHandler::Instance().OnAPause(pause); }

void AnalyticManager::AdjustGetGoogleAdIdCallback(const std::string& googleAdId) {
  // Kept in MobleInfoTool, where other code can read it once Adjust has answered.
  MobleInfoTool::Instance().GoogleAdId = googleAdId;
}

void AnalyticManager::AdjustAttributionChangedCallback(const Tarn_Analytics::AttributionDic& attributionDic) {
  const std::string& host = Settings::String("attribution.referrerHost");
  // Without a configured host the attribution is not forwarded at all.
  if (host.empty()) return;
  // The device's UUID, an underscore and the attribution as a JSON object, sent as a single form
  // field.
  const std::string referrer = MobleInfoTool::Instance().UUID() + "_" + HttpBody::JsonObject(attributionDic).content;
  NetworkTool::SendPostRequest("https://" + host + "/packageLog/installreferrer.php",
                               HttpBody::Form({{"packagename", Settings::String("packageId")}, {"referrer", referrer}}),
                               {}, {this, LogReferrerReply});
}

}  // namespace kestrine
