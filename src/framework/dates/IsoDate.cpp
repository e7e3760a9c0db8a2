/*
 * Converts between `IsoDate` and ISO 8601 text, with an optional fraction and UTC offset. The
 * local time and the offset are kept apart: neither direction shifts the time by the offset.
 */
#include "framework/dates/IsoDate.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/tables/TableText.h"

namespace kestrine {
namespace {

using std::chrono::microseconds;
using std::chrono::minutes;

constexpr std::string_view kDigits = "0123456789";
// The lengths come from sample texts, so they double as the positions where the "T" and the
// fraction begin.
constexpr size_t kDayLength = std::string_view("2026-03-02").size();
constexpr size_t kWholeSecondsLength = std::string_view("2026-03-02T10:00:00").size();
constexpr size_t kMicrosecondDigits = 6;

std::string FractionText(DateTime time) {
  // Rounding down, not towards zero, keeps the fraction positive for times before the clock's
  // epoch too.
  const microseconds fraction = time - std::chrono::floor<std::chrono::seconds>(time);
  if (fraction == microseconds::zero()) return "";
  const std::string digits = fmt::format(".{:06}", fraction.count());
  // Trailing zeros go, so 250000 microseconds become ".25". A non-zero digit is certain here
  // because zero returned above.
  return digits.substr(0, digits.find_last_not_of('0') + 1);
}

std::string OffsetText(minutes offset) {
  const std::chrono::hh_mm_ss span(offset);
  // The parts of `hh_mm_ss` carry no sign, so it is written separately: -90 minutes give "-01:30".
  return fmt::format("{}{:02}:{:02}", span.is_negative() ? '-' : '+', span.hours().count(), span.minutes().count());
}

/// Takes a leading ".25" off the text.
microseconds TakeFraction(std::string_view& text) {
  if (!text.starts_with('.')) return {};
  const size_t end = std::min(text.find_first_not_of(kDigits, 1), text.size());
  std::string digits(text.substr(1, end - 1));
  text.remove_prefix(end);
  // Pads or cuts to microseconds: "25" becomes "250000", and "1234567" loses its last digit.
  digits.resize(kMicrosecondDigits, '0');
  return microseconds(ParseInt(digits).value_or(0));
}

std::optional<minutes> ParseOffset(std::string_view text) {
  if (text == "Z") return minutes(0);
  // Only the six-character form passes, so "+0100" is refused. The size test also protects
  // `text[0]` from empty text.
  if (text.size() != std::string_view("+01:00").size() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const std::vector<int> parts = IntList(text.substr(1), ":");
  if (parts.size() != 2) return std::nullopt;
  const minutes span = std::chrono::hours(parts[0]) + minutes(parts[1]);
  // The sign covers hours and minutes alike: "-05:30" is -330 minutes.
  return text[0] == '-' ? -span : span;
}

}  // namespace

std::string FormatIsoDate(const IsoDate& date) {
  std::string text = FormatDate(date.local);
  std::ranges::replace(text, ' ', 'T');
  return text + FractionText(date.local) + (date.utcOffset ? OffsetText(*date.utcOffset) : "");
}

std::optional<IsoDate> ParseIsoDate(std::string_view text) {
  // The length test must come first, as it makes reading `text[kDayLength]` valid.
  if (text.size() < kWholeSecondsLength || text[kDayLength] != 'T') return std::nullopt;
  std::string wholeSeconds(text.substr(0, kWholeSecondsLength));
  wholeSeconds[kDayLength] = ' ';
  const std::optional<DateTime> time = ParseDate(wholeSeconds);
  if (!time) return std::nullopt;

  text.remove_prefix(kWholeSecondsLength);
  const microseconds fraction = TakeFraction(text);
  const std::optional<minutes> offset = ParseOffset(text);
  // No offset is fine if nothing is left over; any other unread text makes the whole date invalid.
  if (!offset && !text.empty()) return std::nullopt;
  return IsoDate{*time + fraction, offset};
}

}  // namespace kestrine
