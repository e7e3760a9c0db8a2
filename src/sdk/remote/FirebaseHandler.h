#pragma once

#include "sdk/remote/FirebaseHelper.h"

namespace kestrine::Tarn_Firebase {

/// What the game calls of the mobile backend. `FirebaseHelper` does the work.
class FirebaseHandler : public Singleton<FirebaseHandler> {
 public:
  static FirebaseHandler& Inst() { return Instance(); }

  void InitSDK();
  void LogEvent(std::string_view name, const EventParams& eventDic) const { helper_.LogEvent(name, eventDic); }
  void InitDefaultValuesAndFetch(const FirebaseConfig::Defaults& defaultValueDic);
  void InitMessage(bool haveNotificationLimits) { helper_.InitFirebaseMessaging(haveNotificationLimits); }

  /// The remote value; or the local default, whose type `T` has to be, while the loading screen is on top and when
  /// there is no remote value that reads as a `T`.
  template <class T>
  T GetRemoteConfigValue(std::string_view key) const;

  Signal<> FirebaseInitSuccessCallBack;
  Signal<> RemoteConfigFetchSuccessCallBack;

 private:
  FirebaseHelper& helper_ = FirebaseHelper::Instance();
};

}  // namespace kestrine::Tarn_Firebase
