/*
 * Wraps the JSON library so that a text it cannot parse becomes an empty result, and text on its
 * way out is quoted and repaired.
 */
#include "platform/http/OutsideJson.h"

#include <nlohmann/json.hpp>

namespace kestrine {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 64;

// Sixty-four nested levels pass, the outermost object included; a 65th, even an empty array,
// arrives with depth 0 and ends the descent.
bool IsDeeperThan(const json& value, int depth) {
  if (!value.is_structured()) return false;
  return depth == 0 ||
         std::any_of(value.begin(), value.end(), [depth](const json& part) { return IsDeeperThan(part, depth - 1); });
}

}  // namespace

std::optional<json> ParseJsonObject(std::string_view text) {
  json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object() || IsDeeperThan(value, kMaxDepth)) return std::nullopt;
  return std::make_optional(std::move(value));
}

std::optional<TextMap> ParseJsonMembers(std::string_view text) {
  const auto object = ParseJsonObject(text);
  if (!object) return std::nullopt;
  TextMap members;
  for (const auto& [name, value] : object->items()) {
    // For example, {"a":1.5,"b":null,"c":[1]} gives a as 1.5 and c as [1], with no entry for b.
    if (!value.is_null()) members[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return members;
}

std::string JsonString(std::string_view text) {
  return json(text).dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

}  // namespace kestrine
