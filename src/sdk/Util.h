#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/motion/Actions.h"
#include "framework/core/Utils.h"

namespace kestrine {

/// The SDK layer's small operations. What it has in common with the game's `Utils` is inherited.
class Util : public Utils {
 public:
  /// Runs `callback` on the main thread after `second`, cut to whole milliseconds. It holds no thread, so quitting
  /// does not wait for it.
  static Action Delay(Owner owner, float second, std::function<void()> callback);

  static bool IsRectTransformOverlap(const Node& first, const Node& second);
  /// From RRGGBB or RRGGBBAA; transparent black for anything else.
  static Color ColorHtmlString(std::string_view htmlStr) { return Color::Parse(htmlStr).value_or(Color{0, 0, 0, 0}); }

  /// The index of the greatest element; an element that ties with the greatest so far wins with even odds.
  template <class Array>
  static int MaxIndex(const Array& elements) {
    int greatest = 0;
    for (int i = 1; i < std::ssize(elements); ++i) {
      if (elements[greatest] < elements[i] || (elements[i] == elements[greatest] && RandomBool())) greatest = i;
    }
    return greatest;
  }

  /// "27:04:05"
  static std::string sec_to_hms(std::int64_t seconds);
  /// "3 Days", or below one day as `sec_to_hms`.
  static std::string sec_to_DayHms(std::int64_t seconds);

  /// AES-256-GCM under the setting `cipher.key` (64 hexadecimal digits), as Base64 of the nonce, the cipher text and
  /// the tag. None without such a key, and for a text that was altered or made with another key.
  static std::optional<std::string> Encrypt(std::string_view text);
  static std::optional<std::string> Decrypt(std::string_view text);
};

}  // namespace kestrine
