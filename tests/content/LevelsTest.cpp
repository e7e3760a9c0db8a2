/*
 * Checks the level files against the limits that the boards, the guides and the clock set, then
 * plays the boards with the game's own rules. ShippedLevel parses one file into a grid and a few
 * summary values, and MainLevels and MainAndChallengeLevels gather them in playing order. Most
 * tests compare those values with bounds or with the levels around them. The last ones simulate
 * play: PlaysToItsEnd takes pairs until the board is empty or has been stuck too often, and the
 * tutorial's fixed steps are replayed one by one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/rules/BoardDrawing.h"
#include "board/rules/Deal.h"
#include "board/rules/Flow.h"
#include "board/rules/Link.h"
#include "content/ContentFiles.h"

namespace kestrine {
namespace {

using enum GEnum_Direction;
using nlohmann::json;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;

constexpr int kAlbumPictures = 32;
constexpr int kBombFuseSeconds = 90;
constexpr int kLastGentleLevel = 30;
constexpr int kEventDays = 7;

/// A level file as it is written: the game's loader would pad a missing ring and recount the cards.
struct ShippedLevel {
  // The members are initialised in the order of their declaration, so path and file have to stay
  // above the ones that read from file. A key that is absent throws, which fails the test that
  // asked for the level.
  ShippedLevel(const std::string& path, int section, int level, int total)
      : path(path),
        file(json::parse(ReadProjectFile(path))),
        place{section, level, total},
        grid(file.at("row"), file.at("column")),
        flow(file.at("flowDirection")),
        pictures(file.at("imgIdList").get<std::vector<int>>()),
        timed(file.at("countdownSwitch")),
        seconds(file.at("countdownSecond")) {
    // The cells are listed row by row: with 10 columns, entry 23 is row 2, column 3. A list that
    // is too short throws here, while one that is too long is only noticed by
    // EveryFileIsWellFormed.
    for (int i = 0; i < grid.Rows() * grid.Columns(); ++i) {
      const std::vector<std::string> fields = SplitAt(file.at("matrixList").at(i).get<std::string>(), "-");
      // A cell may leave out its last fields, which then count as 0. Field 2 is not read.
      const auto field = [&](std::size_t n) { return n < fields.size() ? std::stoi(fields[n]) : 0; };
      const CellPos pos{i / grid.Columns(), i % grid.Columns()};
      grid[pos] = {GEnum_CardBg{field(0)}, GEnum_Card{field(1)}, field(3)};
      // The slots end up sorted by row and then by column. The comparisons with other cell lists
      // and the height of an outline depend on that order.
      if (grid[pos].IsSlot()) slots.push_back(pos);
      memory |= grid[pos].card == GEnum_Card::Memory;
    }
    for (const GEnum_Prop prop : file.at("globalProp")) bombs |= prop == GEnum_Prop::Bomb;
  }

  // The place counts from 0, the number from 1 as in the names and messages of the tests.
  int Number() const { return place[2] + 1; }
  int Cards() const { return static_cast<int>(grid.CardsInPlay().size()); }
  int Pairs() const { return Cards() / 2; }

  /// What the board itself takes of each pair's time, while it slides and takes no input.
  double FlowSeconds() const { return flow == None ? 0 : flow == Diffusion ? 1.5 : 1; }

  // Each direction of flow is a twist of its own, so a level that slides another way than those
  // before it counts as bringing in something new.
  std::set<std::string> Twists() const {
    std::set<std::string> twists;
    if (flow != None) twists.insert(fmt::format("flow {}", static_cast<int>(flow)));
    if (memory) twists.insert("memory");
    if (bombs) twists.insert("bombs");
    return twists;
  }

  std::string path;
  json file;
  // Section index, level index within the section, and index over all sections, in the order in
  // which EveryFileIsWellFormed compares them with the file.
  std::array<int, 3> place;
  BoardGrid grid;
  GEnum_Direction flow;
  std::vector<int> pictures;
  bool timed;
  int seconds;
  std::vector<CellPos> slots;
  bool memory = false;
  bool bombs = false;
};

json Sections() { return json::parse(ReadProjectFile("Data/TextData/Section.json")); }

// The levels of a folder are counted, not listed, so they have to be named from Level_0 on without
// a gap. Any other entry in the folder raises the count and makes the read of a level that isn't
// there throw.
std::vector<ShippedLevel> MainLevels() {
  std::vector<ShippedLevel> levels;
  int section = 0;
  for (const json& entry : Sections()) {
    const std::string folder = "Data/LevelData/" + entry.at("sectionFileName").get<std::string>();
    const auto files = std::distance(std::filesystem::directory_iterator(KESTRINE_SOURCE_DIR "/" + folder), {});
    for (int level = 0; level < files; ++level) {
      // The size of the list before the new level is added is that level's index over all
      // sections.
      levels.emplace_back(fmt::format("{}/Level_{}.json", folder, level), section, level, std::ssize(levels));
    }
    ++section;
  }
  return levels;
}

// A challenge level has section 0 and its day as both other indices, so its Number() runs from 1
// to 7 and repeats those of the first main levels.
std::vector<ShippedLevel> MainAndChallengeLevels() {
  std::vector<ShippedLevel> levels = MainLevels();
  for (int day = 0; day < kEventDays; ++day) {
    levels.emplace_back(fmt::format("Data/ChallengeLevelData/Level_challenge_{}.json", day), 0, day, day);
  }
  return levels;
}

ShippedLevel TutorialLevel() { return {"Data/Level_Tutorial.json", 0, 0, 0}; }

TEST(Levels, TwoHundredStandInTenSections) {
  const json sections = Sections();
  ASSERT_EQ(sections.size(), 10U);
  for (std::size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(sections[i].at("sectinoId"), i);
  EXPECT_EQ(MainLevels().size(), 200U);
}

TEST(Levels, EveryFileIsWellFormed) {
  std::set<int> albums;
  for (const TableRow& row : ReadTableRows("ThemeTemplete")) albums.insert(std::stoi(row[0]));
  std::vector<ShippedLevel> levels = MainAndChallengeLevels();
  levels.push_back(TutorialLevel());

  std::set<std::string> ids;
  for (const ShippedLevel& level : levels) {
    SCOPED_TRACE(level.path);
    const json& file = level.file;
    // The ids have to differ across main levels, challenge levels and the tutorial together.
    EXPECT_TRUE(ids.insert(file.at("Id")).second);
    EXPECT_EQ((std::array<int, 3>{file.at("sectionIndex"), file.at("levelIndex"), file.at("totalLevelIndex")}),
              level.place);
    EXPECT_EQ(file.at("matrixList").size(), level.grid.Rows() * level.grid.Columns());
    EXPECT_EQ(file.at("cardCount"), level.Cards());
    EXPECT_EQ(level.Cards() % 2, 0);
    EXPECT_TRUE(albums.contains(file.at("themeId")));
    EXPECT_GE(level.pictures.size(), 4U);
    // A set drops repeats, so the sizes agree only when no picture is listed twice.
    EXPECT_EQ(std::set(level.pictures.begin(), level.pictures.end()).size(), level.pictures.size());
    EXPECT_THAT(level.pictures, Each(AllOf(Ge(0), Lt(kAlbumPictures))));
  }
}

TEST(Levels, BoardsHoldAtMostEightByTwelveCardsInsideARingOfHoles) {
  for (const ShippedLevel& level : MainAndChallengeLevels()) {
    SCOPED_TRACE(level.path);
    const BoardGrid& grid = level.grid;
    // The ring takes one cell on each side: a board of 8 by 12 cards is stored as 10 columns and
    // 14 rows.
    EXPECT_LE(grid.Columns() - 2, 8);
    EXPECT_LE(grid.Rows() - 2, 12);
    // This holds in both directions: no slot starts empty, and no card lies outside a slot.
    EXPECT_EQ(grid.CardsInPlay(), level.slots);
    for (const auto [row, column] : level.slots) {
      ASSERT_TRUE(row > 0 && column > 0 && row < grid.Rows() - 1 && column < grid.Columns() - 1);
    }
  }
}

TEST(Levels, TheSpiralOfADiffusionLevelIsAllItsSlots) {
  for (const ShippedLevel& level : MainAndChallengeLevels()) {
    if (level.flow != Diffusion) continue;
    std::vector<CellPos> spiral = SpiralPath(level.grid);
    // The path comes in the order of the spiral and the slots row by row, so it is sorted first.
    // Equality then also rules out a cell that is visited twice.
    std::ranges::sort(spiral);
    EXPECT_EQ(spiral, level.slots) << level.path;
  }
}

TEST(Levels, TheFirstOnesGiveTheGuidesWhatTheyPointAt) {
  const std::vector<ShippedLevel> levels = MainLevels();
  EXPECT_EQ(levels.at(0).Cards(), 12);
  EXPECT_TRUE(levels.at(1).timed);
  // The first level with bombs has to be number 8, and at(9) below is number 10, because the list
  // counts from 0.
  EXPECT_EQ(std::ranges::find_if(levels, &ShippedLevel::bombs)->Number(), 8);
  EXPECT_TRUE(levels.at(9).bombs);
}

TEST(Levels, AtLeastFortyOutlinesHaveHoles) {
  std::set<std::vector<CellPos>> outlines;
  for (const ShippedLevel& level : MainLevels()) {
    // An outline has holes when its cards don't fill the box around them: 18 cards in a box of 4
    // rows by 5 columns leave 2 cells open. Rows can be taken from the first and last slot, but
    // the outer columns may be anywhere in the list. The set counts levels with the same slots
    // once.
    const auto [left, right] = std::ranges::minmax(level.slots, {}, &CellPos::column);
    const int height = level.slots.back().row - level.slots.front().row + 1;
    if (level.Cards() < height * (right.column - left.column + 1)) outlines.insert(level.slots);
  }
  EXPECT_GE(outlines.size(), 40U);
}

TEST(Levels, EachTwistComesInAloneAndLaterMixes) {
  std::set<std::string> met;
  std::set<std::string> mixed;
  for (const ShippedLevel& level : MainLevels()) {
    const std::set<std::string> twists = level.Twists();
    for (const std::string& twist : twists) {
      // A twist is new on the first level that has it, and there it must be the only one. A level
      // that brings in bombs on a sliding board fails, even if that slide is already known.
      const bool isNew = met.insert(twist).second;
      EXPECT_TRUE(!isNew || twists.size() == 1) << twist << " comes in on level " << level.Number();
      if (twists.size() > 1) mixed.insert(twist);
    }
  }
  std::set<std::string> all{"memory", "bombs"};
  for (const GEnum_Direction flow : {Up, Down, Left, Right, LeftAndRight, UpAndDown, Random, Diffusion}) {
    all.insert(fmt::format("flow {}", static_cast<int>(flow)));
  }
  // Equal sets mean that every direction listed above is used and that no level has a direction
  // outside that list.
  EXPECT_EQ(met, all);
  EXPECT_EQ(mixed, all);
}

TEST(Levels, AnEasierLevelFollowsEveryFifth) {
  const std::vector<ShippedLevel> levels = MainLevels();
  // Seconds for each pair after the board has taken its share: 120 seconds for 30 pairs with a
  // plain slide are 4 - 1 = 3.
  const auto pace = [](const ShippedLevel& level) { return 1.0 * level.seconds / level.Pairs() - level.FlowSeconds(); };
  // The number counts from 1 and the list from 0, so 15 compares level 15 with level 16. An easier
  // level without a clock passes as it is.
  for (std::size_t number = 15; number < levels.size(); number += 5) {
    const ShippedLevel& hard = levels[number - 1];
    const ShippedLevel& easy = levels[number];
    EXPECT_TRUE(!easy.timed || (pace(easy) > pace(hard) && easy.pictures.size() < hard.pictures.size())) << easy.path;
  }
}

TEST(Levels, ThreeSecondsAPairWinsWithTimeToSpare) {
  for (const ShippedLevel& level : MainAndChallengeLevels()) {
    // A fifth of the time has to be left over. With a plain slide, 30 pairs need 30 * (3 + 1) =
    // 120 seconds, and a clock of 160 allows 128.
    EXPECT_TRUE(!level.timed || level.Pairs() * (3 + level.FlowSeconds()) <= 0.8 * level.seconds) << level.path;
    // The time the board slides is not counted against the fuse. A level with bombs can have 29
    // pairs (87 seconds), but not 30.
    EXPECT_TRUE(!level.bombs || level.Pairs() * 3 < kBombFuseSeconds) << level.path;
  }
}

TEST(Levels, SixSecondsAPairStartsToLoseAfterLevelThirty) {
  std::vector<int> lost;
  for (const ShippedLevel& level : MainLevels()) {
    const double needed = level.Pairs() * (6 + level.FlowSeconds());
    if (level.timed && needed >= level.seconds) lost.push_back(level.Number());
    // Up to level 30 a fuse must outlast this slower player as well, this time with the slides
    // counted: without flow, 14 pairs take 84 seconds and pass, 15 take 90 and fail.
    EXPECT_TRUE(level.Number() > kLastGentleLevel || !level.bombs || needed < kBombFuseSeconds) << level.path;
  }
  ASSERT_GE(lost.size(), 20U);
  // The numbers were collected in rising order, so the first is the earliest lost level. It has to
  // be one from 31 to 35, which also means that none up to 30 is lost.
  EXPECT_THAT(lost.front(), AllOf(Gt(kLastGentleLevel), Le(kLastGentleLevel + 5)));
}

/// Whether taking the first pair, again and again, clears the board before it has been stuck `patience` times.
bool PlaysToItsEnd(const ShippedLevel& level, int patience) {
  // The level's number is the seed, so a board that fails does so on every run.
  const RandomRange random = SeededRange(level.Number());
  BoardGrid grid = level.grid;
  FlowCycle flow(level.flow, random);
  DealPictures(grid, FreshDealList(grid, level.pictures, 0, random));

  for (int cards = level.Cards(); cards > 0;) {
    const std::optional<LinkablePair> pair = FindLinkablePair(grid);
    if (!pair) {
      // Each dead end costs one patience before the remaining cards are dealt anew. With a
      // patience of 5, four such deals are allowed and the fifth dead end fails the level.
      if (--patience == 0) return false;
      DealPictures(grid, KeptDealList(grid, random));
      continue;
    }
    grid[pair->a].card = grid[pair->b].card = GEnum_Card::None;
    // The grid has already lost the pair here, while cards still counts it; the subtraction
    // follows below. When too few cards are left, Next() is not called and the cycle stays where
    // it is.
    const GEnum_Direction direction = TooFewCardsToFlow(grid, cards) ? None : flow.Next();
    cards -= 2;
    if (direction == Diffusion) {
      PackAlongSpiral(grid);
      // Packing along the spiral is followed by a new deal of the kept pictures, which the other
      // directions do without.
      DealPictures(grid, KeptDealList(grid, random));
    } else {
      SlideCards(grid, direction);
    }
  }
  return true;
}

TEST(Levels, EveryBoardPlaysToItsEndWithFewDeadEnds) {
  for (const ShippedLevel& level : MainAndChallengeLevels()) EXPECT_TRUE(PlaysToItsEnd(level, 5)) << level.path;
}

TEST(Levels, TheTutorialsStepsClearItsBoard) {
  // The two cells of each picture, as row and column within the grid, ring included.
  const std::map<int, std::pair<CellPos, CellPos>> pairs{
      {25, {{3, 2}, {3, 4}}}, {1, {{2, 4}, {3, 5}}}, {2, {{3, 1}, {1, 5}}}, {3, {{4, 1}, {5, 2}}},
      {4, {{1, 2}, {4, 2}}},  {5, {{2, 3}, {1, 4}}}, {6, {{2, 2}, {4, 5}}}, {7, {{5, 1}, {2, 5}}},
  };
  // Two pairs are shown twice. They have to fail the first time, or the second would leave nothing to tap.
  const std::pair<int, bool> steps[] = {{25, true}, {1, true}, {2, true}, {3, false}, {4, false},
                                        {5, true},  {4, true}, {6, true}, {3, true},  {7, true}};
  ShippedLevel tutorial = TutorialLevel();
  EXPECT_EQ(tutorial.flow, None);
  // A reference, so the cards taken below are gone from the tutorial itself and Cards() at the end
  // counts what is left.
  BoardGrid& grid = tutorial.grid;
  for (const auto& [picture, links] : steps) {
    const auto [a, b] = pairs.at(picture);
    ASSERT_EQ(grid[a].imgId, picture);
    // Whether a pair links depends on the cards taken before it, so the order of the steps
    // matters. Pictures 3 and 4 are blocked at first and link after later steps have opened a way.
    ASSERT_EQ(FindLink(grid, a, b).has_value(), links) << "picture " << picture;
    if (links) grid[a].card = grid[b].card = GEnum_Card::None;
  }
  EXPECT_EQ(tutorial.Cards(), 0);
}

}  // namespace
}  // namespace kestrine
