#pragma once

#include "engine/core/Clock.h"
#include "framework/ports/Reminders.h"

namespace kestrine {

enum class NOTIFICATION_REPEAT_TYPE { NONE = 0, DAY = 16, WEEK = 256 };

/// Decides which reminders are scheduled: none unless the device permits them and the player has switched them on.
class NotificationTool final : public Reminders {
 public:
  /// Where the device permits notifications, cancels those of the last run.
  static void Init();
  void InitNotifications() override { Init(); }
  static void CleanNotification();
  /// No platform of the game has to be asked first.
  static void AskNotificatoinLimits() {}

  void NotificationDailyMessage(const std::string& title, const std::string& message, int hour, const std::string& type,
                                int id) override;
  /// A first trigger that is not in the future schedules nothing.
  static void NotificationMessage(const std::string& title, const std::string& message, DateTime firstTrigger,
                                  NOTIFICATION_REPEAT_TYPE repeat, const std::string& type, int id);
};

}  // namespace kestrine
