/*
 * Connects the game to the Firebase handler. `InitSDK` sets the callbacks and starts the handler;
 * once that reports success, the defaults are handed over, messaging is queued, the start is
 * reported and listeners are told. A finished fetch is announced on the main thread. `UpdateCheck`
 * reads a JSON text from the remote values and compares the version in it with that of the running
 * game.
 */
#include "services/remote/FirebaseManager.h"

#include "engine/core/Dispatcher.h"
#include "framework/core/OstraLog.h"
#include "framework/core/Utils.h"
#include "framework/ports/Analytics.h"
#include "sdk/remote/FirebaseHandler.h"
#include "services/native/HelperUtil.h"

namespace kestrine {
namespace {

using Tarn_Firebase::FirebaseHandler;

constexpr std::string_view kInitEvent = "Firebase_Init_Successed";

/// "00:00:01.2500000"
std::string SpanText(std::chrono::microseconds span) {
  const std::chrono::hh_mm_ss time(span);
  // Six digits of microseconds and a fixed 0 make seven decimals: 1.25 seconds has 250000
  // microseconds left over, printed as 2500000.
  return fmt::format("{:02}:{:02}:{:02}.{:06}0", time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

/// The numbers of a version, which compare as versions do: 1.2.10 comes before 1.3, and that is the same as 1.3.0.
std::vector<int> VersionNumbers(std::string_view version) {
  constexpr std::string_view kDigits = "0123456789";
  std::vector<int> numbers;
  // Each run of digits is one number and everything else only separates: "v1.3.0" gives 1, 3, 0,
  // and the last zero is then dropped. A text without digits gives an empty list, while "0" keeps
  // its single zero.
  for (size_t start = version.find_first_of(kDigits); start != version.npos;) {
    const size_t end = version.find_first_not_of(kDigits, start);
    numbers.push_back(Utils::ExtractFigure(version.substr(start, end - start)));
    start = version.find_first_of(kDigits, end);
  }
  while (numbers.size() > 1 && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

void FirebaseManager::InitSDK() {
  initTime = Clock::Now();
  FirebaseHandler& handler = FirebaseHandler::Instance();
  // Both callbacks are in place before the handler starts, so neither result can arrive unheard.
  handler.FirebaseInitSuccessCallBack.Replace(this, [this] { FirebaseInitSuccessCallBack(); });
  handler.RemoteConfigFetchSuccessCallBack.Replace(this, [this] { RemoteConfigFetchSuccessCallBack(); });
  handler.InitSDK();
}

void FirebaseManager::FirebaseInitSuccessCallBack() {
  SetDefaultValues();
  InitMessage();
  Analytics::Report(kInitEvent, {{"time", SpanText(Clock::Now() - initTime)}});
  FireBaseInitSuccessCallBack.Send();
}

void FirebaseManager::RemoteConfigFetchSuccessCallBack() {
  Dispatcher::Instance().QueueOnMainThread(this, [this] { FireRemoteConfigFetchSuccessCallBack.Send(); });
}

void FirebaseManager::SetDefaultValues() {
  const FirebaseConfig::Defaults defaults = FirebaseConfig::RemoteConfigDefaultDic();
  for (const auto& [key, value] : defaults) {
    OstraLog::Log(this, "默认值设置", "Firebase默认值字典 key:{0} value:{1}", key, FirebaseConfig::ToText(value));
  }
  FirebaseHandler::Instance().InitDefaultValuesAndFetch(defaults);
}

void FirebaseManager::InitMessage() {
  // The permission is looked up when the queued call runs, not when it is queued.
  Dispatcher::Instance().QueueOnMainThread(
      this, [] { FirebaseHandler::Instance().InitMessage(HelperUtil::HaveNotificatoinLimits()); });
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventParams& eventDic) {
  FirebaseHandler::Instance().LogEvent(eventName, eventDic);
}

bool FirebaseManager::GetBoolRemoteConfig(std::string_view key) {
  return FirebaseHandler::Instance().GetRemoteConfigValue<bool>(key);
}

int FirebaseManager::GetIntRemoteConfig(std::string_view key) {
  return FirebaseHandler::Instance().GetRemoteConfigValue<int>(key);
}

float FirebaseManager::GetFloatRemoteConfig(std::string_view key) {
  return FirebaseHandler::Instance().GetRemoteConfigValue<float>(key);
}

std::string FirebaseManager::GetStringRemoteConfig(std::string_view key) {
  return FirebaseHandler::Instance().GetRemoteConfigValue<std::string>(key);
}

bool FirebaseManager::GDPRCheck() const {
  try {
    const auto& backend = Tarn_Firebase::FirebaseHelper::Instance();
    // Read from the helper directly instead of through `GetBoolRemoteConfig`; without a value the
    // popup is not asked for.
    const bool asked = backend.GetRemoteConfigValue<bool>(GFirebaseKey::GDPR_POPUP).value_or(false);
    Log::Info("Firebase调试————GDPR信息:{}", asked);
    return asked;
  } catch (const std::invalid_argument& error) {
    Log::Info("Firebase调试——错误:{}", error.what());
    return false;
  }
}

std::optional<UpdateNotice> FirebaseManager::UpdateCheck() {
  const std::string text = GetStringRemoteConfig(GFirebaseKey::UPDATE_WINDOW);
  if (text.empty()) {
    Log::Info("Firebase调试——没有默认值");
    return std::nullopt;
  }
  Log::Info("Firebase调试————升级信息:{}", text);

  // A text that does not parse becomes an empty map, so the version below is empty, has no numbers
  // and ends in no notice.
  TextMap members = ParseJsonMembers(text).value_or(TextMap());
  const UpdateNotice notice{members["upgdate_to_version"], members["update_text"], members["force_to_receive"] == "1"};
  const std::string& localVersion = Scene::Current().Options().appVersion;
  const std::vector<int> online = VersionNumbers(notice.upgdate_to_version);
  const std::vector<int> local = VersionNumbers(localVersion);
  if (online.empty() || local.empty()) {
    Log::Info("Firebase调试——错误:there are no two versions to compare");
    return std::nullopt;
  }

  Log::Info("Firebase调试————onlineVersion:{}\nlocalVersion:{}", notice.upgdate_to_version, localVersion);
  // Lists compare number by number: local 1.9 is older than online 1.10 because 9 < 10, where a
  // comparison of texts would say the opposite. If one list begins the other, the shorter is
  // older, as 1.3 is to 1.3.1.
  const bool newer = local < online;
  Log::Info("{}", newer ? "Firebase调试——线上版本更高级，需要升级" : "Firebase调试——不需要升级");
  return newer ? std::optional(notice) : std::nullopt;
}

}  // namespace kestrine
