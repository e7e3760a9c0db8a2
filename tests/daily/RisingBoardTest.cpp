/*
 * Tests the board that rises row by row until its targets are met, a card reaches the dead line or
 * a bomb runs out. Most tests start a day with StartDay and a revised level, then tap cells or
 * match pairs and compare two readings of the board taken some time apart. Endless keeps a day
 * from being won, so only the rise and the bombs matter. Where a tap cannot reach the cards,
 * EndlessGameManager is called directly. RisingLoss runs the same checks for both kinds of loss,
 * and the last test leaves real days unplayed.
 */
#include <gmock/gmock.h>

#include "daily/rising/EndlessGameManager.h"
#include "engine/widgets/Line.h"
#include "framework/core/TypedEvents.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "support/EventDay.h"

namespace kestrine {
namespace {

using namespace testing;

constexpr int kEmpty = int(GEnum_Card::None);

/// A first day that cannot be won in the time of a test.
EventDay Endless(float speed, int bombProbability = 0) {
  // Captures by value, because the callback runs after this function has returned.
  return {.revise = [=](EndlessLevelData& level) {
    level.speed = speed;
    level.bombProbability = bombProbability;
    // One target of 999 cards cannot be met in a test, so no win ends the day by surprise.
    level.targetDic = {{0, 999}};
  }};
}

// With a single picture dealt, two cards match wherever a path between them exists, so tests can
// name cells without looking at the deal.
void AllAlike(EndlessLevelData& level) {
  level.imgIdList = {0};
  level.targetDic = {{0, 999}};
}

// Throws when there is no board. The test that expects none asks the driver itself.
BoardReport Board(Game& game) { return game.Drive().Board().value(); }

// Pixel rows are counted downwards, so the sign is turned to make the number grow as the board
// rises.
float Height(Game& game) { return -Board(game).At({0, 0}).pixel.y; }

/// How far the board rises in the next second.
float Rise(Game& game) {
  const float before = Height(game);
  return Height(game.Wait(1s)) - before;
}

std::vector<CellPos> Bombs(const BoardReport& board) {
  std::vector<CellPos> cells = board.Cards();
  // A value below zero marks a card without a bomb.
  std::erase_if(cells, [&](CellPos cell) { return board.At(cell).bomb < 0; });
  return cells;
}

int BombSeconds(Game& game) {
  const BoardReport board = Board(game);
  // Needs at least one bomb on the board, as at(0) throws otherwise, and reads the first one in
  // cell order.
  return board.At(Bombs(board).at(0)).bomb;
}

void ExpectRunning(Game& game, float speed) {
  EXPECT_THAT(game.Panels(), ElementsAre("PanelEndlessGame"));
  EXPECT_FALSE(game.Screen().blocked);
  // Allows a twentieth either way: at speed 100, a rise between 95 and 105.
  EXPECT_NEAR(Rise(game), speed, speed / 20);
  // A match can only be made if the board takes taps again, which the rise alone would not show.
  game.Play().Match();
}

TEST(RisingBoard, StartsWithThreeRowsAndDealsMoreOutOfSightAsItRises) {
  for (const auto& [size, cell] : {std::pair{glm::ivec2(1080, 1920), 150}, {{1440, 1920}, 160}}) {
    Game game({.ads = false, .size = size});
    const BoardReport start = StartDay(game, Endless(100)).Board();
    // Four rows of eight cells hold 3 * 6 = 18 cards: the top row and the columns on both sides
    // stay blank, so that links can run around the cards.
    EXPECT_THAT(start.cells, AllOf(SizeIs(4), Each(SizeIs(8))));
    EXPECT_THAT(start.Cards(), SizeIs(18));
    EXPECT_THAT(start.cells[0], Each(Field(&BoardReport::Cell::slot, false)));
    EXPECT_NEAR(start.At({1, 2}).pixel.x - start.At({1, 1}).pixel.x, cell, 0.1);

    game.WaitUntil([&] { return Board(game).cells.size() == 5; });
    EXPECT_TRUE(Board(game).At({3, 1}).inView);
    // The new row is dealt before it can be seen, so no cards appear out of nowhere inside the
    // view.
    EXPECT_FALSE(Board(game).At({4, 1}).inView);
    EXPECT_NEAR(Rise(game), 100, 1);
  }
}

TEST(RisingBoard, KeepsItsSpeedWhereOneStretchOfTheRiseMeetsTheNext) {
  Game game({.ads = false});
  StartDay(game, Endless(3));
  const float start = Height(game);
  // 210 seconds at speed 3 make 630. A stop or jump between two stretches would show up as more
  // than one unit.
  EXPECT_NEAR(Height(game.Wait(210s)) - start, 630, 1);
}

TEST(RisingBoard, EarlierFailsSlowTheRiseAndLengthenBombsOnlyInAnEventThatIsOver) {
  for (const bool over : {false, true}) {
    Game game({.ads = false});
    DailyEventData& event = *ThemeManager::Instance().DailyEventDataList()[0];
    event.isOver = over;
    event.lowerDifficultCount = 3;
    StartDay(game, Endless(20, 100));
    // A bomb has 30 seconds, and three fails add 5 each to make 45; one second has gone by the
    // time it is read. The same fails take the speed from 20 down to 14.
    EXPECT_EQ(BombSeconds(game), over ? 44 : 29);
    EXPECT_NEAR(Rise(game), over ? 14 : 20, 0.5);
  }
}

TEST(RisingBoard, ABombKeepsTheTimeOfItsDealWhenTheEventIsEasedFurther) {
  Game game({.ads = false});
  DailyEventData& event = *ThemeManager::Instance().DailyEventDataList()[0];
  event.isOver = true;
  event.lowerDifficultCount = 2;
  StartDay(game, Endless(30, 100));
  const CellPos first = Bombs(Board(game)).at(0);
  const Image& ring = EndlessGameManager::Instance().CardAt(first).Get<Image>("ImgCardBombProgress");

  ThemeManager::Instance().LowerEventDifficulty(event);
  game.Wait(1s);
  const int left = Board(game).At(first).bomb;
  // Two fails gave this bomb 40 seconds and two have passed. Easing the event to three fails must
  // change neither the count nor the total that its ring is measured against.
  EXPECT_EQ(left, 38);
  EXPECT_FLOAT_EQ(ring.FillAmount(), float(left) / 40);

  // While this bomb exists no other is dealt, so it is removed to let the next one come with the
  // new time.
  EndlessGameManager::Instance().CardAt(first).SetProp(GEnum_Prop::None);
  game.WaitUntil([&] { return !Bombs(Board(game)).empty(); });
  EXPECT_EQ(BombSeconds(game), 45) << "dealt after the easing";
}

TEST(RisingBoard, AChoiceOfEventThatNamesNoneEasesNothing) {
  // The list has positions 0 to 4, so these lie before it, just past its end and far beyond it.
  for (const int stored : {-1, 5, 99}) {
    SCOPED_TRACE(stored);
    Game game({.ads = false});
    DailyEventData& event = *ThemeManager::Instance().DailyEventDataList()[0];
    event.isOver = true;
    event.lowerDifficultCount = 3;
    StatusManager::DailyEventSelect.Set(stored);
    StartDay(game, Endless(20, 100));
    EXPECT_EQ(BombSeconds(game), 29);
    EXPECT_EQ(game.Top(), "PanelEndlessGame");
  }
}

TEST(RisingBoard, CountsOnlyTheCardsOfUnfinishedTargets) {
  Game game({.ads = false});
  Player player = StartDay(game, {.revise = [](EndlessLevelData& level) {
                             // Only picture 3 is dealt, so the target for picture 5 stays open and
                             // the day cannot be won while the first target is filled.
                             level.imgIdList = {3};
                             level.targetDic = {{3, 4}, {5, 2}};
                           }});
  // The board's own count drops with the match; the label follows when the pictures arrive.
  EXPECT_EQ(player.Match().Board().targets->at(0).left, 2);
  EXPECT_EQ(game.TextOf("3_4/TextCount"), "x4") << "its pictures are still flying";
  EXPECT_EQ(game.Wait(1s).TextOf("3_4/TextCount"), "x2");

  // Six cards of picture 3 are gone by now against four wanted: the count stops at 0, and the
  // surplus does not go to the other target.
  const auto targets = *player.Match(2).Board().targets;
  EXPECT_EQ(targets[0].left, 0);
  EXPECT_EQ(targets[1].left, 2);
  EXPECT_TRUE(game.Wait(3s).Showing("3_4/ImgRight"));
  EXPECT_EQ(game.Top(), "PanelEndlessGame");
}

TEST(RisingBoard, NoLinkRunsBelowTheNewestRow) {
  Game game({.ads = false});
  Player player = StartDay(game, Endless(0));
  // Two equal cards with another between them in the lowest row. A path could only go below it, so
  // all 18 cards must remain.
  for (const CellPos cell : {CellPos{3, 2}, {3, 4}}) EndlessGameManager::Instance().CardAt(cell).SetImgId(20);
  player.Tap({3, 2}).Tap({3, 4});
  EXPECT_THAT(Board(game.Wait(1s)).Cards(), SizeIs(18));
}

TEST(RisingBoard, CardsAtASideLinkAroundItsBorderWhateverLiesBetween) {
  constexpr int kOuterColumns[] = {1, 6};  // the first day is six cards wide
  for (const int column : kOuterColumns) {
    SCOPED_TRACE(column);
    Game game({.ads = false});
    Player player = StartDay(game, Endless(0));
    EndlessGameManager& board = EndlessGameManager::Instance();
    // The card between them differs, so the link has to go through the blank column beside them.
    board.CardAt({1, column}).SetImgId(20);
    board.CardAt({2, column}).SetImgId(21);
    board.CardAt({3, column}).SetImgId(20);
    player.Tap({1, column}).Tap({3, column});
    EXPECT_THAT(Board(game.Wait(1s)).Cards(), SizeIs(16));
  }
}

TEST(RisingBoard, ALinkLeavesOneThinOrangeLineForFourTenthsOfASecond) {
  Game game({.ads = false});
  Player player = StartDay(game, {.revise = AllAlike});
  // Cards lie between them, so the path runs through the blank row above.
  player.Tap({1, 1}).Tap({1, 3});
  game.Wait(0.05s);
  const auto* line = dynamic_cast<const Line*>(game.Showing("EndlessLinkLine"));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetColor(), Color::Rgb(0xef9200));
  // The start, two corners and the end: up into the blank row, along it and down again.
  ASSERT_THAT(line->Points(), SizeIs(4));
  EXPECT_FLOAT_EQ(line->Points()[1].y, line->Points()[2].y);
  EXPECT_GT(line->Points()[1].y, line->Points()[0].y);
  EXPECT_FALSE(game.Showing("mlinkline"));

  player.Tap({2, 1}).Tap({2, 2});
  game.Wait(0.05s);
  EXPECT_THAT(UIManager::Instance().TopPanel()->FindAll<Line>(), SizeIs(1)) << "a new link takes the old one's place";
  // The second link is now 0.35 seconds old and still visible. A tenth later it is past 0.4 and
  // must be gone.
  EXPECT_TRUE(game.Wait(0.3s).Showing("EndlessLinkLine"));
  EXPECT_FALSE(game.Wait(0.1s).Showing("EndlessLinkLine"));
}

TEST(RisingBoard, CardsEndOnTheirCellsWhenOneFallOvertakesAnother) {
  Game game({.ads = false});
  Player player = StartDay(game, {.revise = AllAlike});
  player.Tap({2, 1}).Tap({2, 2});
  game.Wait(0.2s);
  // Taken while the first fall is still under way, so the same columns have to drop again before
  // they have settled.
  player.Tap({3, 1}).Tap({3, 2});

  const BoardReport board = Board(game.Wait(2s));
  for (const CellPos card : board.Cards()) EXPECT_TRUE(board.OnItsCell(card));
  // Column 1 has lost two of its three cards, and the last one must end up in the lowest row.
  EXPECT_EQ(board.At({2, 1}).kind, kEmpty);
  EXPECT_NE(board.At({3, 1}).kind, kEmpty);
}

TEST(RisingBoard, APendingFallEndsWithItsBoard) {
  Game game({.ads = false});
  Player player = StartDay(game, {.revise = AllAlike});
  player.Tap({3, 1}).Tap({3, 2});
  // Starts a new board while the fall for the pair above is still due. Carried over, it would pull
  // down the new board's cards too early.
  SendEvent(GEvent::Game_Replay);
  game.Wait(0.2s);
  player.Tap({3, 3}).Tap({3, 4});
  EXPECT_EQ(Board(game.Wait(0.4s)).At({3, 3}).kind, kEmpty) << "the new board's own fall is not due yet";
  // Only the new pair counts, 999 - 2; the one matched before the replay is forgotten.
  EXPECT_EQ(game.Wait(1.5s).TextOf("0_999/TextCount"), "x997");

  player.Match();
  UIManager::Instance().CloseAllPanel();
  // The fall from the last match comes due after the board has closed and must not bring anything
  // back.
  EXPECT_FALSE(game.Wait(2s).Drive().Board());
}

TEST(RisingBoard, ShowsOneMemoryCardAtATime) {
  Game game({.ads = false});
  Player player = StartDay(game, {.revise = [](EndlessLevelData& level) { level.memoryCardProbability = 100; }});
  player.Tap({1, 1});
  EXPECT_TRUE(game.Showing("1_1/ImgCardBg/ImgCardIcon"));
  // The second card does not match the first, so the first has to turn its picture away again.
  player.Tap({2, 3});
  EXPECT_FALSE(game.Showing("1_1/ImgCardBg/ImgCardIcon"));
  EXPECT_TRUE(game.Showing("2_3/ImgCardBg/ImgCardIcon"));
}

TEST(RisingBoard, DealsOneBombAtASideAndLightsItAboveTheBombLine) {
  Game game({.ads = false});
  StartDay(game, Endless(30, 100));
  // Even at a chance of 100 there is a single bomb after three seconds.
  EXPECT_THAT(Bombs(Board(game.Wait(3s))), ElementsAre(CellPos{1, 1}));
  EXPECT_LT(BombSeconds(game), 30);

  EndlessGameManager::Instance().CardAt({1, 1}).SetProp(GEnum_Prop::None);
  game.WaitUntil([&] { return !Bombs(Board(game)).empty(); });
  // Dealt out of sight, the new bomb waits. After four seconds at speed 30 the board has moved
  // 120, less than a cell of 150; after eight it has moved 240 and the bomb is counting.
  EXPECT_EQ(BombSeconds(game.Wait(4s)), 30);
  EXPECT_LT(BombSeconds(game.Wait(4s)), 30);
}

TEST(RisingBoard, PausingStopsItAndResumingNeverDoublesATimer) {
  Game game({.ads = false});
  StartDay(game, Endless(20, 100));
  const int seconds = BombSeconds(game.Tap("BtnNavBack"));
  EXPECT_EQ(Rise(game), 0);
  EXPECT_EQ(BombSeconds(game.Wait(2s)), seconds);
  game.Tap("BtnPopContinue").WaitForPanel("PanelEndlessGame");

  // Pauses and resumes in quick turn. If each return started another timer, the five seconds below
  // would cost the bomb more than five.
  for (int i = 0; i < 3; ++i) {
    game.Tap("BtnNavBack");
    UIManager::Instance().CloseUI("PanelPopPause");
    game.Wait(0.1s);
  }
  const int before = BombSeconds(game);
  EXPECT_EQ(BombSeconds(game.Wait(5s)), before - 5);
  ExpectRunning(game, 20);
}

TEST(RisingBoard, GoesOnWhenAPopupClosesWhileInputIsBlocked) {
  Game game({.ads = false});
  StartDay(game, Endless(20));
  game.Tap("BtnNavBack").Wait(1s).Tap("BtnPopContinue");
  // Input is blocked just as the popup closes, and the board must start moving again all the same.
  UIManager::Instance().ClosePointEnable(1);
  ExpectRunning(game.Wait(1.5s), 20);
}

TEST(RisingBoard, WarnsWithinOneCellOfTheDeadLineUntilARevive) {
  Game game({.ads = false});
  Player player = StartDay(game, Endless(150));
  const Node& warning = UIManager::Instance().TopPanel()->Get("ImgWorring");
  game.WaitUntil([&] { return warning.GroupAlpha() > 0; });
  const float warnedAt = Height(game);
  player.RunOutOfTime();
  // The warning starts one cell, 150, before the loss. The margin covers the distance the board
  // moves between two readings.
  EXPECT_NEAR(Height(game) - warnedAt, 150, 35);

  game.WaitForButton("BtnReviveByGems").Tap("BtnReviveByGems").Wait(3s);
  EXPECT_EQ(warning.GroupAlpha(), 0);
}

TEST(RisingBoard, ARevivePastTheDeadLineTakesSixRowsAndEveryBombBackDespiteTheBackKey) {
  Game game({.ads = false});
  Player player = StartDay(game, Endless(150, 100));
  const size_t rows = player.RunOutOfTime().Board().cells.size();
  const float height = Height(game);

  game.WaitForButton("BtnReviveByGems").Tap("BtnReviveByGems").Wait(0.5s);
  EXPECT_TRUE(game.Screen().blocked);
  game.Back().Wait(3s);
  // Six rows of 150 make 900, measured from where the board stood when the day was lost.
  EXPECT_NEAR(Height(game), height - 6 * 150, 0.1);
  EXPECT_THAT(Board(game).cells, SizeIs(rows - 6));
  EXPECT_THAT(Bombs(Board(game)), IsEmpty());

  game.Tap("BtnPopClose").WaitForPanel("PanelEndlessGame");
  ExpectRunning(game, 150);
}

TEST(RisingBoard, ACardPickedInARowThatAReviveTakesBackLeavesNothingPicked) {
  Game game({.ads = false});
  const int rows = int(StartDay(game, Endless(150)).RunOutOfTime().Board().cells.size());
  // Index rows - 7 has to be at least 1, because row 0 holds no cards.
  ASSERT_GT(rows, 7) << "a card row above the six that go back";
  EndlessGameManager& board = EndlessGameManager::Instance();
  CellGameCard& picked = board.CardAt({rows - 1, 1});
  // The revive removes the last six rows, rows - 6 to rows - 1, so this row is the lowest that
  // stays.
  CellGameCard& survivor = board.CardAt({rows - 7, 1});
  // Gives both cards the same picture, so a pick that outlived its row would try to link with this
  // one.
  survivor.SetImgId(picked.ImgId());
  // Called directly, because the day is already lost.
  board.OnCardClick(picked);

  game.WaitForButton("BtnReviveByGems").Tap("BtnReviveByGems").Wait(2.5s).Tap("BtnNavBack").Wait(0.5s);
  const size_t cards = Board(game).Cards().size();
  board.OnCardClick(survivor);
  // A lit card with no card removed shows that this counts as a first pick, not as the second half
  // of a pair.
  EXPECT_TRUE(survivor.HighLight());
  EXPECT_THAT(Board(game.Wait(1s)).Cards(), SizeIs(cards));
}

TEST(RisingBoard, ClosedWhileItSinksItGivesTheInputBack) {
  Game game({.ads = false});
  StartDay(game, Endless(300)).RunOutOfTime();
  game.WaitForButton("BtnReviveByGems").Tap("BtnReviveByGems").Wait(0.5s);
  UIManager::Instance().CloseAllPanel();
  // Input was blocked for the sinking, and the panel goes before that ends, so closing it must
  // lift the block.
  EXPECT_FALSE(game.Screen().blocked);
}

TEST(RisingBoard, TheLastPairCountsAfterAReviveWhenItCameAsTheDayWasLost) {
  Game game({.ads = false});
  Player player = StartDay(game, {.revise = OnePairToWin});
  player.Tap({1, 1});
  TypedEventBus::Send(GEventGameFail{GEnum_Fail::Dead});
  EndlessGameManager& board = EndlessGameManager::Instance();
  // The second half of the last pair arrives after the loss. It must not win the day under the
  // popup, but the revive has to honour it.
  board.OnCardClick(board.CardAt({1, 2}));
  EXPECT_EQ(game.Wait(3s).Top(), "PanelPopRevive");
  game.Tap("BtnReviveByGems").WaitForPanel("PanelEndlessComplete");
}

/// A day that has just been lost to the dead line or to a bomb.
class RisingLoss : public TestWithParam<GEnum_Fail> {
 protected:
  void SetUp() override { StartDay(game, Endless(speed, byBomb ? 100 : 0)).RunOutOfTime(); }

  // Nothing is tapped: the offer runs out by itself and the fail screen follows.
  Game& DeclineRevive() { return game.WaitForPanel("PanelLevelFail").WaitForButton("BtnRestart"); }

  // Stands before speed, which is computed from it, as members are set up in the order they are
  // declared.
  const bool byBomb = GetParam() == GEnum_Fail::Bomb;
  // In the 30 seconds of a bomb the slow board rises 300, two cells, so the bomb goes off first.
  // Without bombs, 100 reaches the dead line sooner.
  const float speed = byBomb ? 10 : 100;
  Game game{{.level = 20, .gems = 450, .ads = false}};
};

TEST_P(RisingLoss, StandsStillAndThenResumesAtItsSpeedAfterARevive) {
  EXPECT_EQ(UIManager::Instance().TopPanel()->DataAs(Routes::PanelPopRevive)->failType, GetParam());
  EXPECT_EQ(ThemeManager::Instance().DailyEventDataList()[0]->lowerDifficultCount, 1);
  EXPECT_EQ(Rise(game), 0);
  game.Tap("BtnReviveByGems").Wait(2.5s);
  // A revive costs 200 gems, 450 - 250.
  EXPECT_EQ(game.Gems(), 250);
  ExpectRunning(game, speed);
}

TEST_P(RisingLoss, CanStillBeRevivedFromTheFailScreen) {
  EXPECT_EQ(Rise(DeclineRevive()), 0);
  ExpectRunning(game.Tap("BtnReviveByGems").Wait(2.5s), speed);
}

TEST_P(RisingLoss, RestartsWithANewBoard) {
  DeclineRevive().Tap("BtnRestart");
  EXPECT_THAT(Board(game).Cards(), SizeIs(18));
  EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"challenge_beach_restart", {{"level", "0"}}}));
  ExpectRunning(game.WaitForPanel("PanelEndlessGame"), speed);
}

TEST_P(RisingLoss, QuitsToTheMap) {
  DeclineRevive().Tap("BtnPopClose").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelDailyChallenge"));
  EXPECT_TRUE(game.CanTap("BtnDay1"));
  // A lost day does not count as won, so the next one stays shut.
  EXPECT_FALSE(game.CanTap("BtnDay2"));
}

INSTANTIATE_TEST_SUITE_P(, RisingLoss, Values(GEnum_Fail::Dead, GEnum_Fail::Bomb),
                         [](const auto& cause) { return cause.param == GEnum_Fail::Bomb ? "Bomb" : "DeadLine"; });

TEST(LongRisingDays, SomeoneWhoDoesNothingLosesEveryOne) {
  Game game({.ads = false});
  for (int event = 0; event < std::ssize(ThemeManager::Instance().DailyEventDataList()); ++event) {
    for (int day = 0; day < kEventDays; ++day) {
      if (IsNormalLevelDay(*ThemeManager::Instance().DailyEventDataList()[event], day)) continue;
      // No revision is passed, so each day runs with the speed and bombs of its own table row.
      StartDay(game, {event, day});
      game.WaitUntil([&] { return game.IsOpen("PanelPopRevive"); }, 2min);
    }
  }
}

}  // namespace
}  // namespace kestrine
