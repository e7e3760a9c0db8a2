/*
 * Checks how a level's text becomes a board and which source a level is loaded from. Text is built
 * from a LevelData, spoiled or not, and read back through LoadLevelFile or the level store. The
 * store tests launch the game, feed it an online set through remoteLevels or a saved game through
 * kGameFile, and expect the shipped level wherever an online entry cannot be used.
 */
#include "framework/levels/LevelText.h"
#include "framework/state/StateTest.h"

namespace kestrine {
namespace {

/// A row of two cards, as a level's text would give it.
LevelData TwoCards(int levelIndex = 0) {
  // A matrixList entry holds background, card and prop, then optionally picture and countdown.
  // Picture 59 is the highest that loads.
  return {.Id = "online",
          .levelIndex = levelIndex,
          .row = 1,
          .column = 2,
          .imgIdList = {0, 1, 2, 59},
          .matrixList = {"1-1-0", "1-2-0"}};
}

std::string OnlineSet(std::string_view version, const std::vector<std::string>& entries) {
  return fmt::format(R"({{"version":"{}","data":[{}]}})", version, fmt::join(entries, ","));
}

std::vector<std::string> BadLevelTexts() {
  // Some faults keep the number of entries in step with the size, so that check alone cannot find
  // them: -1 times -2 is 2, and 65536 times 65536 wraps to 0 in 32 bits.
  const std::function<void(LevelData&)> faults[] = {
      [](LevelData& level) { level.row = 0; },
      [](LevelData& level) { level.row = -1, level.column = -2; },
      [](LevelData& level) { level.row = level.column = 65536, level.matrixList.clear(); },
      [](LevelData& level) { level.column = 40, level.matrixList.resize(40, "1-1-0"); },
      [](LevelData& level) { level.matrixList.pop_back(); },
      [](LevelData& level) { level.matrixList.push_back("1-1-0"); },
      [](LevelData& level) { level.matrixList[0] = "1-1"; },
      [](LevelData& level) { level.matrixList[0] = "1-9-0"; },
      [](LevelData& level) { level.matrixList[0] = "1-1-0-60"; },
      [](LevelData& level) { level.imgIdList[0] = -1; },
      [](LevelData& level) { level.imgIdList[0] = 60; },
      [](LevelData& level) { level.imgIdList.pop_back(); },
      [](LevelData& level) { level.countdownSecond = INT_MAX; },
      [](LevelData& level) { level.countdownSecond = INT_MIN; },
  };
  // Missing fields, no object, a number given as text, and one too large for an int.
  std::vector<std::string> texts = {"{}", "7", R"({"row":"3"})", R"({"row":1e40})"};
  for (const auto& fault : faults) {
    LevelData level = TwoCards();
    fault(level);
    texts.push_back(LevelText(level));
  }
  return texts;
}

TEST(LevelText, ALevelWithCardsAtItsEdgeGainsARingOfHoles) {
  LevelData given = TwoCards();
  given.cardCount = 99;
  given.imgIdList.clear();
  given.matrixList = {"1-1-1-12-35", "1-2-x"};
  const LevelData level = LoadLevelFile(LevelText(given));
  // The two cards fill a 1 by 2 board, so the ring makes it 3 by 4 and moves them one row and one
  // column in. The given count of 99 gives way to the cards found.
  EXPECT_EQ(std::tie(level.row, level.column, level.cardCount), std::tuple(3, 4, 2));
  const CardData& bomb = level.cardDataArr[1][1];
  EXPECT_EQ(std::tie(bomb.row, bomb.column, bomb.prop, bomb.imgId, bomb.countdown),
            std::tuple(1, 1, GEnum_Prop::Bomb, 12, 35));
  const CardData& memory = level.cardDataArr[1][2];
  // The entry stops short, so picture and countdown take 0 and -1.
  EXPECT_EQ(std::tie(memory.card, memory.imgId, memory.countdown), std::tuple(GEnum_Card::Memory, 0, -1));
  EXPECT_EQ(level.cardBgDataArr[1][2].cardBg, GEnum_CardBg::Normal);
  EXPECT_EQ(level.cardBgDataArr[2][3].cardBg, GEnum_CardBg::None);
}

TEST(LevelText, AnEmptySlotOrACardOnAHoleNeedsNoRing) {
  LevelData given = TwoCards();
  given.matrixList = {"1-0-0", "0-1-0"};
  const LevelData level = LoadLevelFile(LevelText(given));
  // A ring is added where a card lies on a background at the edge; here each cell lacks one of the
  // two.
  EXPECT_EQ(std::tie(level.row, level.column, level.cardCount), std::tuple(1, 2, 1));
}

using LevelStore = StateTest;

TEST_F(LevelStore, EveryShippedLevelLoadsAtItsRunningIndex) {
  Launch();
  ASSERT_EQ(Levels().TotalLevelCount(), 200);
  for (int index = 0; index < 200; ++index) {
    const LevelData level = Levels().LoadLevelDataFromIndex(index).value();
    EXPECT_EQ(Levels().SectionLevelToTotalLevel(level.sectionIndex, level.levelIndex), index);
    // Sections hold 20 levels, so the last ones are 19, 39 and so on up to 199.
    EXPECT_EQ(Levels().LastLevelOfSection(level.sectionIndex, level.levelIndex), index % 20 == 19);
  }
  EXPECT_FALSE(Levels().LoadLevelDataFromIndex(200));
  EXPECT_FALSE(Levels().LoadLevelData(-1));
  EXPECT_GT(Levels().LoadTutorialLevel().cardCount, 0);
  for (int day = 0; day < 7; ++day) EXPECT_GT(Levels().LoadNormalLevelInChallenge(day).cardCount, 0);
}

TEST_F(LevelStore, SettingTheLevelLeavesTheHighestOneBehindAndStopsAtTheLast) {
  Launch();
  // The level is held within 0 to 199, and the highest follows one behind but not below 0: 200
  // gives 199 and 198.
  for (const auto& [asked, playing, highest] :
       {std::array{20, 20, 19}, {0, 0, 0}, {200, 199, 198}, {INT_MIN, 0, 0}, {INT_MAX, 199, 198}}) {
    Levels().SetTotalLevel(asked);
    EXPECT_EQ(std::pair(LevelManager::PlayingIndex(), LevelManager::HighestIndex()), std::pair(playing, highest));
    EXPECT_EQ(StatusManager::PlayingLevel(), playing % 20);
  }
}

TEST_F(LevelStore, AnOnlineEntryReplacesItsLevelOnlyWithinTheSetsLength) {
  // What places an entry is its levelIndex, not its position. With two entries only indices 0 and
  // 1 count, so the one for 2 is ignored and index 0 keeps its file.
  remoteLevels = OnlineSet("1", {LevelText(TwoCards(2)), LevelText(TwoCards(1))});
  Launch();
  Levels().RefreshLevelDataGroup();
  EXPECT_EQ(Levels().LoadLevelDataFromIndex(0)->Id, "level-1");
  EXPECT_EQ(Levels().LoadLevelDataFromIndex(1)->Id, "online");
  EXPECT_EQ(Levels().LoadLevelDataFromIndex(2)->Id, "level-3");
  EXPECT_EQ(Levels().LoadLevelData(1)->Id, "level-2");
  EXPECT_EQ(Levels().LevelActiveCard({}, 1), 2);
  EXPECT_EQ(Levels().LevelActiveCard({}, -1), 12);
}

TEST_F(LevelStore, ABadOnlineEntryGivesWayToItsFileAndABadSavedGameIsNone) {
  Launch();
  int version = 0;
  for (const std::string& text : BadLevelTexts()) {
    // Each round has a new version; the good second entry shows that a bad one spoils only itself.
    remoteLevels = OnlineSet(std::to_string(++version), {text, LevelText(TwoCards(1))});
    Levels().RefreshLevelDataGroup();
    EXPECT_EQ(Levels().LoadLevelDataFromIndex(0)->Id, "level-1") << text;
    EXPECT_EQ(Levels().LoadLevelDataFromIndex(1)->Id, "online") << text;

    data.Write(kGameFile, text);
    EXPECT_FALSE(Levels().Load()) << text;
  }
}

TEST_F(LevelStore, TheSavedGameHoldsTheBoardAsItStood) {
  Launch();
  LevelData level = Levels().LoadLevelData(0).value();
  level.score = 17;
  CellGrid<SavedCell> board = BoardOf(level, 9);
  // A removed card keeps its picture in the file, and a countdown is written only where one is
  // set.
  board[1][2].card = board[1][3].card = GEnum_Card::None;
  board[1][4].prop = board[1][5].prop = GEnum_Prop::Bomb;
  board[1][4].countdown = 35;
  Levels().Save(level, 42, board);
  // With a row missing the board no longer fits the level, so this save leaves the file as it was,
  // still with 42.
  board.pop_back();
  Levels().Save(level, 1, board);
  EXPECT_THAT(Read(kGameFile),
              testing::StartsWith(R"({"Id":"level-1","sectionIndex":0,"levelIndex":0,"totalLevelIndex":0,"row":5,)"));
  EXPECT_THAT(Read(kGameFile), testing::HasSubstr(R"("1-0-0-9","1-0-0-9","1-1-1-9-35","1-1-1-9","0-0-0-0")"));

  Launch();
  const LevelData saved = Levels().Load().value();
  EXPECT_EQ(std::tie(saved.row, saved.cardCount, saved.countdownSecond, saved.score), std::tuple(5, 10, 42, 17));
  EXPECT_EQ(saved.cardDataArr[1][4].countdown, 35);
  Levels().DeleteSaveFile();
  EXPECT_FALSE(Levels().Load());
}

}  // namespace
}  // namespace kestrine
