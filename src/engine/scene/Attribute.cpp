/*
 * Reads the text of a layout attribute as the type the caller asks for. Text that does not fit
 * ends in Reject, which throws with the attribute's name and value. Readers of several numbers
 * build on AsFloats and check the count themselves.
 */
#include "engine/scene/Attribute.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/FatalError.h"

namespace kestrine {

bool Attribute::AsBool() const { return AsOneOf<bool>({{"true", true}, {"false", false}}); }

int Attribute::AsInt() const {
  int number = 0;
  const char* end = value.data() + value.size();
  // The number must reach the end of the text, so "12px" and "1.5" are both refused.
  if (value.empty() || std::from_chars(value.data(), end, number).ptr != end) Reject();
  return number;
}

float Attribute::AsFloat() const {
  const auto numbers = AsFloats();
  if (numbers.size() != 1) Reject();
  return numbers[0];
}

std::vector<float> Attribute::AsFloats() const {
  std::vector<float> numbers;
  const char* end = value.data() + value.size();
  for (const char* at = value.data(); at != end;) {
    if (*at == ' ') {
      ++at;
      continue;
    }
    const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
    if (error != std::errc()) Reject();
    at = next;
  }
  return numbers;
}

Vec2 Attribute::AsVec2() const {
  const auto numbers = AsFloats();
  if (numbers.empty() || numbers.size() > 2) Reject();
  // A single number is both first and last, so "3" gives (3, 3).
  return {numbers.front(), numbers.back()};
}

Insets Attribute::AsInsets() const {
  if (const auto n = AsFloats(); n.size() == 4) return {n[0], n[1], n[2], n[3]};
  // "10 20" puts 10 at the left and right and 20 at the top and bottom. Three numbers are refused
  // by AsVec2.
  const Vec2 both = AsVec2();
  return {both.x, both.y, both.x, both.y};
}

Color Attribute::AsColor() const {
  const auto color = Color::Parse(value);
  if (!color) Reject();
  return *color;
}

std::pair<Attribute, Attribute> Attribute::SplitLast() const {
  const size_t space = value.rfind(' ');
  if (space == value.npos) Reject();
  // Both parts keep the name, so an error in either still says which attribute it was.
  return {{name, value.substr(0, space)}, {name, value.substr(space + 1)}};
}

Vec2 Attribute::AsPlace() const {
  // Digits, signs and spaces sort before 'a' in ASCII, which tells numbers from the words below.
  // Empty text goes the same way and is refused there.
  if (value.empty() || value.front() < 'a') return AsVec2();
  return AsOneOf<Vec2>({{"center", {0.5f, 0.5f}},
                        {"top", {0.5f, 1}},
                        {"bottom", {0.5f, 0}},
                        {"left", {0, 0.5f}},
                        {"right", {1, 0.5f}},
                        {"top-left", {0, 1}},
                        {"top-right", {1, 1}},
                        {"bottom-left", {0, 0}},
                        {"bottom-right", {1, 0}}});
}

void Attribute::Reject() const { throw FatalError(fmt::format("{} cannot be \"{}\"", name, value)); }

}  // namespace kestrine
