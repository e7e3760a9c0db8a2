/*
 * Implements stateless helpers for delays, overlap tests and durations as text.
 */
#include "sdk/Util.h"

#include "engine/scene/Node.h"

namespace kestrine {

Action Util::Delay(Owner owner, float second, std::function<void()> callback) {
  return kestrine::Delay(std::move(owner), std::trunc(second * 1000) / 1000, std::move(callback));
}

bool Util::IsRectTransformOverlap(const Node& first, const Node& second) {
  const Vec2 distance = glm::abs(first.CanvasPosition() - second.CanvasPosition());
  // Half the summed sizes is the distance at which two centred boxes touch, and touching does not
  // count: widths of 40 and 60 overlap only below 50.
  const Vec2 reach = (first.Size() + second.Size()) / 2.f;
  return distance.x < reach.x && distance.y < reach.y;
}

std::string Util::sec_to_hms(std::int64_t seconds) {
  // Hours do not wrap at a day: 97445 gives "27:04:05".
  const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string Util::sec_to_DayHms(std::int64_t seconds) {
  // Rounds down to whole days, so 200000 gives "2 Days" and 86399 still "23:59:59".
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::seconds(seconds)).count();
  return days >= 1 ? fmt::format("{} Days", days) : sec_to_hms(seconds);
}

}  // namespace kestrine
