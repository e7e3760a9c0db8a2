/*
 * Reads the designer's two text files into a Plan. The outlines come first, because each level
 * line in the plan names one and gets a copy of it. Both files go through the same line reader,
 * which splits lines into words and adds the file and line number to whatever error the handler
 * throws. In the plan, a heading chooses the section that the level lines after it join.
 */
#include "Plan.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace kestrine::level_maker {
namespace {

using Words = std::span<const std::string>;
using Outlines = std::map<std::string, Outline>;

const std::map<std::string, Effort> kEfforts{{"easy", Effort::Easy}, {"fair", Effort::Fair}, {"hard", Effort::Hard}};

const std::map<std::string, GEnum_Direction> kFlows{
    {"Up", GEnum_Direction::Up},
    {"Down", GEnum_Direction::Down},
    {"Left", GEnum_Direction::Left},
    {"Right", GEnum_Direction::Right},
    {"LeftAndRight", GEnum_Direction::LeftAndRight},
    {"UpAndDown", GEnum_Direction::UpAndDown},
    {"Random", GEnum_Direction::Random},
    {"Diffusion", GEnum_Direction::Diffusion},
};

// The result refers into `values`, so it lasts only as long as the map does.
template <typename Value>
const Value& Named(const std::map<std::string, Value>& values, const std::string& name) {
  const auto found = values.find(name);
  if (found == values.end()) throw std::runtime_error(fmt::format("\"{}\" is not known", name));
  return found->second;
}

/// Hands over the words of every line that is neither blank nor a comment.
void ReadLines(const std::filesystem::path& path, const std::function<void(Words)>& read) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    std::istringstream text(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    if (words.empty() || words[0].starts_with("//")) continue;
    try {
      read(words);
    } catch (const std::exception& error) {
      // An error in the third line of a file reads like "plan.txt:3: ...", as blank lines and
      // comments are counted too.
      throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
    }
  }
}

Outlines ReadOutlines(const std::filesystem::path& path) {
  Outlines outlines;
  // The shape that rows are being added to. Entries of a std::map stay where they are when others
  // are inserted, so the pointer remains good.
  Outline* outline = nullptr;
  ReadLines(path, [&](Words words) {
    const std::string& word = words[0];
    // The first character alone tells a name from a row, so no name can begin with either mark. A
    // shape ends at the next name, not at a blank line.
    if (word[0] != kCardMark && word[0] != kHoleMark) {
      if (outlines.contains(word)) throw std::runtime_error("this name is taken");
      outline = &outlines[word];
    } else if (outline && (outline->empty() || outline->front().size() == word.size())) {
      outline->push_back(word);
    } else {
      throw std::runtime_error("a row needs a name above it, and the length of the other rows");
    }
  });
  return outlines;
}

// Whatever is not one of the fixed forms is taken for a direction, so a misspelt word ends in the
// error from Named.
void ReadAddition(const std::string& word, LevelPlan& level) {
  const auto number = [&] { return std::stoi(word.substr(word.find('=') + 1)); };
  if (word == "untimed") {
    level.timed = false;
  } else if (word.starts_with("memory=")) {
    level.memoryCards = number();
  } else if (word.starts_with("bombs=")) {
    level.bombs = number();
  } else {
    level.flow = Named(kFlows, word);
  }
}

// The section's albums take turns: with albums 3 and 5, its first three levels get 3, 5 and 3.
void AddLevel(Words words, const Outlines& outlines, SectionPlan& section) {
  if (section.albums.empty()) throw std::runtime_error("a level needs a section with albums above it");
  LevelPlan level{.outline = Named(outlines, words[0]),
                  .effort = Named(kEfforts, words[1]),
                  .album = section.albums[section.levels.size() % section.albums.size()]};
  // A name with no rows under it is accepted while reading the outlines, and is refused only when
  // a level uses it. MakeLevel needs a first row to measure.
  if (level.outline.empty()) throw std::runtime_error("this outline has no rows");
  for (const std::string& word : words.subspan(2)) ReadAddition(word, level);
  section.levels.push_back(level);
}

std::vector<int> Numbers(Words words) {
  std::vector<int> numbers;
  for (const std::string& word : words) numbers.push_back(std::stoi(word));
  return numbers;
}

}  // namespace

Plan ReadPlan(const std::filesystem::path& folder) {
  const Outlines outlines = ReadOutlines(folder / "outlines.txt");
  Plan plan;
  // Levels above the first heading would land here, but the challenges have no albums yet, so
  // AddLevel refuses them.
  SectionPlan* section = &plan.challenges;
  ReadLines(folder / "plan.txt", [&](Words words) {
    // Everything below relies on this, as it takes the second word without looking.
    if (words.size() < 2) throw std::runtime_error("a line needs at least two words");
    if (words[0] == "section") {
      // Adding a section may move the earlier ones in memory. The pointer is replaced in the same
      // step, so it never refers to an old place.
      section = &plan.sections.emplace_back(SectionPlan{.name = words[1], .albums = Numbers(words.subspan(2))});
    } else if (words[0] == "challenges") {
      section = &plan.challenges;
      section->albums = Numbers(words.subspan(1));
    } else {
      AddLevel(words, outlines, *section);
    }
  });
  return plan;
}

}  // namespace kestrine::level_maker
