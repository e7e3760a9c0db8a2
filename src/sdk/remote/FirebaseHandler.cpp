/*
 * Passes the game's calls down to `FirebaseHelper` and raises that helper's two events again as
 * its own signals. A config read tries the helper first and falls back to the local default, so it
 * has an answer before the backend has started too. The log tells which side answered.
 */
#include "sdk/remote/FirebaseHandler.h"

#include "framework/core/OstraLog.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"

namespace kestrine::Tarn_Firebase {
namespace {

// In the order of FirebaseConfig::Value.
constexpr std::string_view kTypeNames[] = {"bool", "int", "float", "string"};

}  // namespace

void FirebaseHandler::InitSDK() {
  // Both relays are in place before the start, so a result that comes at once is still passed on.
  helper_.FirebaseInitSuccessEvent.Replace(this, [this] { FirebaseInitSuccessCallBack.Send(); });
  helper_.RemoteConfigFetchSuccessEvent.Replace(this, [this] { RemoteConfigFetchSuccessCallBack.Send(); });
  helper_.InitSDK();
}

void FirebaseHandler::InitDefaultValuesAndFetch(const FirebaseConfig::Defaults& defaultValueDic) {
  Log::Info("Firebase调试——设置默认值2");
  helper_.InitDefaultValues(defaultValueDic);
}

template <class T>
T FirebaseHandler::GetRemoteConfigValue(std::string_view key) const {
  const FirebaseConfig::Value local = FirebaseConfig::DefaultOf(key);
  if (UIManager::Instance().IsOnTop(Routes::PanelPreload)) return std::get<T>(local);

  const std::string_view type = kTypeNames[local.index()];
  try {
    if (const std::optional<T> remote = helper_.GetRemoteConfigValue<T>(key)) {
      OstraLog::Log(this, "", "取远程配置key:{0} type:{1} value:{2}", key, type, *remote);
      return *remote;
    }
  } catch (const std::invalid_argument& error) {
    // A remote text such as "abc" read as an int lands here, and the local default below answers
    // instead.
    OstraLog::Log(this, "", " 错误 {0}", error.what());
  }
  OstraLog::Log(this, "", "取本地配置key:{0} type:{1} value:{2}", key, type, std::get<T>(local));
  return std::get<T>(local);
}

// The template's body is in this source file, so callers elsewhere can link only with the types
// listed here.
template bool FirebaseHandler::GetRemoteConfigValue(std::string_view) const;
template int FirebaseHandler::GetRemoteConfigValue(std::string_view) const;
template float FirebaseHandler::GetRemoteConfigValue(std::string_view) const;
template std::string FirebaseHandler::GetRemoteConfigValue(std::string_view) const;

}  // namespace kestrine::Tarn_Firebase
