#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kestrine {

class Dispatcher;

/// The identifiers of the player's account.
struct UserInfo {
  std::string token;          ///< from the account server
  std::string firebasetoken;  ///< for push messages
  std::optional<std::string> Apple_id;
};

/// The user info and its file, which only its owner may read. Any thread may use it; one that comes before the file
/// has been read waits for that.
class UserInfoStore : public std::enable_shared_from_this<UserInfoStore> {
 public:
  UserInfoStore(std::filesystem::path file, Dispatcher& dispatcher);

  /// Reads the file on a pool worker.
  void BeginLoad();
  bool Loaded() const { return loaded_; }

  UserInfo Get();
  /// Changes the record and saves it: `Update([&](UserInfo& info) { info.token = token; })`.
  void Update(const std::function<void(UserInfo&)>& change);
  /// Has a pool worker write the record as it stands by then.
  void Save();

 private:
  std::unique_lock<std::mutex> LockLoaded();

  const std::filesystem::path file_;
  Dispatcher& dispatcher_;
  std::mutex mutex_;
  UserInfo record_;
  std::atomic<bool> loaded_ = false;
};

}  // namespace kestrine
