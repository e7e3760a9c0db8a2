// Writes the section list and every level file from plan.txt and outlines.txt.

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "LevelMaker.h"

namespace kestrine::level_maker {
namespace {

namespace fs = std::filesystem;

/// The days of an event are as demanding as these levels of the main game.
constexpr int kFirstChallengeNumber = 20;
// The first day is made like level 20, the second like 30 and the third like 40.
constexpr int kChallengeNumberStep = 10;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings out a write error, such as a full disk, while it can still be reported;
  // the destructor would swallow it.
  if (!(file << text).flush()) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

// `level` starts again in each section while `total` runs on. After a first section of 10 levels,
// the next one opens with level 0, total 10 and the number 11, which sets its difficulty and its
// random choices.
void WriteSections(const std::vector<SectionPlan>& sections, const fs::path& data) {
  std::vector<std::string> entries;
  int total = 0;
  for (int section = 0; section < std::ssize(sections); ++section) {
    const SectionPlan& plan = sections[section];
    const std::string folder = fmt::format("Section_{}", section);
    entries.push_back(fmt::format(R"({{"sectionName": "{}", "sectinoId": {}, "sectionFileName": "{}"}})", plan.name,
                                  section, folder));
    for (int level = 0; level < std::ssize(plan.levels); ++level, ++total) {
      const int number = total + 1;
      const LevelPlace place{fmt::format("level-{}", number), section, level, total};
      Write(data / "LevelData" / folder / fmt::format("Level_{}.json", level),
            MakeLevel(plan.levels[level], place, number).Json());
    }
  }
  Write(data / "TextData/Section.json", fmt::format("[\n  {}\n]\n", fmt::join(entries, ",\n  ")));
}

void WriteChallenges(const std::vector<LevelPlan>& days, const fs::path& data) {
  for (int day = 0; day < std::ssize(days); ++day) {
    // A challenge belongs to no section, so its section index stays 0 and its total is just the
    // day, counted from 0.
    const LevelPlace place{.id = fmt::format("challenge-{}", day + 1), .levelIndex = day, .totalLevelIndex = day};
    Write(data / "ChallengeLevelData" / fmt::format("Level_challenge_{}.json", day),
          MakeLevel(days[day], place, kFirstChallengeNumber + day * kChallengeNumberStep).Json());
  }
}

// Files of the same name are overwritten, but those of levels that have left the plan are not
// removed.
void WriteAll(const Plan& plan, const fs::path& data) {
  WriteSections(plan.sections, data);
  WriteChallenges(plan.challenges.levels, data);
  Write(data / "Level_Tutorial.json", MakeTutorialLevel().Json());
}

}  // namespace
}  // namespace kestrine::level_maker

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: level_maker PLAN_FOLDER DATA_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    // The whole plan is read before the first file is written, so a mistake in the text files
    // leaves the data folder untouched. A level that asks for more face-down cards than it has
    // fails only when its turn comes, after earlier files are written.
    kestrine::level_maker::WriteAll(kestrine::level_maker::ReadPlan(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
