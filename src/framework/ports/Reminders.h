#pragma once

#include <string>

#include "engine/core/Manager.h"

namespace kestrine {

/// Notifications that call the player back. `NotificationTool` serves it.
class Reminders : public Singleton<Reminders> {
 public:
  /// Where the device permits notifications, starts the service and cancels what an earlier run scheduled.
  virtual void InitNotifications() = 0;
  /// Schedules a reminder from tomorrow at `hour`, if the device and the player allow it.
  virtual void NotificationDailyMessage(const std::string& title, const std::string& message, int hour,
                                        const std::string& type, int id) = 0;
};

}  // namespace kestrine
