// Prints the game's speed and memory beside their targets. An argument picks one measurement by its name.

#include <cstdlib>
#include <exception>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Measurements.h"
#include "Table.h"

namespace kestrine::bench {
namespace {

constexpr std::pair<std::string_view, void (*)()> kMeasurements[] = {
    {"frame", MeasureFrameWork},    {"drawing", MeasureDrawnFrame}, {"launch", MeasureLaunch},
    {"start-up", MeasureStartUp},   {"openings", MeasureOpenings},  {"dead-end", MeasureDeadEnd},
    {"long-play", MeasureLongPlay}, {"pause", MeasurePause}};

/// In a process of its own, so that it inherits no memory and no warm cache from the others.
bool RunApart(std::string_view name, void (*measure)()) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      measure();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
  }
  int status = 0;
  const bool measured = child > 0 && waitpid(child, &status, 0) == child && status == 0;
  if (!measured) NotMeasured(name, "the measurement failed");
  return measured;
}

void PrintLoad() {
  double load = 0;
  if (getloadavg(&load, 1) != 1) return;
  fmt::print("load average {:.1f} on {} cores\n", load, std::thread::hardware_concurrency());
}

}  // namespace
}  // namespace kestrine::bench

/// A missed target is no failure; a figure that could not be taken is.
int main(int argc, char** argv) {
  using namespace kestrine::bench;
  setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
  PrintLoad();
  PrintHeading();
  bool complete = true;
  for (const auto& [name, measure] : kMeasurements) {
    if (argc < 2 || name == argv[1]) complete &= RunApart(name, measure);
  }
  PrintLoad();
  return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}
