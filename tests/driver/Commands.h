#pragma once

#include <iosfwd>

#include "driver/Driver.h"

namespace kestrine {

/// Carries out one JSON command per line of `in` and answers each with a line on `out` (docs/driver.md), until the
/// input ends or the game quits.
void ServeCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace kestrine
