/*
 * Words the notice that says when an event opens, and works out the time left for events that
 * start on a date. StartNotice asks TimeToStart first: a dated event shows a clock within its last
 * day and month and day before that. Other events fall through to the unlock level, or to the bare
 * opening words.
 */
#include "daily/chooser/StartNotice.h"

#include <fmt/format.h>

#include "daily/events/Season.h"
#include "framework/tables/TableText.h"
#include "framework/text/LanguageManager.h"

namespace kestrine {
namespace {

using std::chrono::days;

constexpr std::string_view kMonths[] = {"Jan.", "Feb.", "Mar.",  "Apr.", "May.", "Jun.",
                                        "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};

std::string Opens(std::string_view when) {
  return fmt::format("{} {}", LanguageManager::GetText(GLanguage::DaliyChallenge_Login_Start_In), when);
}

/// The hours, minutes and seconds of `span`, each padded with zeros to that many digits.
std::string ClockText(DateTime::duration span, int digits) {
  // The remainder drops whole days: 93784 seconds, a day and 2:03:04, gives "2:3:4" with one digit
  // and "02:03:04" with two.
  const std::chrono::hh_mm_ss time(span % days(1));
  return fmt::format("{0:0{3}}:{1:0{3}}:{2:0{3}}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                     digits);
}

/// Of a row whose date is a valid one.
std::string MonthAndDay(const DailyChallengeTemplete& row) {
  const std::chrono::year_month_day date(std::chrono::floor<days>(*row.StartDate()));
  return fmt::format("{}{}", kMonths[unsigned(date.month()) - 1], SplitText(row.date, "/").at(1));
}

}  // namespace

std::optional<DateTime::duration> TimeToStart(const DailyEventData& event) {
  const DailyChallengeTemplete& row = *event.dailyChallengeTemplete;
  const std::optional<DateTime> start = row.StartDate();
  if (row.type != DailyChallengeTemplete::kStartsByDate || !start) return std::nullopt;
  // A start that has passed gives zero, not a negative span and not an empty result, so the event
  // still counts as dated.
  return std::max(*start - Clock::Now(), DateTime::duration::zero());
}

bool StartsWithinADay(const DailyEventData& event) {
  const auto remaining = TimeToStart(event);
  return remaining && *remaining <= days(1);
}

std::string StartNotice(const DailyEventData& event, int listIndex) {
  const DailyChallengeTemplete& row = *event.dailyChallengeTemplete;
  if (const auto remaining = TimeToStart(event)) {
    return Opens(StartsWithinADay(event) ? ClockText(*remaining, 1) : MonthAndDay(row));
  }
  // The level comes from the season at this list position, not from the event's id, so `listIndex`
  // has to belong to `event`.
  const Season* season = Season::AtListIndex(listIndex);
  if (season && row.type == DailyChallengeTemplete::kStartsByLevel) {
    return Opens(fmt::format("Lv.{}", season->unlockLevel));
  }
  return Opens("");
}

std::string CountdownNotice(DateTime::duration remaining) { return Opens(ClockText(remaining, 2)); }

}  // namespace kestrine
