#pragma once

#include <string>
#include <vector>

#include "framework/levels/LevelEnums.h"

namespace kestrine {

/// The cells of a board as [row][column]; row 0 is at the top.
template <class Cell>
using CellGrid = std::vector<std::vector<Cell>>;

/// The card that a level puts in a cell.
struct CardData {
  static constexpr int kNoCountdown = -1;

  int row = 0;
  int column = 0;
  int imgId = 0;  ///< 0 where the level leaves the picture to the deal
  GEnum_Card card = GEnum_Card::None;
  GEnum_Prop prop = GEnum_Prop::None;
  int countdown = kNoCountdown;  ///< a bomb's seconds
};

/// What a level puts under a cell.
struct CardBgData {
  int row = 0;
  int column = 0;
  GEnum_CardBg cardBg = GEnum_CardBg::None;
};

/// One level, from a level file, the online set or the saved game. It is a plain value: a copy shares nothing.
struct LevelData {
  std::string Id;  ///< a saved game resumes only the level with the same one
  int sectionIndex = 0;
  int levelIndex = 0;
  int totalLevelIndex = 0;
  int row = 0;  ///< like `column`, counts the empty ring once the level is loaded
  int column = 0;
  int cardCount = 0;
  bool countdownSwitch = false;
  int countdownSecond = 0;
  int score = 0;
  GEnum_Direction flowDirection = GEnum_Direction::None;
  std::vector<GEnum_Prop> globalProp;
  int themeId = 0;
  std::vector<int> imgIdList;           ///< the pictures that the deal may use
  std::vector<std::string> matrixList;  ///< the cells as the level's text gives them, row by row

  CellGrid<CardBgData> cardBgDataArr;
  CellGrid<CardData> cardDataArr;
};

/// The online levels. Their grids are not built, and nothing about them has been checked.
struct LevelDataGroup {
  std::string version;
  std::vector<LevelData> data;
};

/// An entry of the section list.
struct SectionFileData {
  std::string sectionName;
  int sectinoId = 0;
  std::string sectionFileName;  ///< the folder of its level files
};

/// A section of the index. Its levels hold their three indexes and nothing else.
struct SectionData {
  int sectionIndex = 0;
  std::string sectionName;
  std::string sectionFileName;
  std::vector<LevelData> levelDataArr;
};

}  // namespace kestrine
