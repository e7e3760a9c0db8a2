// Runs one seed of the monkey, the killer or a fuzzer (docs/shaking.md).

#include <CLI/CLI.hpp>

#include "shake/Fuzzer.h"
#include "shake/Killer.h"
#include "shake/Monkey.h"

namespace kestrine {
namespace {

void RunMonkey(std::uint64_t seed, int actions, bool trace) {
  const std::set<std::string> panels = ShakeGame(seed, actions, trace);
  if (trace) fmt::print("seen: {}\n", fmt::join(panels, " "));
}

// Serves both as the list of accepted names and as the dispatch table, so a new trial needs only
// an entry here with this signature.
const std::map<std::string, void (*)(std::uint64_t seed, int count, bool trace)> kTrials = {
    {"monkey", RunMonkey}, {"kill", KillAtRandom}, {"fuzz-readers", FuzzReaders}, {"fuzz-game", FuzzGame}};

}  // namespace
}  // namespace kestrine

int main(int argc, char** argv) {
  using namespace kestrine;
  std::string trial;
  std::uint64_t seed = 1;
  int count = 100;
  bool trace = false;
  CLI::App line("Shakes the game, and says what broke.");
  line.option_defaults()->always_capture_default();
  line.add_option("trial", trial)->required()->check(CLI::IsMember(kTrials));
  line.add_option("--seed", seed);
  line.add_option("--count", count, "Actions, kills or inputs")->check(CLI::PositiveNumber);
  line.add_flag("--trace", trace, "Prints every action and input");
  // Returns from `main` on bad arguments and on `--help`, so what follows has a known trial and a
  // positive count.
  CLI11_PARSE(line, argc, argv);

  try {
    kTrials.at(trial)(seed, count, trace);
  } catch (const std::exception& error) {
    // Names the trial and the seed, which are needed, besides the count, to ask for the same run
    // again.
    fmt::print(stderr, "{} {}: {}\n", trial, seed, error.what());
    return EXIT_FAILURE;
  }
}
