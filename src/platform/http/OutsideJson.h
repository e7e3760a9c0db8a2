#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON that comes from outside the game, or leaves it. Nothing here throws, whatever the text.
namespace kestrine {

/// None for a text that is not a JSON object, or is nested so deeply that working on it could overflow the stack.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);

using TextMap = std::map<std::string, std::string, std::less<>>;
/// The members of a JSON object: a text as it is, a null left out, and anything else as its JSON.
std::optional<TextMap> ParseJsonMembers(std::string_view text);

/// `text` in quotes, with whatever is not UTF-8 replaced.
std::string JsonString(std::string_view text);

}  // namespace kestrine
