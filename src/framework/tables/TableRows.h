#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

// One record per table of Data/Templete. `ReadData` fills it from a line of "|"-separated fields, in the order of
// its members. The lists inside text columns are for `IntList` and `EntryOfEvent` (TableText.h).

namespace kestrine {

/// What `ReadData` throws: a line is too short, or a field is not of its column's kind.
class BadRow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BackgroundUnlock { Gems = 0, Subscription = 1, Video = 2, Level = 3 };

/// A background of the board.
struct BackgroundTemplete {
  int id = 0;
  std::string resource;  ///< the sprite behind the board
  std::string display;   ///< the sprite of its cell in the list
  std::string preview;   ///< the sprite in the pause popup
  std::string note;
  BackgroundUnlock type = BackgroundUnlock::Gems;
  int price = 0;  ///< below 0: owned from the start
  int level = 0;
  bool isTry = false;
  int tryTimes = 0;

  void ReadData(std::string_view line);
};

enum class ThemeUnlock { LevelOrGems = 0, Subscription = 1, Videos = 2, Event = 3 };

/// An album: one set of card pictures.
struct ThemeTemplete {
  int id = 0;
  int sort = 0;
  std::string name;
  std::string icon;  ///< the cover's sprite; its three previews add "_1", "_2" and "_3"
  ThemeUnlock type = ThemeUnlock::LevelOrGems;
  int unlockLevel = 0;  ///< a running index; below 0: owned from the start
  int unlockPrice = 0;
  int imgCount = 0;

  void ReadData(std::string_view line);
};

/// A seasonal event.
struct DailyChallengeTemplete {
  static constexpr int kStartsByLevel = 0;
  static constexpr int kStartsByDate = 1;

  int id = 0;
  std::string mapTheme;
  std::string levelCount;
  std::string rewardAlbumID;
  std::string previewCell;
  std::string preview;
  int type = kStartsByLevel;
  std::string date;  ///< month/day/year
  int timeLimit = 0;
  std::string backGround;
  std::string classic_level_num;  ///< the days played as normal levels, separated by ";"

  void ReadData(std::string_view line);

  int DayCount() const;
  int RewardAlbum() const;
  /// The midnight at which `date` begins, if it is a date.
  std::optional<DateTime> StartDate() const;
};

/// One day of every event. The text columns other than `imgIdList` hold an entry per event.
struct DailyChallengeLevelTemplete {
  int id = 0;
  int column = 0;
  std::string themeId;
  std::string imgIdList;
  int flowDirection = 0;
  std::string bombProbability;
  std::string memoryCardProbability;
  std::string speed;
  int targetType = 0;       ///< the number of target pictures
  std::string targetCount;  ///< pairs to collect of each
  std::string awardType;
  std::string award;
  std::string price;

  void ReadData(std::string_view line);
};

/// A text in every language.
struct LanguageTemplete {
  std::string Id;
  std::string English;
  std::string ChineseSimplified;
  std::string ChineseTraditional;
  std::string French;
  std::string Spanish;
  std::string German;
  std::string Italian;
  std::string Portuguese;
  std::string Japanese;
  std::string Koeran;
  std::string Russian;

  void ReadData(std::string_view line);
};

/// A tier of the lucky wheel.
struct LuckyDrawTemplete {
  int id = 0;
  float magnification = 0;
  int upgradeDiamond = 0;
  std::string totalPrice;
  std::string reward;  ///< each slot's `GEnum_Money`
  std::string count;
  std::string index;
  std::string prob;  ///< each slot's weight in the draw
  std::string earnings;

  void ReadData(std::string_view line);
};

struct StarRewardTemplete {
  int id = 0;
  int grade = 0;
  int item = 0;
  int count = 0;
  std::string remark;

  void ReadData(std::string_view line);
};

// Rows of tables that the game does not ship.

struct BonusTemplete {
  int Id = 0;
  int NeedExp = 0;
  std::string AwardType;
  int AwardCount = 0;
  int VideoCount = 0;

  void ReadData(std::string_view line);
};

using TabelStarReward = StarRewardTemplete;

}  // namespace kestrine
