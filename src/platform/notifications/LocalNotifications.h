#pragma once

#include <map>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Manager.h"

namespace kestrine {

struct LocalNotification {
  static constexpr int kKeepBadge = -1;

  int id = 0;
  DateTime trigger = kMinDate;
  /// 0 for one that comes once.
  int intervalSeconds = 0;
  std::string title;
  std::string text;
  std::map<std::string, std::string> userData;
  int badge = kKeepBadge;
};

/// The device's schedule of notifications, which outlives the run.
class LocalNotifications : public Singleton<LocalNotifications> {
 public:
  virtual void Initialize() = 0;
  /// Takes the place of a notification with the same id.
  virtual void Schedule(LocalNotification notification) = 0;
  virtual void CancelAll() = 0;
  virtual void SetBadge(int number) = 0;
};

}  // namespace kestrine
