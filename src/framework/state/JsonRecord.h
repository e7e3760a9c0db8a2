#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kestrine {

/// A text is not what it should be; the message says how.
class BadText : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `BadText` when the text is not JSON.
nlohmann::ordered_json ParseJson(std::string_view text);
/// Compact UTF-8.
std::string JsonText(const nlohmann::ordered_json& value);
/// Throws `BadText` when the value is not an array.
const nlohmann::ordered_json& JsonArray(const nlohmann::ordered_json& value);

/// Reads the members of a JSON object that came from outside. One that is missing or null leaves its field as it is;
/// one of the wrong kind, or a number that does not fit, throws `BadText`.
class JsonRecord {
 public:
  explicit JsonRecord(const nlohmann::ordered_json& object);

  /// The member, or null.
  const nlohmann::ordered_json* Find(std::string_view key) const;

  /// For bool, int, double, std::string, and vectors of int and of std::string.
  template <class T>
  void Read(std::string_view key, T& field) const;

  template <class T>
  T Get(std::string_view key) const {
    T field{};
    Read(key, field);
    return field;
  }

 private:
  const nlohmann::ordered_json& object_;
};

}  // namespace kestrine
