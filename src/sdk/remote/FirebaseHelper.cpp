/*
 * Drives the mobile backend through a fixed sequence: check the dependencies, set `_isInit`, then
 * install the defaults and fetch the remote values. Until that flag is set, events are dropped and
 * value lookups find nothing. Remote values are kept as text in the backend and parsed at each
 * read, where a text that does not fit throws. Push messages are hooked up separately, and the
 * token they bring is stored in the user info.
 */
#include "sdk/remote/FirebaseHelper.h"

#include <charconv>

#include "framework/core/OstraLog.h"
#include "framework/state/StatusManager.h"
#include "platform/http/HttpClient.h"
#include "sdk/analytics/EventParameters.h"

namespace kestrine::Tarn_Firebase {
namespace {

constexpr std::string_view kTag = "FirebaseDebug";

// The whole text has to be the number: "12" gives 12, while "12px", " 12" and an empty text throw.
// So does "1.5" read as an integer, since parsing stops at the point.
template <class Number>
Number ToNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `std::from_chars` accepts "inf" and "nan" for a floating type, so these are turned away by the
  // last test.
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not such a number", text));
  }
  return number;
}

}  // namespace

void FirebaseHelper::InitSDK() {
  OstraLog::Log(this, kTag, "SDK Start Init");
  MobileBackend::Instance().CheckDependencies({this, [this](auto status) { OnDependenciesChecked(status); }});
}

void FirebaseHelper::OnDependenciesChecked(DependencyStatus status) {
  OstraLog::Log(this, kTag, "On Init");
  if (status != DependencyStatus::Available) {
    OstraLog::Log(this, kTag, "Could not resolve all Firebase dependencies: {0}", "Unavailable");
    return;
  }
  // Set before the event goes out, so that its listeners can already log events and read values.
  _isInit = true;
  FirebaseInitSuccessEvent.Send();
  OstraLog::Log(this, kTag, "SDK Init Succeed");
}

void FirebaseHelper::LogEvent(std::string_view eventName, const EventParams& eventDic) const {
  if (!_isInit) {
    Log::Info("Firebase调试————打点失败，Firebase初始化未成功。点名：{}", eventName);
    return;
  }
  AnalyticsBackends::Instance().LogBackendEvent(eventName,
                                                ToAnalyticsParameters(eventDic, KeptNumbers::IntegersAndFloats));
}

void FirebaseHelper::InitDefaultValues(const FirebaseConfig::Defaults& defaultValueDic) {
  OstraLog::Log(this, "", "Firebase调试——开始设置默认值");
  TextMap defaults;
  // The backend takes texts only, so each typed default is written out first and parsed again when
  // it is read.
  for (const auto& [key, value] : defaultValueDic) defaults.emplace(key, FirebaseConfig::ToText(value));
  MobileBackend::Instance().SetDefaults(std::move(defaults));
  MobileBackend::Instance().Fetch({this, [this](FetchStatus status) { FetchComplete(status); }});
  Log::Info("Firebase调试————默认值已设置");
}

void FirebaseHelper::FetchComplete(FetchStatus status) {
  if (status == FetchStatus::Cancelled) return Log::Info("Firebase调试————默认值已拉取取消");
  if (status == FetchStatus::Failure) return Log::Info("Firebase调试————默认值拉取失败");
  Log::Info("Firebase调试————默认值已收到");

  MobileBackend& backend = MobileBackend::Instance();
  // Activation comes before the listing and the event, so listeners that read a value at once get
  // the fetched one.
  backend.ActivateFetched();
  Log::Info("Firebase调试————默认值已缓存");
  for (const auto& [key, value] : backend.Values()) Log::Info("Firebase调试————默认值key:{}  value:{}", key, value);
  RemoteConfigFetchSuccessEvent.Send();
}

// The pointer leads into the backend's own map, so it must be used before the values change;
// `GetRemoteConfigValue` copies or parses the text at once.
const std::string* FirebaseHelper::FindValue(std::string_view key) const {
  if (key.empty() || !_isInit) return nullptr;
  const TextMap& values = MobileBackend::Instance().Values();
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

bool FirebaseHelper::ToBoolean(std::string text) {
  // The cast matters, as `std::tolower` is undefined for a negative `char`. "TRUE" passes as
  // "true"; "yes" throws.
  for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", text));
}

std::int64_t FirebaseHelper::ToInteger(std::string_view text) { return ToNumber<std::int64_t>(text); }

double FirebaseHelper::ToFloating(std::string_view text) { return ToNumber<double>(text); }

void FirebaseHelper::InitFirebaseMessaging(bool haveNotificationLimits) {
  if (!haveNotificationLimits) return Log::Info("Firebase调试————没有通知权限");
  MobileBackend::Instance().onTokenReceived.Replace(this, OnTokenReceived);
  MobileBackend::Instance().onMessageReceived.Replace(this, OnMessageReceived);
  Log::Info("Firebase调试————通知已注册");
}

void FirebaseHelper::OnTokenReceived(const std::string& token) {
  // The token later travels in a request header, where a line break would not fit. A refused token
  // leaves the stored one as it was.
  if (HasControlCharacters(token)) return Log::Info("A push token that no header could carry was refused");
  StatusManager::userInfo()->Update([&](UserInfo& info) { info.firebasetoken = token; });
}

void FirebaseHelper::OnMessageReceived(const std::string& senderId) {
  Log::Info("Firebase调试————收到通知:{}", senderId);
}

}  // namespace kestrine::Tarn_Firebase
