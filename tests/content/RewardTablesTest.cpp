/*
 * Checks the tables behind the daily events and the lucky wheel, whose cells often hold lists.
 * NamedRows gives the cells by column name, and Numbers splits a list and makes sure that each
 * item is a plain whole number. In the day table, ";" separates the five events, and in the award
 * columns "," separates the prizes within one event. The tests then hold lists that belong
 * together to the same length and their items to a range.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ContentFiles.h"
#include "framework/levels/LevelEnums.h"

namespace kestrine {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;
using testing::SizeIs;

constexpr int kEvents = 5;
constexpr int kDays = 7;
constexpr int kAlbumPictures = 32;
constexpr int kWheelSlots = 8;

// The values are the prize ids as the award and reward columns write them, which is why the
// numbers have gaps.
enum Prize { kGems = 1, kHints = 2, kShuffles = 3, kCleaners = 9 };

auto IsPrize() { return AnyOf(kGems, kHints, kShuffles, kCleaners); }

/// A table's rows by the column names of its second header line.
std::vector<std::map<std::string, std::string>> NamedRows(std::string_view table) {
  const std::string text = ReadProjectFile(fmt::format("Data/Templete/{}.txt", table));
  const std::vector<std::string> names = SplitAt(SplitAt(text, "\r\n").at(1), "|");
  std::vector<std::map<std::string, std::string>> rows;
  for (const TableRow& cells : ReadTableRows(table)) {
    EXPECT_EQ(cells.size(), names.size()) << table << " row " << rows.size();
    auto& row = rows.emplace_back();
    // A row with too few cells is reported above and then throws here. Cells beyond the named
    // columns are reported but left out.
    for (std::size_t i = 0; i < names.size(); ++i) row[names[i]] = cells.at(i);
  }
  return rows;
}

/// The game reads an item that is no whole number as 0, so a slip would pass unseen there.
std::vector<int> Numbers(const std::string& list, std::string_view separator) {
  std::vector<int> numbers;
  for (const std::string& item : SplitAt(list, separator)) {
    numbers.push_back(std::atoi(item.c_str()));
    // Writing the number back shows whether it was read whole: "07" comes back as "7" and an empty
    // item as "0", and both fail.
    EXPECT_EQ(std::to_string(numbers.back()), item) << "in \"" << list << '"';
  }
  return numbers;
}

TEST(RewardTables, FiveEventsOfSevenDaysStartByLevelAndEachGiveTheirAlbum) {
  std::set<std::string> unclaimedAlbums;
  for (const auto& album : NamedRows("ThemeTemplete")) {
    // Type 3 is the event kind of album.
    if (album.at("type") == "3") unclaimedAlbums.insert(album.at("id"));
  }
  std::vector<std::string> ids;
  for (const auto& event : NamedRows("DailyChallengeTemplete")) {
    SCOPED_TRACE(event.at("mapTheme"));
    ids.push_back(event.at("id"));
    EXPECT_EQ(event.at("levelCount"), "7");
    EXPECT_EQ(event.at("type"), "0");
    // The album is taken out of the set, so a second event with the same reward gets 0 and fails,
    // as does a reward that is no event album.
    EXPECT_EQ(unclaimedAlbums.erase(event.at("rewardAlbumID")), 1U);
    EXPECT_THAT(Numbers(event.at("classic_level_num"), ";"), Each(AllOf(Ge(0), Lt(kDays))));
  }
  // The order counts as well as the ids: the rows must stand in this sequence.
  EXPECT_THAT(ids, ElementsAre("1", "2", "5", "3", "4"));
}

TEST(RewardTables, EveryDayCanBePlayedInEveryEvent) {
  const auto days = NamedRows("DailyChallengeLevelTemplete");
  EXPECT_THAT(days, SizeIs(kDays));
  for (const auto& day : days) {
    SCOPED_TRACE("day " + day.at("id"));
    const std::vector<int> pictures = Numbers(day.at("imgIdList"), ",");
    EXPECT_THAT(pictures, Each(AllOf(Ge(0), Lt(kAlbumPictures))));
    EXPECT_THAT(std::set(pictures.begin(), pictures.end()), SizeIs(pictures.size()));
    // Runs from 1 up to the number of pictures the day lists; 0 is not allowed.
    EXPECT_THAT(std::stoi(day.at("targetType")), AllOf(Ge(1), Le(std::ssize(pictures))));
    EXPECT_NE(GEnum_Direction{std::stoi(day.at("flowDirection"))}, GEnum_Direction::Up);

    // A column has exactly one item for each event, so that an event can be used as an index into
    // it.
    const auto forEachEvent = [](auto matcher) { return AllOf(SizeIs(kEvents), Each(matcher)); };
    EXPECT_THAT(Numbers(day.at("speed"), ";"), forEachEvent(Gt(6)));
    EXPECT_THAT(Numbers(day.at("targetCount"), ";"), forEachEvent(Gt(0)));
    for (const char* column : {"bombProbability", "memoryCardProbability", "price"}) {
      EXPECT_THAT(Numbers(day.at(column), ";"), forEachEvent(Ge(0))) << column;
    }
  }
}

TEST(RewardTables, EveryDayPaysGemsOrBoosters) {
  for (const auto& day : NamedRows("DailyChallengeLevelTemplete")) {
    SCOPED_TRACE("day " + day.at("id"));
    const std::vector<std::string> kinds = SplitAt(day.at("awardType"), ";");
    const std::vector<std::string> counts = SplitAt(day.at("award"), ";");
    ASSERT_THAT(kinds, SizeIs(kEvents));
    ASSERT_THAT(counts, SizeIs(kEvents));
    for (int event = 0; event < kEvents; ++event) {
      // With kinds "1,2;1;1;1;1", the first event pays two prizes and needs two counts, as in
      // "50,1;20;20;20;20".
      const std::vector<int> prizes = Numbers(kinds[event], ",");
      EXPECT_THAT(prizes, Each(IsPrize()));
      EXPECT_THAT(Numbers(counts[event], ","), AllOf(SizeIs(prizes.size()), Each(Gt(0))));
    }
  }
}

TEST(RewardTables, WheelTiersRiseByWholeMultipliersAndKeepTheirGemSlots) {
  const auto tiers = NamedRows("LuckyDrawTemplete");
  ASSERT_THAT(tiers, SizeIs(Ge(2)));
  const std::vector<int> firstPrizes = Numbers(tiers[0].at("reward"), ",");
  double lastMultiplier = 0;
  for (const auto& tier : tiers) {
    SCOPED_TRACE("tier " + tier.at("id"));
    const double multiplier = std::stod(tier.at("magnification"));
    EXPECT_EQ(multiplier, std::floor(multiplier));
    // Starting from 0, each multiplier must be higher than the one before, so equal tiers fail
    // too.
    EXPECT_GT(multiplier, lastMultiplier);
    lastMultiplier = multiplier;
    EXPECT_THAT(Numbers(tier.at("count"), ","), AllOf(SizeIs(kWheelSlots), Each(Gt(0))));
    EXPECT_THAT(Numbers(tier.at("prob"), ","), AllOf(SizeIs(kWheelSlots), Each(Gt(0))));

    const std::vector<int> prizes = Numbers(tier.at("reward"), ",");
    ASSERT_THAT(prizes, AllOf(SizeIs(kWheelSlots), Each(IsPrize())));
    // Only the places of the gems are fixed; the other prizes may change from tier to tier. The
    // first tier is compared with itself, and that round has already asserted the length of
    // firstPrizes.
    for (int slot = 0; slot < kWheelSlots; ++slot) EXPECT_EQ(prizes[slot] == kGems, firstPrizes[slot] == kGems);
  }
}

}  // namespace
}  // namespace kestrine
