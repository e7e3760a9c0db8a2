#pragma once

#include <string>
#include <vector>

#include "framework/levels/LevelEnums.h"

namespace kestrine::level_maker {

struct LevelCell {
  GEnum_CardBg cardBg = GEnum_CardBg::None;
  GEnum_Card card = GEnum_Card::None;
  /// 0 leaves the picture to the deal.
  int imgId = 0;
};

/// Where a level stands in the game.
struct LevelPlace {
  std::string id;
  int sectionIndex = 0;
  int levelIndex = 0;
  int totalLevelIndex = 0;
};

/// A finished level, as its file holds it.
struct LevelFile {
  LevelPlace place;
  /// Row by row, the ring of holes included.
  std::vector<std::vector<LevelCell>> cells;
  /// 0 for no clock.
  int seconds = 0;
  GEnum_Direction flow = GEnum_Direction::None;
  int bombs = 0;
  int album = 0;
  std::vector<int> pictures;

  int CardCount() const;
  /// Laid out by hand, so that each row of the board is one line.
  std::string Json() const;
};

}  // namespace kestrine::level_maker
