#pragma once

#include <optional>

#include "engine/core/Clock.h"
#include "framework/core/EventParams.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/remote/GFirebaseKey.h"

namespace kestrine {

/// A newer version, as the remote value "update_popup" announces it.
struct UpdateNotice {
  std::string upgdate_to_version;
  std::string update_text;
  /// The update cannot be put off.
  bool force_to_receive = false;
};

/// The game's side of the mobile backend: starts it and reads its remote values.
class FirebaseManager final : public RemoteConfig {
 public:
  static FirebaseManager& Instance() { return Serving<FirebaseManager>(); }

  void InitSDK();
  /// To this back-end alone; the game's events go through `AnalyticManager`.
  void LogEvent(std::string_view eventName, const EventParams& eventDic);

  /// Each key of `GFirebaseKey` is read as the type of its default, which is the answer while the loading screen is on
  /// top and when there is no usable remote value.
  bool GetBoolRemoteConfig(std::string_view key) override;
  int GetIntRemoteConfig(std::string_view key) override;
  float GetFloatRemoteConfig(std::string_view key) override;
  std::string GetStringRemoteConfig(std::string_view key) override;

  /// Whether the consent popup is asked for. It is answered on the loading screen too.
  bool GDPRCheck() const;
  /// None unless a version newer than this one is announced.
  std::optional<UpdateNotice> UpdateCheck();
  std::nullopt_t ReturnedGiftCheck() const { return std::nullopt; }

 private:
  void FirebaseInitSuccessCallBack();
  void RemoteConfigFetchSuccessCallBack();
  void SetDefaultValues();
  void InitMessage();

  DateTime initTime = kMinDate;
};

}  // namespace kestrine
