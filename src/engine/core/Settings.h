#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Manager.h"

namespace kestrine {

/// The deployment settings by dotted path, such as "account.url". Asking for one that is not there, or not of that
/// type, is a mistake in the code and throws.
class Settings : public Singleton<Settings> {
 public:
  using Value = std::variant<bool, int, double, std::string, std::vector<std::string>>;
  using Values = std::map<std::string, Value, std::less<>>;

  explicit Settings(Values values) : values_(std::move(values)) {}

  static bool Flag(std::string_view path) { return std::get<bool>(At(path)); }
  static int Integer(std::string_view path) { return std::get<int>(At(path)); }
  static double Number(std::string_view path) { return std::get<double>(At(path)); }
  static const std::string& String(std::string_view path) { return std::get<std::string>(At(path)); }
  static const std::vector<std::string>& List(std::string_view path) {
    return std::get<std::vector<std::string>>(At(path));
  }

 private:
  static const Value& At(std::string_view path) {
    const Values& values = Instance().values_;
    const auto found = values.find(path);
    if (found == values.end()) throw std::logic_error("there is no setting " + std::string(path));
    return found->second;
  }

  Values values_;
};

}  // namespace kestrine
