// Has the test player play the rising days of the events, and prints how often it wins and how long that takes.

#include <algorithm>

#include <CLI/CLI.hpp>

#include "engine/core/Clock.h"
#include "framework/core/TypedEvents.h"
#include "support/EventDay.h"

namespace kestrine {
namespace {

struct Options {
  int seeds = 20;
  int firstSeed = 1;
  double perPair = 3;
  bool ignoreTargets = false;
  std::array<int, 2> size{1080, 1920};
  /// Both from 1.
  std::vector<int> events{1, 2, 3, 4, 5};
  std::vector<int> days{1, 2, 3, 4, 5, 6, 7};
};

struct Attempt {
  bool won = false;
  bool byBomb = false;
  double seconds = 0;
};

// Plays one attempt in a Game built from the seed. The time runs from the moment StartDay has
// returned, so getting to the day does not count. A lost attempt carries its seconds too, but
// MeasureDay keeps only those of the wins.
Attempt PlayDay(const EventDay& day, int seed, const Options& options) {
  Game game({.ads = false, .size = {options.size[0], options.size[1]}, .seed = std::uint64_t(seed)});
  Player player = StartDay(game, day, {Game::Duration(options.perPair), !options.ignoreTargets});
  Attempt attempt;
  // Declared after attempt, and so destroyed before it: the handler below writes to attempt by
  // reference.
  const Scope watching(game.Drive().GetScene().Canvas());
  TypedEventBus::Register<GEventGameFail>(watching, [&](const GEventGameFail&) { attempt.byBomb = true; });
  const DateTime start = Clock::Now();
  attempt.won = player.PlayOut();
  attempt.seconds = Game::Duration(Clock::Now() - start).count();
  return attempt;
}

/// The shortest and the longest tenth left out.
std::string DescribeTimes(std::vector<double> seconds) {
  if (seconds.empty()) return "-";
  std::ranges::sort(seconds);
  const auto at = [&](double share) {
    // With 20 wins the shares 0.5, 0.1 and 0.9 pick the sorted entries 10, 2 and 18. A share below
    // 1 keeps the index inside the list. The fraction of a second is cut off, so 125.9 s prints as
    // 2:05.
    const int whole = int(seconds[size_t(share * double(seconds.size()))]);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
  };
  return fmt::format("{} ({} to {})", at(0.5), at(0.1), at(0.9));
}

void MeasureDay(std::string_view eventName, const EventDay& day, const Options& options) {
  std::vector<double> wins;
  int bombs = 0;
  for (int i = 0; i < options.seeds; ++i) {
    // Each day gets the same run of seeds. After the default 1 to 20, --first-seed 21 adds fresh
    // attempts.
    const Attempt attempt = PlayDay(day, options.firstSeed + i, options);
    if (attempt.won) wins.push_back(attempt.seconds);
    bombs += attempt.byBomb;
  }
  fmt::print("| {} | {} | {} of {} | {:.0f} % | {} | {} |\n", eventName, day.day + 1, wins.size(), options.seeds,
             100.0 * double(wins.size()) / options.seeds, bombs, DescribeTimes(wins));
  // Shows the row as soon as its day is done, even when the output goes to a pipe or a file.
  std::fflush(stdout);
}

/// With the name of its event.
std::vector<std::pair<std::string, EventDay>> RisingDays(const Options& options) {
  // Lives across the reads of ThemeManager below, and is gone before MeasureDay builds its first
  // Game, because the caller gets the whole list first.
  const Game game;
  std::vector<std::pair<std::string, EventDay>> days;
  for (const int position : options.events) {
    const DailyEventData& event = *ThemeManager::Instance().DailyEventDataList().at(position - 1);
    for (const int day : options.days) {
      if (IsNormalLevelDay(event, day - 1)) continue;
      days.emplace_back(event.dailyChallengeTemplete->mapTheme, EventDay{position - 1, day - 1});
    }
  }
  return days;
}

}  // namespace
}  // namespace kestrine

int main(int argc, char** argv) {
  using namespace kestrine;
  Options options;
  CLI::App line("Measures how hard the rising days of the events are.");
  // Options take these defaults over when they are added, so this has to come before the first
  // add_option.
  line.option_defaults()->always_capture_default();
  line.add_option("--seeds", options.seeds, "Attempts at each day")->check(CLI::PositiveNumber);
  line.add_option("--first-seed", options.firstSeed);
  line.add_option("--per-pair", options.perPair, "Seconds that the player takes for a pair");
  line.add_flag("--ignore-targets", options.ignoreTargets, "The player clears from the top, whatever the day asks for");
  line.add_option("--size", options.size, "The screen's width and height");
  line.add_option("--events", options.events, "Positions in the chooser, from 1")->check(CLI::Range(1, 5));
  line.add_option("--days", options.days, "From 1")->check(CLI::Range(1, kEventDays));
  // Returns from main on a bad option or on --help, before the table is begun.
  CLI11_PARSE(line, argc, argv);

  fmt::print("| event | day | won | rate | lost to a bomb | a win takes |\n|---|---|---|---|---|---|\n");
  for (const auto& [eventName, day] : RisingDays(options)) MeasureDay(eventName, day, options);
}
