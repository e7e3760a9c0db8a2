/*
 * Keeps game time, which advances by frames, apart from the calendar, which is either the device's
 * or a stepped one moved by Tick and Skip. Dates are written and read in one fixed form.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace kestrine {

using namespace std::chrono;

namespace {

constexpr double kLongestFrame = 0.1;

}  // namespace

std::string FormatDate(DateTime time) {
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(floor<seconds>(time - MidnightBefore(time)));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &year, &month, &day, &hour, &minute, &second);
  // Fields that sscanf didn't reach are still 0, so a text without a full date fails here.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;  // "-1" reads as four thousand million
  // For 2024-02-30 this gives 1 March, which is then written differently from the text and
  // refused.
  const DateTime time = MakeDate(int(year), month, day) + hours(hour) + minutes(minute) + seconds(second);
  // Writing it again catches a 30 February and stray characters alike.
  return FormatDate(time) == text ? std::optional(time) : std::nullopt;
}

DateTime Clock::Now() {
  if (const auto& stepped = Instance().steppedNow_) return *stepped;
  return DateTime(floor<microseconds>(system_clock::now().time_since_epoch()) + UtcOffset());
}

seconds Clock::UtcOffset() {
  const auto& stepped = Instance().steppedNow_;
  // A stepped calendar asks for the offset at its own date, not at today's.
  const std::time_t moment = stepped ? floor<seconds>(stepped->time_since_epoch()).count() : std::time(nullptr);
  std::tm local{};
  localtime_r(&moment, &local);
  return seconds(local.tm_gmtoff);
}

// A frame of 0.25 seconds moves a stepped calendar by all of it but counts as 0.1 of game time, or
// 0.2 at a time scale of 2. While paused, only the calendar and the outside delta move.
void Clock::Tick(double frameSeconds, bool paused) {
  Skip(ceil<microseconds>(duration<double>(frameSeconds)));
  const double counted = std::min(frameSeconds, kLongestFrame);
  const double played = paused ? 0 : counted;
  outsideDelta_ = float(counted);
  unscaledDelta_ = float(played);
  delta_ = float(played * timeScale_);
  unscaledTime_ += played;
  time_ += played * timeScale_;
  if (!paused) ++frame_;
}

void Clock::Skip(microseconds span) {
  if (steppedNow_) *steppedNow_ += span;
}

}  // namespace kestrine
