// A fixed handful of what `make soak` does at length.

#include <gtest/gtest.h>

#include "shake/Fuzzer.h"
#include "shake/Killer.h"
#include "shake/Monkey.h"

namespace kestrine {
namespace {

class Seeded : public testing::TestWithParam<int> {
 protected:
  /// Says beforehand how to run it again, since a sanitizer leaves no chance to afterwards.
  static void Run(std::string_view name, const std::function<void(std::uint64_t, int, bool)>& trial, int count) {
    fmt::print(stderr, "To replay: kestrine-shake {} --seed {} --count {} --trace\n", name, GetParam(), count);
    trial(GetParam(), count, false);
  }
};

using Shaken = Seeded;
TEST_P(Shaken, ByAMonkey) { Run("monkey", ShakeGame, 250); }
INSTANTIATE_TEST_SUITE_P(Seeds, Shaken, testing::Range(1, 10), testing::PrintToStringParamName());

using Fuzzed = Seeded;
TEST_P(Fuzzed, ReadersRefuseWhatTheyCannotUse) { Run("fuzz-readers", FuzzReaders, 800); }
TEST_P(Fuzzed, TheGamePlaysOnSpoiltData) { Run("fuzz-game", FuzzGame, 8); }
INSTANTIATE_TEST_SUITE_P(Seeds, Fuzzed, testing::Range(1, 3), testing::PrintToStringParamName());

using Killed = Seeded;
TEST_P(Killed, AtRandomMomentsTheGameLosesNothing) { Run("kill", KillAtRandom, 25); }
INSTANTIATE_TEST_SUITE_P(LongRuns, Killed, testing::Range(1, 9), testing::PrintToStringParamName());

}  // namespace
}  // namespace kestrine
