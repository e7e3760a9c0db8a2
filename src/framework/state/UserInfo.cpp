/*
 * Holds the account identifiers in one record behind a mutex and carries it to and from a JSON
 * file. Access to the record goes through `LockLoaded`, which reads the file on first use, while
 * `BeginLoad` and `Save` do their work on the dispatcher. Both call `shared_from_this`, so the
 * store must be owned by a `shared_ptr`.
 */
#include "framework/state/UserInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "framework/state/SaveFile.h"

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;

UserInfo ParseUserInfo(std::string_view text) {
  const Json json = ParseJson(text);
  const JsonRecord record(json);
  UserInfo info;
  record.Read("token", info.token);
  record.Read("firebasetoken", info.firebasetoken);
  if (record.Find("Apple_id")) info.Apple_id = record.Get<std::string>("Apple_id");
  return info;
}

std::string UserInfoText(const UserInfo& info) {
  return JsonText({{"token", info.token},
                   {"firebasetoken", info.firebasetoken},
                   {"Apple_id", info.Apple_id ? Json(*info.Apple_id) : Json()}});
}

/// For a file that came from elsewhere, such as a backup.
void HideFromOthers(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  // The error is dropped because the file may not exist yet, as on a first run.
  std::error_code ignored;
  fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
}

}  // namespace

UserInfoStore::UserInfoStore(std::filesystem::path file, Dispatcher& dispatcher)
    : file_(std::move(file)), dispatcher_(dispatcher) {}

void UserInfoStore::BeginLoad() {
  // The captured pointer keeps the store alive until the task has run. The returned lock is
  // discarded at once, which frees the mutex after the load.
  dispatcher_.RunAsync([self = shared_from_this()] { self->LockLoaded(); });
}

UserInfo UserInfoStore::Get() {
  const auto lock = LockLoaded();
  return record_;
}

void UserInfoStore::Update(const std::function<void(UserInfo&)>& change) {
  {
    // The lock ends with this block because `Save` leads to the same mutex, which is not
    // recursive. For the same reason `change` must not call `Get` or `Update`.
    const auto lock = LockLoaded();
    change(record_);
  }
  Save();
}

void UserInfoStore::Save() {
  dispatcher_.RunAsync([self = shared_from_this()] {
    // The text is made when the task runs, so of two quick updates both tasks may write the newer
    // record. Holding the lock through the write keeps saves from overlapping.
    const auto lock = self->LockLoaded();
    if (WriteSaveFile(self->file_, UserInfoText(self->record_), files::Access::OwnerOnly)) {
      Log::Info("userInfo————保存成功");
    }
  });
}

// Whoever comes first reads the file, so nobody waits for a load that has not been queued yet.
std::unique_lock<std::mutex> UserInfoStore::LockLoaded() {
  std::unique_lock lock(mutex_);
  if (!loaded_) {
    HideFromOthers(file_);
    record_ = LoadSaveFile(file_, "userInfo", ParseUserInfo).value_or(UserInfo());
    // Set last, since `Loaded` reads the flag without the mutex and must not see true before the
    // record is filled.
    loaded_ = true;
  }
  return lock;
}

}  // namespace kestrine
