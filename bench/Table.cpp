/*
 * Lays out each result as one row of fixed columns. AtMost and AtLeast differ only in the
 * direction of the comparison, and in both a value equal to its target counts as reached.
 */
#include "Table.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace kestrine::bench {
namespace {

void PrintRow(std::string_view what, std::string_view measured, std::string_view target, std::string_view verdict,
              std::string_view note) {
  fmt::print("{:<38}{:>11}{:>14}  {:<9}{}\n", what, measured, target, verdict, note);
  // Needed because measurements run in forked processes that leave through _Exit, which does not
  // flush. It also keeps a buffered heading from being copied into a child.
  std::fflush(stdout);
}

std::string Amount(double value, std::string_view unit) {
  // Four significant digits, but at most three decimals below 1: 1234.56 gives 1235, and 0.01234
  // gives 0.012.
  return fmt::format("{:.4g} {}", value < 1 ? std::round(value * 1000) / 1000 : value, unit);
}

const char* Verdict(bool reached) { return reached ? "reached" : "MISSED"; }

}  // namespace

void PrintHeading() { PrintRow("what", "measured", "target", "", ""); }

void AtMost(std::string_view what, double measured, double target, std::string_view unit, std::string_view note) {
  // The verdict uses the unrounded value, so 30.001 against 30 prints as 30 and is still missed.
  PrintRow(what, Amount(measured, unit), "<= " + Amount(target, unit), Verdict(measured <= target), note);
}

void AtLeast(std::string_view what, double measured, double target, std::string_view unit, std::string_view note) {
  PrintRow(what, Amount(measured, unit), ">= " + Amount(target, unit), Verdict(measured >= target), note);
}

void NotMeasured(std::string_view what, std::string_view why) { PrintRow(what, "", "", "NOT MEASURED: ", why); }

}  // namespace kestrine::bench
