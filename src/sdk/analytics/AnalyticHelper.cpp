/*
 * Turns the game's events into the forms that three analytics services take, and passes back what
 * the attribution service learns. Event parameters go through `ToAnalyticsParameters`, which keeps
 * numbers or makes them text as each call asks. Attribution changes and the advertising id arrive
 * by callbacks registered in `InitAdjustSDK` and leave as signals. Social events depend on that
 * service having started, which `InitFacebookSDK` asks for and `OnAPause` asks for again on resume
 * if need be.
 */
#include "sdk/analytics/AnalyticHelper.h"

#include "engine/core/Log.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/native/MobleInfoTool.h"

namespace kestrine::Tarn_Analytics {
namespace {

// Pairs each output key with the member it is read from. The order here is the order of the
// entries in an `AttributionDic`.
constexpr std::pair<const char*, std::optional<std::string> Attribution::*> kAttributionFields[] = {
    {"trackerName", &Attribution::trackerName}, {"trackerToken", &Attribution::trackerToken},
    {"network", &Attribution::network},         {"campaign", &Attribution::campaign},
    {"adgroup", &Attribution::adgroup},         {"creative", &Attribution::creative},
    {"clickLabel", &Attribution::clickLabel},   {"adid", &Attribution::adid},
};

AnalyticsBackends& Backends() { return AnalyticsBackends::Instance(); }

// Reports an event with a single text parameter. Before the start it is dropped without a log
// line, unlike in `FacebookLogEvent`.
void LogStandardEvent(std::string_view name, const char* key, std::string_view value) {
  if (Backends().SocialStarted()) Backends().LogSocialEvent(name, {{key, std::string(value)}}, std::nullopt);
}

}  // namespace

void AnalyticHelper::InitAdjustSDK(const std::string& adjustId, bool isProduction) {
  using enum AttributionSettings::Environment;
  Backends().StartAttribution({
      .appToken = adjustId,
      .environment = isProduction ? Production : Sandbox,
      .logLevel = "Info",
      .urlStrategy = "india",
      .onChanged = {this, [this](const Attribution& attribution) { AttributionChangedCallback(attribution); }},
  });
  Log::Info("analytic调试——adjust初始化完成");
  Backends().RequestAdvertisingId({this, [this](const std::string& id) { OnAdvertisingId(id); }});
}

void AnalyticHelper::OnAdvertisingId(const std::string& googleAdId) {
  Log::Info("Adjust.getGoogleAdId();{}", googleAdId);
  // Listeners should use the id they are handed: `GoogleAdId` is set only after they have run.
  AdjustGetGoogleAdIdEvent.Send(googleAdId);
  MobleInfoTool::Instance().GoogleAdId = googleAdId;
}

// Details that are unset are skipped, so the dictionary holds from none to eight entries. One that
// is set but empty is kept.
void AnalyticHelper::AttributionChangedCallback(const Attribution& attribution) {
  Log::Info("adjust调试——归因 变化!");
  AttributionDic attributionDic;
  for (const auto& [key, field] : kAttributionFields) {
    const std::optional<std::string>& value = attribution.*field;
    if (!value) continue;
    attributionDic.emplace_back(key, *value);
    // The tracker token is withheld from the log only; the dictionary sent below does hold it.
    Log::Info("adjust调试——{}:{} ", key, field == &Attribution::trackerToken ? "(withheld)" : *value);
  }
  AdjustAttributionChangedEvent.Send(attributionDic);
}

void AnalyticHelper::SetDeviceToken(const std::string& deviceToken) { Backends().SetDeviceToken(deviceToken); }

void AnalyticHelper::AdjustLogEvent(const std::string& eventToken, const EventParams& eventDic) {
  // Numbers go as text here: an integer 5 arrives as "5".
  Backends().TrackEvent(eventToken, ToAnalyticsParameters(eventDic, KeptNumbers::None));
}

void AnalyticHelper::AdjustImpressDataLog(const EventParams& impressDataDic) {
  for (const auto& [key, value] : impressDataDic) {
    // The first match ends the method, so the throw below is reached only when no entry has this
    // key.
    if (key == "json_representation") return Backends().TrackAdRevenue("mopub", EventValueText(value));
  }
  throw std::out_of_range("the impression has no json_representation");
}

void AnalyticHelper::InitFacebookSDK() {
  const auto activate = [] {
    Log::Info("analytic调试——facebook初始化完成");
    Log::Info("analytic调试——facebook AppId{}", Backends().SocialAppId());
    Backends().ActivateApp();
  };
  Backends().StartSocial({this, activate});
}

// Acts on resume only. A started service is activated at once; otherwise it is started and
// activated when that is done.
void AnalyticHelper::OnAPause(bool pause) {
  if (pause) return;
  const auto activate = [](std::string_view line) {
    Backends().ActivateApp();
    Log::Info("{}", line);
  };
  if (Backends().SocialStarted()) {
    activate("analytic调试——Facebook启用!");
  } else {
    // `activate` is copied into the callback, which may run after this method has returned.
    Backends().StartSocial({this, [activate] { activate("analytic调试——Facebook加载成功!"); }});
  }
}

void AnalyticHelper::FacebookLogEvent(std::string_view eventName, const EventParams& eventDic) {
  if (!Backends().SocialStarted()) {
    Log::Info("analytic调试——打点失败，facebook初始化未成功。点名：{}", eventName);
    return;
  }
  // Without parameters no sum is passed; with at least one the sum is 0.0, whatever the parameters
  // hold.
  const auto valueToSum = eventDic.empty() ? std::nullopt : std::optional(0.0);
  Backends().LogSocialEvent(eventName, ToAnalyticsParameters(eventDic, KeptNumbers::All), valueToSum);
}

void AnalyticHelper::FBLogAchieveLevelEvent(std::string_view level) {
  LogStandardEvent("fb_mobile_level_achieved", "fb_level", level);
}

void AnalyticHelper::FBLogUnlockAchievementEvent(std::string_view description) {
  LogStandardEvent("fb_mobile_achievement_unlocked", "fb_description", description);
}

void AnalyticHelper::EngineLogEvent(std::string_view eventName, const EventParams& eventDic) {
  Backends().LogEngineEvent(eventName, ToAnalyticsParameters(eventDic, KeptNumbers::All));
}

}  // namespace kestrine::Tarn_Analytics
