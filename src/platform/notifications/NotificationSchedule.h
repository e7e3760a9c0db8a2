#pragma once

#include "platform/notifications/LocalNotifications.h"

namespace kestrine {

/// Keeps the schedule as a JSON file in the data folder; there is no file while there is nothing to keep.
class NotificationSchedule final : public LocalNotifications {
 public:
  static constexpr std::string_view kFile = "notifications.json";

  void Initialize() override {}
  void Schedule(LocalNotification notification) override;
  void CancelAll() override;
  void SetBadge(int number) override;

  void OnFrame(Phase phase) override;

 private:
  std::error_code Store() const;

  std::map<int, LocalNotification> byId_;
  int badge_ = 0;
  bool changed_ = false;
};

}  // namespace kestrine
