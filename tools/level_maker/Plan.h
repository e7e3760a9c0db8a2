#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/levels/LevelEnums.h"

// What the designer wrote: plan.txt, with the shapes it names taken from outlines.txt.

namespace kestrine::level_maker {

/// The rows of a board's shape, all of one length.
using Outline = std::vector<std::string>;
inline constexpr char kCardMark = '#';
inline constexpr char kHoleMark = '.';

enum class Effort { Easy, Fair, Hard };

struct LevelPlan {
  Outline outline;
  Effort effort = Effort::Fair;
  GEnum_Direction flow = GEnum_Direction::None;
  int memoryCards = 0;
  int bombs = 0;
  bool timed = true;
  int album = 0;
};

struct SectionPlan {
  std::string name;
  std::vector<int> albums;
  std::vector<LevelPlan> levels;
};

struct Plan {
  std::vector<SectionPlan> sections;
  SectionPlan challenges;
};

/// Throws, naming the file and the line, at anything it does not understand.
Plan ReadPlan(const std::filesystem::path& folder);

}  // namespace kestrine::level_maker
