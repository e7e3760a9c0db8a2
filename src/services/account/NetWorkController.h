#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// Keeps a copy of a signed-in player's progress on the account server, and brings back what is ahead of this install.
/// With no server configured nothing is sent. Actions run on the main thread.
class NetWorkController : public Singleton<NetWorkController> {
 public:
  /// Registers the install unless it has a token, as soon as the user info has been read.
  static void GetTokenResponse();
  /// Uploads the level and the albums. `action` runs when the request has ended, well or badly; not when there was
  /// nothing to send.
  static void PostDataResponse(Callback<> action = {});
  /// Downloads them for `ProgressRestore`. `action` runs after a restore whose level lay above the running index.
  static void GetDataResponse(Callback<> action = {});
};

}  // namespace kestrine
