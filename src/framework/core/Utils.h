#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "framework/core/EventParams.h"

namespace kestrine {

class Node;

/// Small operations that belong to nothing in particular.
class Utils {
 public:
  /// What the timestamps count from.
  static constexpr DateTime kEpoch = MakeDate(2020, 1, 1);

  /// Lower-case hexadecimal. Anything outside ASCII counts as '?', as the account server expects.
  static std::string CalculateMD5Hash(std::string_view input);

  /// Whole seconds, and milliseconds with their fractions, since `kEpoch` on the local clock.
  static int Timestamp();
  static double TimestampExact();

  /// From RRGGBB or RRGGBBAA; transparent black for anything else.
  static Color ColorHtmlString(std::string_view htmlStr) { return Color::Parse(htmlStr).value_or(Color::Clear()); }

  static bool RandomBool() { return Random::Range(0, 2) == 0; }
  /// True `probability` times in 99.
  static bool RandomBool(int probability) { return probability >= Random::Range(1, 100); }

  /// The elements in a random order, except that the first always ends up last.
  template <class T>
  static std::vector<T> RandomSort(const std::vector<T>& list) {
    std::vector<T> result;
    for (const T& element : list) result.insert(result.begin() + Random::Range(0, int(result.size())), element);
    return result;
  }

  /// The digits of `str` read as one number, which stops at the largest int; 0 when there are none.
  static int ExtractFigure(std::string_view str);

  /// Lets the first button at or below `node` rest for `duration` seconds.
  static void DisableCountDown(Node& node, float duration);

  static void CleanRAM();

  /// The last word of the operating system's description as a number, or 0.
  static float PlatformVersion();

  /// Adds the parameter unless `value` is empty.
  static void SetValuableField(EventParams& dic, std::string key, std::string value);
  /// Adds the parameter, as a null entry when there is no value.
  static void SetDoubleValuableField(EventParams& dic, std::string key, std::optional<double> value);
};

}  // namespace kestrine
