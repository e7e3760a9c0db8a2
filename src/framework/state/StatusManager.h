#pragma once

#include <memory>
#include <string_view>

#include "framework/config/Award.h"
#include "framework/core/ManagerBase.h"
#include "framework/state/GPlayPrefKey.h"
#include "framework/state/UserInfo.h"

namespace kestrine {

/// The player's stored state: `StatusManager::Coin()`, `StatusManager::Hint.Add(-1)`, and so for every line of
/// `GPlayPrefKey`.
class StatusManager : public ManagerBase<StatusManager, 36000>, public GPlayPrefKey {
 public:
  StatusManager();

  /// Gives the missing values their start values, lifts a stock that was stored below 0, and begins to read the user
  /// info.
  void InitStatus();

  /// Adds an award to the stock of its kind, with nothing shown. A kind that has no stock is left out.
  static void AddAward(const Award& award);

  /// The best stars of the level at a running index.
  static int GetLevelStar(int totalLevelIndex);
  static void SetLevelStar(int totalLevelIndex, int star);

  /// Flags under names of the caller's own, such as the guides'.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);

  /// Brings `LevelGroup` up to the remote configuration's version. False when the remote value cannot be used.
  bool CheckLevelDataGroup();

  /// Take the store on the main thread; any thread may then use it.
  static const std::shared_ptr<UserInfoStore>& userInfo() { return Instance().userInfo_; }
  static void LoadUserInfo() { userInfo()->BeginLoad(); }
  static void SaveUserInfo() { userInfo()->Save(); }

  /// Whether the screen is at least twice as tall as it is wide.
  bool screenFitSwitch = false;

 private:
  std::shared_ptr<UserInfoStore> userInfo_;
};

}  // namespace kestrine
