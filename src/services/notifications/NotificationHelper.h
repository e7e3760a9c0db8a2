#pragma once

#include "engine/motion/Routine.h"
#include "platform/notifications/LocalNotifications.h"

namespace kestrine {

/// What a notification carries besides its texts.
struct UTNotifyData {
  int GetId() const { return _id; }
  const std::map<std::string, std::string>& GetData() const { return _data; }

  int _id = 0;
  std::map<std::string, std::string> _data;
};

/// Makes the calls to the device's schedule of notifications.
class NotificationHelper : public Singleton<NotificationHelper> {
 public:
  static NotificationHelper& Inst() { return Instance(); }

  void Init();
  /// After `Init`, cancels everything at the end of the frame.
  void CleanAll();
  /// Also clears the badge.
  static void CancelAll();

  static void ScheduleNotification(LocalNotification notification);
  static void ScheduleNotification(LocalNotification notification, std::chrono::seconds fromNow);
  static void ScheduleNotificationRepeating(LocalNotification notification, std::chrono::seconds interval);
  static void ScheduleNotificationRepeatingByDay(LocalNotification notification);

 private:
  static Routine CancelAllAtEndOfFrame();

  bool _isInit = false;
};

}  // namespace kestrine
