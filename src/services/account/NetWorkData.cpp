/*
 * Turns the account server's JSON into records and the album list into JSON. Each `Read` fills the
 * common members first and then its own `data`, which stays empty when the answer has none. A
 * wrong type throws, and `NetworkTool::Parse` catches that and drops the whole answer, so no
 * half-filled record reaches a caller.
 */
#include "services/account/NetWorkData.h"

#include <nlohmann/json.hpp>

namespace kestrine {
namespace {

using nlohmann::json;

void Require(bool rightType) {
  if (!rightType) throw std::invalid_argument("a member of the answer has the wrong type");
}

/// Null for a member that is missing or null.
const json* Member(const json& object, const char* name) {
  Require(object.is_object());
  const auto found = object.find(name);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

/// Servers write ids as texts or as numbers, so both will do.
std::string Id(const json* value) {
  if (!value) return {};
  // The number 42 and the text "42" both become 42 without quotes; `dump` on a text would have
  // kept them.
  return value->is_string() ? value->get<std::string>() : value->dump();
}

int Integer(const json& value) {
  using Limits = std::numeric_limits<int>;
  // The range is checked as a double, before narrowing: 3000000000 throws instead of wrapping. 3.0
  // throws as well, since it is not stored as an integer.
  Require(value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max());
  return value.get<int>();
}

}  // namespace

std::string SyncDataRequest::ToJson() const {
  // Starting from an array makes an empty list come out as [] and not as null.
  json list = json::array();
  for (const Data& data : datas) list.push_back({{"type", data.type}, {"value", data.value}});
  return list.dump();
}

void NetworkTool::ResponseData::Read(const json& answer) {
  if (const json* value = Member(answer, "result")) value->get_to(result);
  if (const json* value = Member(answer, "message")) value->get_to(message);
}

void TokenResponseData::Read(const json& answer) {
  ResponseData::Read(answer);
  const json* record = Member(answer, "data");
  if (!record) return;
  data = Data{.package_name = Id(Member(*record, "package_name")), .uid = Id(Member(*record, "uid"))};
  // Unlike the ids, the token has to be a text; a number throws.
  if (const json* token = Member(*record, "token")) token->get_to(data->token);
}

void SyncDataResponse::Read(const json& answer) {
  ResponseData::Read(answer);
  const json* record = Member(answer, "data");
  if (!record) return;
  // From here on `data` counts as present, even if `level` is missing and stays 0, which is below
  // the first level.
  data = Data();
  if (const json* level = Member(*record, "level")) data->level = Integer(*level);
  if (const json* theme = Member(*record, "theme")) {
    Require(theme->is_array());
    // A null entry becomes the text "null", which `ProgressRestore` skips because it is no number.
    for (const json& entry : *theme) data->theme.push_back(Id(&entry));
  }
}

}  // namespace kestrine
