#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"
#include "services/account/NetWorkData.h"

namespace kestrine {

/// Takes over what the account server's copy has more of: albums that are still locked here, and a later level. It
/// never takes anything away, and never moves the player in the middle of a level.
class ProgressRestore : public Singleton<ProgressRestore> {
 public:
  ProgressRestore();

  /// Restores now, or once the level in play is left or won. `action` runs if the copy's level, which counts from 1,
  /// lay above the running index.
  void Receive(SyncDataResponse::Data copy, Callback<> action);

 private:
  struct Waiting {
    SyncDataResponse::Data copy;
    Callback<> action;
  };

  void RestoreUnlessPlaying();

  std::vector<Waiting> waiting_;
};

}  // namespace kestrine
