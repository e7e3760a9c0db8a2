#pragma once

#include <string>

#include "engine/core/Manager.h"

namespace kestrine {

/// The values that can be changed from afar, each with a local default. `FirebaseManager` serves it.
class RemoteConfig : public Singleton<RemoteConfig> {
 public:
  virtual int GetIntRemoteConfig(std::string_view key) = 0;
  virtual std::string GetStringRemoteConfig(std::string_view key) = 0;
};

}  // namespace kestrine
