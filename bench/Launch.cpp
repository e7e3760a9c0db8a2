/*
 * Compares the game's launch with that of the bare SDL program, and times the start-up sequence
 * inside this process. For a launch, a shell command runs the program with a preloaded library
 * that prints the moment of the first frame and ends it; the parent subtracts its own start time,
 * which works because both read the same steady clock. Floor::Measure uses the same pipe to fetch
 * the bare program's figures.
 */
#include <cstdio>
#include <sstream>

#include <fmt/format.h>

#include "Display.h"
#include "Measurements.h"
#include "Table.h"

namespace kestrine::bench {
namespace {

constexpr int kLaunches = 5;

// Collects the standard output and drops the error output. A pipe that does not open or a non-zero
// exit status throws, so partial output is not taken for a result.
std::string OutputOf(const std::string& command) {
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  std::string output;
  // The letter stays an int until it has been compared, since a char could not tell EOF from a
  // byte of 255.
  for (int letter = 0; pipe && (letter = std::fgetc(pipe)) != EOF;) output += char(letter);
  if (!pipe || pclose(pipe) != 0) throw std::runtime_error(command + " failed");
  return output;
}

double MillisecondsToFirstFrame(const std::string& command) {
  const double start = NowInMilliseconds();
  const std::string output = OutputOf(fmt::format("LD_PRELOAD='{}' {}", FIRST_FRAME, command));
  // The time follows the last space of the output, and stod skips that space and stops at the
  // line's end. Without a space substr throws, which fails the measurement.
  return std::stod(output.substr(output.rfind(' '))) - start;
}

}  // namespace

Floor Floor::Measure() {
  Floor floor;
  std::istringstream(OutputOf("'" FLOOR "'")) >> floor.windowMegabytes >> floor.frameMilliseconds;
  return floor;
}

void MeasureLaunch() {
  const TempFolder data;
  const std::string command =
      fmt::format("'{}' --size {}x{} --data-dir '{}'", GAME, kWidth, kHeight, data.Path().string());
  std::vector<double> bare;
  std::vector<double> game;
  // The two programs take turns, so a change in the machine's load falls on both medians.
  for (int i = 0; i < kLaunches; ++i) {
    bare.push_back(MillisecondsToFirstFrame("'" FLOOR "'"));
    game.push_back(MillisecondsToFirstFrame(command));
  }
  AtMost("launch to first frame", Median(game) / Median(bare), 2, "x",
         fmt::format("{:.0f} ms; bare window {:.0f} ms", Median(game), Median(bare)));
}

void MeasureStartUp() {
  // The first frame connects the services, and one within the first second brings up the managers.
  Game game({.guides = true, .size = kScreen, .launch = false});
  double total = 0;
  double longest = 0;
  game.Drive().onFrame = [&](Game::Duration spent) {
    total += Milliseconds(spent);
    longest = std::max(longest, Milliseconds(spent));
  };
  game.Wait(1s);
  AtMost("the start-up sequence", total, 50, "ms", fmt::format("fresh install; longest frame {:.0f} ms", longest));
}

}  // namespace kestrine::bench
