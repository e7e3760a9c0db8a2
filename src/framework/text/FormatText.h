#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace kestrine {

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

/// Puts the values in place of "{0}", "{1}" ... A translator's slip cannot make it fail: any other brace, and a
/// placeholder that has no value, stays as it is.
std::string FormatText(std::string_view pattern, const auto&... values) {
  return FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

}  // namespace kestrine
