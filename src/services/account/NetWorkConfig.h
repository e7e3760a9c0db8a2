#pragma once

#include "engine/core/Settings.h"

namespace kestrine {

/// Where the account server is.
struct NetWorkConfig {
  /// Ends in "/api/v1/"; empty when there is no server.
  static const std::string& requestUrl() { return Settings::String("account.url"); }

  static constexpr const char* token = "register";
  static constexpr const char* syncData = "syncData";
  static constexpr const char* getData = "getData";
};

}  // namespace kestrine
