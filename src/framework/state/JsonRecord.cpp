/*
 * Parses outside text into JSON and copies its members into typed fields, reporting bad input as
 * `BadText`. `Read` finds a member, then picks the `Convert` overload for the field's type; a
 * false result becomes the exception. Absent and null members skip conversion, which keeps the
 * caller's defaults.
 */
#include "framework/state/JsonRecord.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;

// An object is copied as it grows, and the copy recurses as deep as the text is nested.
constexpr int kDeepestNesting = 32;

bool Convert(const Json& value, bool& flag) {
  if (value.is_boolean()) flag = value.get<bool>();
  return value.is_boolean();
}

bool Convert(const Json& value, double& number) {
  if (value.is_number()) number = value.get<double>();
  return value.is_number();
}

// Goes through double so that 3.0 is accepted as 3, while 3.5 and 3000000000 are refused. The test
// on the absolute value also refuses -2147483648, the lowest int.
bool Convert(const Json& value, int& number) {
  double exact = 0;
  if (!Convert(value, exact) || exact != std::trunc(exact) || std::abs(exact) > std::numeric_limits<int>::max()) {
    return false;
  }
  number = int(exact);
  return true;
}

bool Convert(const Json& value, std::string& text) {
  if (value.is_string()) text = value.get<std::string>();
  return value.is_string();
}

template <class Item>
bool Convert(const Json& value, std::vector<Item>& list) {
  if (!value.is_array()) return false;
  list.clear();
  for (const Json& item : value) {
    // A bad item ends the conversion with the list already cleared and partly filled, so do not
    // use the field after `Read` has thrown.
    if (!Convert(item, list.emplace_back())) return false;
  }
  return true;
}

}  // namespace

Json ParseJson(std::string_view text) {
  // Throwing here stops the parse while it runs, before a deeper tree is built. Turning off the
  // parser's exceptions does not stop this one; it only makes bad syntax yield a discarded value.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw BadText("it is nested too deeply");
    return true;
  };
  Json value = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw BadText("it is not JSON");
  return value;
}

// Invalid UTF-8 is written as the replacement character; the library's default handler would
// throw.
std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& JsonArray(const Json& value) {
  if (!value.is_array()) throw BadText("a list was expected");
  return value;
}

// Only a reference is kept, so the object must outlive the record; never pass a temporary to a
// record that is stored.
JsonRecord::JsonRecord(const Json& object) : object_(object) {
  if (!object.is_object()) throw BadText("an object was expected");
}

const Json* JsonRecord::Find(std::string_view key) const {
  const auto member = object_.find(std::string(key));
  return member == object_.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
void JsonRecord::Read(std::string_view key, T& field) const {
  const Json* member = Find(key);
  if (member && !Convert(*member, field)) throw BadText(fmt::format("\"{}\" holds the wrong kind of value", key));
}

// The template's body is visible only here, so another field type needs a `Convert` overload and a
// line in this list, or linking fails.
template void JsonRecord::Read(std::string_view, bool&) const;
template void JsonRecord::Read(std::string_view, int&) const;
template void JsonRecord::Read(std::string_view, double&) const;
template void JsonRecord::Read(std::string_view, std::string&) const;
template void JsonRecord::Read(std::string_view, std::vector<int>&) const;
template void JsonRecord::Read(std::string_view, std::vector<std::string>&) const;

}  // namespace kestrine
