#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace kestrine {

/// One attribute of a layout element. A value that does not read as asked throws a `FatalError`.
struct Attribute {
  std::string_view name;
  std::string_view value;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  /// Numbers separated by spaces.
  std::vector<float> AsFloats() const;
  /// "x y", or one number for both.
  Vec2 AsVec2() const;
  /// "left top right bottom", "horizontal vertical", or one number for all.
  Insets AsInsets() const;
  Color AsColor() const;
  /// Parts "2 4 #ff0000" into what stands before the last word, and that word.
  std::pair<Attribute, Attribute> SplitLast() const;
  /// "center", "top", "bottom-left" ... or "x y": a place in a rectangle, from (0, 0) at its bottom left to (1, 1).
  Vec2 AsPlace() const;

  template <class T>
  T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    for (const auto& [word, choice] : choices) {
      if (word == value) return choice;
    }
    Reject();
  }

  [[noreturn]] void Reject() const;
};

}  // namespace kestrine
