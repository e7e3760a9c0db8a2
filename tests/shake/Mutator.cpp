/*
 * Damages text and preference values at random. Text that parses as a JSON array or object is
 * mostly changed as a tree and written out again; other text is cut and patched as bytes. The two
 * ways feed each other, because a string inside the tree goes back through the text path and may
 * itself hold JSON. Every choice comes from the caller's `Dice`, so an added, dropped or reordered
 * roll changes what a seed produces.
 */
#include "shake/Mutator.h"

#include <nlohmann/json.hpp>

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kNumbers[] = {0,         1,         2,  3,   4,   7,    8,     31,        32,
                                     33,        -1,        -2, 199, 200, 1000, 65536, INT32_MAX, INT32_MAX - 1,
                                     INT32_MIN, INT64_MAX, 6,  -99, 30,  9999, 46341, INT64_MIN, 1LL << 31};
constexpr double kFractions[] = {0.5, -0.5, 1e-300, 1e15, 1e38, 1e300, -1e300};
constexpr std::string_view kTexts[] = {"",
                                       "-",
                                       "1-1-0",
                                       "1-2-0",
                                       "0-1-0",
                                       "1-0-1",
                                       "1-1-1-3-0",
                                       "1-1-1-3-2147483647",
                                       "1-1-0-2147483647",
                                       "1-1-0-5",
                                       "nan",
                                       "inf",
                                       "true",
                                       "{0}{1}{",
                                       "%s%n",
                                       "<color=#>",
                                       "../../x",
                                       "a\r\nb",
                                       "\xF0\x9F\x8D\x8E",
                                       "0001-01-01T00:00:00",
                                       "9999-12-31T23:59:59+14:00"};

std::string MutateBytes(std::string text, Dice& dice) {
  // The position may equal the size, where `replace` appends, `erase` does nothing and an empty
  // text still works; one further and these calls would throw `std::out_of_range`.
  const size_t at = dice.Below(text.size() + 1);
  const size_t length = dice.Between(1, 12);
  switch (dice.Below(7)) {
    case 0:
      return text.substr(0, at);
    case 1:
      return text.erase(at, length);
    case 2:
      return text.insert(at, text.substr(at, length));
    case 3:
      return text.replace(at, 1, 1, char(dice.Below(256)));
    case 4:
      return text.replace(at, 1, 1, char('0' + dice.Below(10)));
    case 5:
      return text.insert(at, dice.OneIn(20) ? std::string(50'000, '[') : std::string(dice.Among(kTexts)));
    default:
      return text.replace(at, 1, std::to_string(dice.Among(kNumbers)));
  }
}

std::string MutateText(const std::string& text, Dice& dice) {
  return dice.OneIn(2) ? std::string(dice.Among(kTexts)) : Mutate(text, dice);
}

Json AnyValue(Dice& dice) {
  const Json values[] = {nullptr,       true,          dice.Among(kNumbers), dice.Among(kFractions), dice.Among(kTexts),
                         Json::array(), Json::object()};
  return dice.Among(values);
}

void MutateContainer(Json& container, Dice& dice) {
  const auto member = std::next(container.begin(), dice.Below(container.size()));
  if (container.is_array() && dice.OneIn(2)) {
    container.push_back(Json(*member));
  } else {
    container.erase(member);
  }
}

// Walks down a random path and changes one place on it. A filled container has a member copied or
// dropped 1 time in 8; otherwise it is entered 19 times in 20, and in the remaining case replaced
// whole.
void MutateJson(Json& value, Dice& dice) {
  if (value.is_structured() && !value.empty()) {
    if (dice.OneIn(8)) return MutateContainer(value, dice);
    if (!dice.OneIn(20)) return MutateJson(*std::next(value.begin(), dice.Below(value.size())), dice);
  }
  if (dice.OneIn(8)) {
    value = AnyValue(dice);
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_string()) {
    value = MutateText(value.get<std::string>(), dice);
  } else if (value.is_number_float()) {
    // `is_number` holds for floats as well, so they have to be sorted out first.
    value = dice.Among(kFractions);
  } else if (value.is_number()) {
    value = dice.Among(kNumbers);
  } else {
    value = Json::array({dice.Among(kNumbers)});
  }
}

}  // namespace

std::string Mutate(std::string text, Dice& dice) {
  // Text that does not parse gives a discarded value, which is not structured, so it falls to the
  // byte changes, as bare numbers and strings do.
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const bool keepJson = json.is_structured() && !dice.OneIn(6);
  for (int changes = dice.Among({1, 1, 2, 3, 6}); changes > 0; --changes) {
    if (keepJson) {
      MutateJson(json, dice);
    } else {
      text = MutateBytes(std::move(text), dice);
    }
  }
  // Byte changes inside a string can leave invalid UTF-8, on which a strict `dump` would throw;
  // `replace` writes a substitute character.
  return keepJson ? json.dump(-1, ' ', false, Json::error_handler_t::replace) : text;
}

Preferences::Value Mutate(const Preferences::Value& value, Dice& dice) {
  const Preferences::Value others[] = {dice.Among(kNumbers), dice.Among(kFractions), std::string(dice.Among(kTexts))};
  if (dice.OneIn(8)) return dice.Among(others);
  if (const auto* text = std::get_if<std::string>(&value)) return MutateText(*text, dice);
  // `others` has to follow the order of the variant's alternatives, since the index picks a new
  // value of the same type. Text has returned by now.
  return others[value.index()];
}

}  // namespace kestrine
