/*
 * Splits and parses table text without copying it: parts are views, so the source text must
 * outlive them. Failed parsing gives an empty optional instead of an exception, and the list
 * helpers build on that with fallbacks of their own.
 */
#include "framework/tables/TableText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace kestrine {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // `from_chars` takes no leading plus, so it is removed here. In "+-5" it stays, which makes the
  // parse fail instead of giving -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must fill the whole text: "12a" stops at the "a" and is refused, and 99999999999 is
  // out of range for an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// Only `text` is folded, so the word must be given in lower case.
bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
  return std::ranges::equal(text, lowerCaseWord, {}, [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

// Gives at least one part: "1;;2" yields "1", "" and "2", and empty text yields one empty part.
// The separator must not be empty, since it would be found at 0 forever.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.push_back(text);
  return parts;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  // `from_chars` also accepts "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (IsWord(Trimmed(text), "true")) return true;
  if (IsWord(Trimmed(text), "false")) return false;
  return std::nullopt;
}

std::vector<int> IntList(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  // The 0 keeps later items in their places. Empty text gives a list with a single 0, not an empty
  // list.
  for (const std::string_view item : SplitText(text, separator)) numbers.push_back(ParseInt(item).value_or(0));
  return numbers;
}

std::string_view EntryOfEvent(std::string_view column, int eventId) {
  const std::vector<std::string_view> entries = SplitText(column, ";");
  // Event ids count from 1: id 2 in "10;20;30" gives "20", while 0 and 4 give an empty view.
  return eventId >= 1 && eventId <= std::ssize(entries) ? entries[eventId - 1] : std::string_view();
}

}  // namespace kestrine
