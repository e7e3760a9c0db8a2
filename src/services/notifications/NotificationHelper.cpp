/*
 * Passes notifications on to `LocalNotifications`. The scheduling calls lead into one another: the
 * daily one sets a repeat of one day, the repeating and the delayed ones each fill in one field,
 * and all end in the plain overload, which logs and schedules. Cancelling is put off to the end of
 * the frame by `CleanAll`, or done at once by `CancelAll`.
 */
#include "services/notifications/NotificationHelper.h"

#include "engine/core/Log.h"

namespace kestrine {

void NotificationHelper::Init() {
  LocalNotifications::Instance().Initialize();
  _isInit = true;
}

void NotificationHelper::CleanAll() {
  if (_isInit) StartRoutine(this, CancelAllAtEndOfFrame());
}

Routine NotificationHelper::CancelAllAtEndOfFrame() {
  // Whatever is scheduled between `CleanAll` and the end of that frame is cancelled as well.
  co_await EndOfFrame();
  CancelAll();
}

void NotificationHelper::CancelAll() {
  LocalNotifications::Instance().CancelAll();
  LocalNotifications::Instance().SetBadge(0);
}

void NotificationHelper::ScheduleNotification(LocalNotification notification) {
  Log::Info("notification set time is :{}, text is :{}", FormatDate(notification.trigger), notification.title);
  LocalNotifications::Instance().Schedule(std::move(notification));
}

void NotificationHelper::ScheduleNotification(LocalNotification notification, std::chrono::seconds fromNow) {
  notification.trigger = Clock::Now() + fromNow;
  ScheduleNotification(std::move(notification));
}

void NotificationHelper::ScheduleNotificationRepeating(LocalNotification notification, std::chrono::seconds interval) {
  // Only the interval is set here, so the caller must have filled in the first trigger.
  notification.intervalSeconds = int(interval.count());
  ScheduleNotification(std::move(notification));
}

void NotificationHelper::ScheduleNotificationRepeatingByDay(LocalNotification notification) {
  ScheduleNotificationRepeating(std::move(notification), std::chrono::days(1));
}

}  // namespace kestrine
