#pragma once

#include <utility>
#include <vector>

#include "framework/config/Award.h"
#include "framework/levels/LevelData.h"

namespace kestrine {

/// The level of one event day, whether it is played on the rising board or as a normal level.
struct EndlessLevelData : LevelData {
  int bombProbability = 0;        ///< percent of new cards
  int memoryCardProbability = 0;  ///< percent of new cards
  float speed = 0;
  /// Each target picture with the number of its cards to clear, in the order in which they are shown.
  std::vector<std::pair<int, int>> targetDic;
  std::vector<int> awardList;  ///< the amounts of `awardTypeList`
  std::vector<GEnum_Money> awardTypeList;
  int price = 0;
  bool isLowerDifficult = false;

  /// The two award lists, paired.
  std::vector<Award> Awards() const {
    std::vector<Award> awards;
    for (size_t i = 0; i < awardTypeList.size() && i < awardList.size(); ++i) {
      awards.push_back({awardTypeList[i], awardList[i]});
    }
    return awards;
  }
};

}  // namespace kestrine
