/*
 * Gathers changes to the schedule in memory and writes them as one whole file in the frame's Flush
 * phase, so several calls between two flushes cost a single write. Schedule, CancelAll and
 * SetBadge alter the members and set changed_; OnFrame takes that flag and calls Store.
 */
#include "platform/notifications/NotificationSchedule.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"

namespace kestrine {

void NotificationSchedule::Schedule(LocalNotification notification) {
  const int id = notification.id;
  byId_[id] = std::move(notification);
  changed_ = true;
}

void NotificationSchedule::CancelAll() {
  byId_.clear();
  changed_ = true;
}

void NotificationSchedule::SetBadge(int number) {
  badge_ = number;
  changed_ = true;
}

void NotificationSchedule::OnFrame(Phase phase) {
  // The phase is tested first, so other phases leave the flag set. It is cleared before the write,
  // so after a failure the next attempt waits for another change.
  if (phase != Phase::Flush || !std::exchange(changed_, false)) return;
  if (const std::error_code error = Store()) Log::Error("the reminders could not be stored: {}", error.message());
}

std::error_code NotificationSchedule::Store() const {
  using Json = nlohmann::ordered_json;
  const std::filesystem::path file = Scene::Current().Options().dataFolder / kFile;
  // Removing a file that is not there is no error, so an empty schedule can be stored repeatedly.
  if (byId_.empty() && badge_ == 0) {
    std::error_code error;
    std::filesystem::remove(file, error);
    return error;
  }

  Json notifications = Json::array();
  for (const auto& [id, notification] : byId_) {
    notifications.push_back({{"id", id},
                             {"trigger", FormatDate(notification.trigger)},
                             {"intervalSeconds", notification.intervalSeconds},
                             {"title", notification.title},
                             {"text", notification.text},
                             {"userData", notification.userData},
                             {"badge", notification.badge}});
  }
  const Json schedule{{"badge", badge_}, {"notifications", notifications}};
  // Invalid UTF-8 in a title or text is written as the replacement character; the library's
  // default handler would throw instead.
  return files::Replace(file, schedule.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
}

}  // namespace kestrine
