/*
 * Turns a level's cell strings into its two grids and rejects a level that could not be played or
 * would index out of range. `BuildGrids` checks the sizes first, because the reading step trusts
 * them, then reads the cells, surrounds the board with empty cells if its edge is occupied, and
 * counts the cards. A failed check throws `BadText` and can leave the level half built, so callers
 * drop it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "framework/config/GameConfig.h"
#include "framework/levels/LevelText.h"
#include "framework/tables/TableText.h"

namespace kestrine {
namespace {

// The fields of a cell string such as "1-1-1-12-35"; the last two are optional.
enum CellField { kBackground, kCard, kProp, kPicture, kCountdown };

// A level that the player keeps failing is dealt from fewer pictures, and one has to remain.
constexpr int kFewestPictures =
    GameConfig::Game_Max_Lower_Difficulty * GameConfig::Game_Lower_Difficulty_Card_Dismiss + 1;
// Far above any level's, and far below where sums of them could overflow.
constexpr int kLargestCount = 1'000'000;

void Require(bool holds, const char* complaint) {
  if (!holds) throw BadText(complaint);
}

bool IsPicture(int id) { return id >= 0 && id < GameConfig::Theme_Max_Img; }
bool IsCount(int number) { return number >= 0 && number <= kLargestCount; }

// Has to pass before the grids are allocated and before a cell's index is divided by the width,
// which must not be zero.
void RequireGridSize(const LevelData& level) {
  Require(std::min(level.row, level.column) >= 1 && std::max(level.row, level.column) <= kLargestGrid,
          "the grid's size is out of range");
}

/// Fills the grids with holes.
void ClearGrids(LevelData& level) {
  // Starts from nothing, because `AddRing` reads the cells a second time into a larger grid, where
  // the outer cells must remain holes.
  level.cardBgDataArr.assign(level.row, {});
  level.cardDataArr.assign(level.row, {});
  for (int row = 0; row < level.row; ++row) {
    for (int column = 0; column < level.column; ++column) {
      level.cardBgDataArr[row].push_back({.row = row, .column = column});
      level.cardDataArr[row].push_back({.row = row, .column = column});
    }
  }
}

// "1-1-1-12-35" is a slot with a normal card that carries a bomb, picture 12 and 35 seconds.
// Left-out fields keep the defaults of `CardData`: picture 0 and no countdown.
void ReadCell(std::string_view text, CardBgData& background, CardData& card) {
  const std::vector<int> fields = IntList(text, "-");
  Require(fields.size() > kProp && fields.size() <= kCountdown + 1, "a cell has too few or too many fields");
  background.cardBg = GEnum_CardBg(fields[kBackground]);
  card.card = GEnum_Card(fields[kCard]);
  card.prop = GEnum_Prop(fields[kProp]);
  if (fields.size() > kPicture) card.imgId = fields[kPicture];
  if (fields.size() > kCountdown) card.countdown = fields[kCountdown];
  Require(background.cardBg <= GEnum_CardBg::Normal && card.card <= GEnum_Card::Ice && card.prop <= GEnum_Prop::Clound,
          "a cell is of no known kind");
  Require(IsPicture(card.imgId), "a cell's picture id is out of range");
}

/// Lays the `columns`-wide cell strings on the grids, `margin` cells in from the top and the left.
void ReadCells(LevelData& level, int columns, int margin) {
  ClearGrids(level);
  for (int index = 0; index < std::ssize(level.matrixList); ++index) {
    // With 4 columns and a margin of 1, cell 6 lands in row 1 + 1 = 2 and column 1 + 2 = 3.
    const int row = margin + index / columns;
    const int column = margin + index % columns;
    ReadCell(level.matrixList[index], level.cardBgDataArr[row][column], level.cardDataArr[row][column]);
  }
}

void AddRing(LevelData& level) {
  // The strings are still laid out at the old width, so it is kept before `column` grows. A 6 by 8
  // board becomes 8 by 10, and its first cell moves to row 1, column 1. `matrixList` stays as it
  // was and no longer fits the size, so a second `BuildGrids` on the same level would throw.
  const int columns = level.column;
  level.row += 2;
  level.column += 2;
  RequireGridSize(level);
  ReadCells(level, columns, 1);
}

int CountCells(const LevelData& level, bool (*counts)(const CardData&)) {
  int count = 0;
  for (const auto& row : level.cardDataArr) count += int(std::ranges::count_if(row, counts));
  return count;
}

}  // namespace

void BuildGrids(LevelData& level) {
  RequireGridSize(level);
  Require(std::ssize(level.matrixList) == level.row * level.column, "the number of cells does not fit the grid");
  Require(std::ranges::all_of(level.imgIdList, IsPicture), "a picture id is out of range");
  // Widened to 64 bits because the absolute value of the smallest int does not fit an int. The
  // time may be negative, the score may not.
  Require(IsCount(level.score) && std::abs(std::int64_t(level.countdownSecond)) <= kLargestCount,
          "the score or time is out of range");

  // `RoundEmpty` looks at the grids, so the cells are first read without a margin.
  ReadCells(level, level.column, 0);
  if (!RoundEmpty(level)) AddRing(level);

  level.cardCount = CountCells(level, [](const CardData& cell) { return cell.card != GEnum_Card::None; });
  // One cell with a picture is enough to count the level as preset, which frees it from the
  // minimum number of pictures.
  const bool preset = CountCells(level, [](const CardData& cell) { return cell.imgId != 0; }) > 0;
  Require(preset || level.cardCount == 0 || std::ssize(level.imgIdList) >= kFewestPictures,
          "there are too few pictures to deal from");
}

bool RoundEmpty(const LevelData& level) {
  for (int row = 0; row < level.row; ++row) {
    for (int column = 0; column < level.column; ++column) {
      // In a grid of one or two rows or columns every cell is in the ring. A ring cell blocks only
      // when it has both a slot and a card.
      const bool inRing = row == 0 || row == level.row - 1 || column == 0 || column == level.column - 1;
      if (inRing && level.cardBgDataArr[row][column].cardBg != GEnum_CardBg::None &&
          level.cardDataArr[row][column].card != GEnum_Card::None) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace kestrine
