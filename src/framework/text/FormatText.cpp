/*
 * Expands numbered placeholders in one pass from left to right; inserted values are not scanned
 * again, so braces inside a value stay as text.
 */
#include "framework/text/FormatText.h"

#include "framework/tables/TableText.h"

namespace kestrine {

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    // For "{0}", `close` is 2 and `substr(1, 1)` gives "0".
    const int index = close == std::string_view::npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
    if (index >= 0 && index < std::ssize(values)) {
      text += values[index];
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace kestrine
