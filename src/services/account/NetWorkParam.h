#pragma once

#include <optional>
#include <string>

#include "platform/http/HttpClient.h"

namespace kestrine {

/// The signed JSON bodies and the headers of the requests to the account server.
class NetWorkParam {
 public:
  static std::string TokenParam();
  /// None while the player has no account.
  static std::optional<std::string> PostDataParam();
  static std::string GetDataParam();
  static HttpFields Header();
};

}  // namespace kestrine
