#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Reading the numbers and lists that tables and level files hold as text.

namespace kestrine {

/// The parts between the separators, empty ones too; they point into `text`.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

/// Decimal text with an optional sign, and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// The items of a list such as "3,1,4". One that is not a number reads as 0.
std::vector<int> IntList(std::string_view text, std::string_view separator = ",");
/// An event's entry in a column that lists one per event, such as "10;20;30;40;50"; empty when it has none.
std::string_view EntryOfEvent(std::string_view column, int eventId);

}  // namespace kestrine
