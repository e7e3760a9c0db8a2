/*
 * Converts the game's event parameters for an analytics service, leaving out null entries and
 * sending numbers as numbers or as text, as `KeptNumbers` says.
 */
#include "sdk/analytics/EventParameters.h"

#include <charconv>

namespace kestrine {
namespace {

// Integers stay numbers unless `None` is asked for. With `IntegersAndFloats`, a float 0.5f goes as
// the number 0.5 but a double 0.5 as the text "0.5".
AnalyticsParameter ToParameter(const std::string& name, const EventValue& value, KeptNumbers kept) {
  const std::string text = EventValueText(value);
  if (kept == KeptNumbers::None) return {name, text};
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return {name, *integer};
  if (std::holds_alternative<float>(value) || (std::holds_alternative<double>(value) && kept == KeptNumbers::All)) {
    // By way of the text, so that 0.4f arrives as 0.4 and not as 0.4000000059604645.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return {name, number};
  }
  return {name, text};
}

}  // namespace

std::string EventValueText(const EventValue& value) {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::string();
        } else {
          return fmt::to_string(held);
        }
      },
      value);
}

AnalyticsParameters ToAnalyticsParameters(const EventParams& params, KeptNumbers kept) {
  AnalyticsParameters parameters;
  for (const auto& [name, value] : params) {
    // Nulls are dropped here, so `ToParameter` is not given one and no empty text is sent in its
    // place.
    if (!std::holds_alternative<std::monostate>(value)) parameters.push_back(ToParameter(name, value, kept));
  }
  return parameters;
}

}  // namespace kestrine
