#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace kestrine {

/// A text with its <color=#rrggbb> and <link=id> tags read, the latter also written <a href=id>..</a>. Anything else
/// in angle brackets is plain text.
struct Markup {
  struct Character {
    char32_t code = 0;
    std::optional<Color> color;
    /// An index into `links`.
    std::optional<size_t> link;
  };

  static Markup Parse(std::string_view text);
  std::string PlainText() const;

  std::vector<Character> characters;
  std::vector<std::string> links;
};

}  // namespace kestrine
