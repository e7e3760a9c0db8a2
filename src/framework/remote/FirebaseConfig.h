#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrine {

/// The local default of every remote value, in the type that it is read as.
struct FirebaseConfig {
  using Value = std::variant<bool, int, float, std::string>;
  using Defaults = std::vector<std::pair<std::string_view, Value>>;

  static Defaults RemoteConfigDefaultDic();
  /// Asking for a key that has no default is a mistake in the code and throws.
  static Value DefaultOf(std::string_view key);
  static std::string ToText(const Value& value);
};

}  // namespace kestrine
