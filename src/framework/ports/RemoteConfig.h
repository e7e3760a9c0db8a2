#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// The values that can be changed from afar, each with a local default. `FirebaseManager` serves it.
class RemoteConfig : public Singleton<RemoteConfig> {
 public:
  virtual int GetIntRemoteConfig(std::string_view key) = 0;
  virtual std::string GetStringRemoteConfig(std::string_view key) = 0;
  virtual bool GetBoolRemoteConfig(std::string_view key) = 0;
  virtual float GetFloatRemoteConfig(std::string_view key) = 0;

  /// The backend has started; fetched values have been activated.
  Signal<> FireBaseInitSuccessCallBack;
  Signal<> FireRemoteConfigFetchSuccessCallBack;
};

}  // namespace kestrine
