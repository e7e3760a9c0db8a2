#pragma once

#include "framework/core/EventParams.h"
#include "framework/remote/FirebaseConfig.h"
#include "platform/remote/MobileBackend.h"

namespace kestrine::Tarn_Firebase {

/// Makes the calls to the mobile backend: its analytics, its remote values and its push messages.
class FirebaseHelper : public Singleton<FirebaseHelper> {
 public:
  static FirebaseHelper& Inst() { return Instance(); }

  void InitSDK();
  /// An event that comes before the backend has started is dropped.
  void LogEvent(std::string_view eventName, const EventParams& eventDic) const;
  /// Installs the defaults and starts the run's one fetch.
  void InitDefaultValues(const FirebaseConfig::Defaults& defaultValueDic);
  void InitFirebaseMessaging(bool haveNotificationLimits);

  /// The backend's value as a bool, text, int, std::int64_t, float or double; none before the start and for an unknown
  /// key. One that does not read as a `T` throws `std::invalid_argument`.
  template <class T>
  std::optional<T> GetRemoteConfigValue(std::string_view key) const {
    const std::string* text = FindValue(key);
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
      return *text;
    } else if constexpr (std::is_same_v<T, bool>) {
      return ToBoolean(*text);
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(ToInteger(*text));
    } else {
      return static_cast<T>(ToFloating(*text));
    }
  }

  Signal<> FirebaseInitSuccessEvent;
  Signal<> RemoteConfigFetchSuccessEvent;

 private:
  static bool ToBoolean(std::string text);
  static std::int64_t ToInteger(std::string_view text);
  static double ToFloating(std::string_view text);

  const std::string* FindValue(std::string_view key) const;
  void OnDependenciesChecked(DependencyStatus status);
  void FetchComplete(FetchStatus status);
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const std::string& senderId);

  bool _isInit = false;
};

}  // namespace kestrine::Tarn_Firebase
