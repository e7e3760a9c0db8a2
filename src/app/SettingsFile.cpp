/*
 * Flattens nested JSON into settings keyed by dotted path. The constructor fills the map from the
 * shipped file, which fixes the keys and their types; an overlay then replaces values and can add
 * no key. Walk makes the descent for both, going into a member when the visitor answers true.
 */
#include "app/SettingsFile.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/FatalError.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/storage/Files.h"

namespace kestrine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kShipped = "settings.json";
/// In the order of the alternatives of `Settings::Value`.
constexpr std::string_view kTypeNames[] = {"true or false", "a whole number", "a number", "a text", "a list of texts"};

Json ParseObject(std::string_view text, std::string_view source) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which is not an object,
  // so the one test below covers both cases.
  Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) throw FatalError(fmt::format("{} does not hold a JSON object", source));
  return json;
}

std::optional<Settings::Value> ToValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // A whole number beyond int's range falls through to double: 2147483647 stays an int, while
  // 3000000000 becomes a double. Comparing as double keeps abs from overflowing.
  if (json.is_number_integer() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max()) {
    return json.get<int>();
  }
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  // An empty array passes too, as an empty list of texts.
  if (json.is_array() && std::ranges::all_of(json, &Json::is_string)) return json.get<std::vector<std::string>>();
  return std::nullopt;
}

/// Visits every member by its dotted path, going into those for which `visit` answers true.
void Walk(const Json& object, const std::string& prefix,
          const std::function<bool(const std::string& path, const Json&)>& visit) {
  for (const auto& [key, member] : object.items()) {
    if (visit(prefix + key, member)) Walk(member, prefix + key + ".", visit);
  }
}

bool IsGroup(const Settings::Values& values, const std::string& path) {
  // The map is sorted, so the first key not below "audio." is a member of audio if there is one.
  // The dot keeps a key such as "audioDevice" from making "audio" a group.
  const auto next = values.lower_bound(path + ".");
  return next != values.end() && next->first.starts_with(path + ".");
}

}  // namespace

SettingsFile::SettingsFile() {
  const auto text = files::Read(ResourceLoader::ShippedFolder() / kShipped);
  if (!text) throw FatalError(fmt::format("{} is missing from the game's resources", kShipped));
  Walk(ParseObject(*text, kShipped), "", [this](const std::string& path, const Json& member) {
    // An object yields no value, so a group exists only through the paths of its members.
    if (const auto value = ToValue(member)) values_[path] = *value;
    return member.is_object();
  });
}

void SettingsFile::Overlay(const std::filesystem::path& file) {
  const auto text = files::Read(file);
  if (!text) throw FatalError(fmt::format("{} cannot be read", file.string()));
  OverlayText(*text, file.string());
}

void SettingsFile::OverlayText(std::string_view json, std::string_view source) {
  Walk(ParseObject(json, source), "", [&](const std::string& path, const Json& member) {
    if (IsGroup(values_, path)) {
      if (!member.is_object()) throw FatalError(fmt::format("{}: the setting {} must be an object", source, path));
      return true;
    }
    const auto known = values_.find(path);
    if (known == values_.end()) throw FatalError(fmt::format("{}: there is no setting {}", source, path));

    auto value = ToValue(member);
    // A whole number is accepted where the shipped value is a double: 2 would otherwise become an
    // int and fail the type test. The reverse is refused, so 2.5 for an int setting throws.
    if (std::holds_alternative<double>(known->second) && member.is_number()) value = member.get<double>();
    if (!value || value->index() != known->second.index()) {
      throw FatalError(fmt::format("{}: the setting {} must be {}", source, path, kTypeNames[known->second.index()]));
    }
    // Values change as they are visited, so those before a bad member are already replaced when it
    // throws.
    known->second = *value;
    return false;
  });
}

}  // namespace kestrine
