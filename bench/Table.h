#pragma once

#include <string_view>

// The printed table. Each call is one row, and each measurement prints its own.

namespace kestrine::bench {

void PrintHeading();
void AtMost(std::string_view what, double measured, double target, std::string_view unit, std::string_view note = {});
void AtLeast(std::string_view what, double measured, double target, std::string_view unit, std::string_view note = {});
void NotMeasured(std::string_view what, std::string_view why);

}  // namespace kestrine::bench
