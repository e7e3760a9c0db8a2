#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kestrine {

/// The value of an analytics parameter; the first alternative is a null entry.
using EventValue = std::variant<std::monostate, std::int64_t, float, double, std::string>;

/// The parameters of an analytics event, in the order given: `{{"level", 3}, {"gem", "200"}}`.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

}  // namespace kestrine
