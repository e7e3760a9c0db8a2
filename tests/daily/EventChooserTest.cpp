/*
 * Drives the event chooser and the countdown behind it. The chooser tests open the panel, pick a
 * page by arrow, cell or drag, and read back the page, the award totals and the enter button; some
 * go on through that button to the map and check which panels remain. Where dates or awards
 * matter, the game starts with replaced tables and a fixed clock. The countdown tests call
 * DailyChallengeManager directly. EventsNamed takes the events it reads, so each check sees only
 * those sent since the one before.
 */
#include <gmock/gmock.h>

#include "daily/EventPlay.h"
#include "daily/events/DailyChallengeManager.h"
#include "engine/widgets/Image.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A player at level 5, on a day of October 2026, whose Halloween event starts on the 31st.
GameSetup BeforeHalloween(unsigned day, std::chrono::seconds timeOfDay) {
  // The time of day is added to midnight, so day 30 with 23h + 59min + 45s begins fifteen seconds
  // before the event. The table has just two rows, which puts the beach at position 0 and
  // Halloween at position 1.
  return {.level = 5,
          .now = MakeDate(2026, 10, day) + timeOfDay,
          .resources = {{"Data/Templete/DailyChallengeTemplete.txt",
                         "Events\r\nnames\r\ntypes\r\n"
                         "1|beach|7|25|event_cell_beach|event_preview_beach|0||7|event_map_beach|1\r\n"
                         "2|halloween|7|26|event_cell_halloween|event_preview_halloween|1|10/31/2026|7|"
                         "event_map_halloween|2\r\n"}}};
}

std::string EnterTitle(Game& game) { return game.TextOf("BtnPopEnter/TextTitle").value_or(""); }

std::string SpriteOf(Game& game, std::string_view image) {
  // The cast is to a reference, so a node of that name that is no Image throws instead of giving a
  // null pointer.
  return dynamic_cast<Image&>(*game.Showing(image)).GetSprite()->name;
}

/// Which page of the strip is in its window; between two pages it is no whole number.
float PageShown(Game& game) {
  // The content moves left as the page number grows, hence the minus sign. With a window 900 wide
  // and the content at -1350, the result is 1.5.
  return -game.Showing("PreViewContent")->AnchoredPosition().x / game.Showing("PreViewScroll")->Size().x;
}

Game& DragStrip(Game& game, float fromX, float toX) {
  constexpr float kStripY = 560;
  game.Drive().Drag({fromX, kStripY}, {toX, kStripY});
  return game.Wait(1s);
}

TEST(EventChooser, StartsOnTheBeachAndRemembersTheLastChoice) {
  Game game({.level = kAllEventsOpen});
  OpenChooser(game);
  EXPECT_FALSE(game.CanTap("BtnSelectEventLeft"));
  EXPECT_THAT(EventsNamed(game, "event_"), IsEmpty());

  // The arrow leads to position 1 and the cell to position 3, and each choice is reported once.
  game.Tap("BtnSelectEventRight").Tap("CellEvent3").Wait(0.5s);
  EXPECT_EQ(PageShown(game), 3);
  EXPECT_THAT(EventsNamed(game, "event_"), ElementsAre("event_halloween_click", "event_thanksgiving_click"));

  // The remembered event is reported again on reopening, while the first opening on the beach
  // reported nothing.
  game.Tap("BtnPopCancel").Wait(0.5s).Open("PanelPopDailyChallengeLogin");
  EXPECT_EQ(PageShown(game), 3);
  EXPECT_THAT(EventsNamed(game, "event_"), ElementsAre("event_thanksgiving_click"));
}

TEST(EventChooser, ADragSettlesOnTheNearestPageAndNeverLeavesTheList) {
  Game game({.level = kAllEventsOpen});
  OpenChooser(game);
  // There is no page before the first, so even a long drag to the right springs back.
  EXPECT_EQ(PageShown(DragStrip(game, 200, 1070)), 0);
  // A pull of 200 falls short of the next page and returns to 0; the pull of 700 on the next line
  // settles on 1.
  EXPECT_EQ(PageShown(DragStrip(game, 800, 600)), 0);
  EXPECT_EQ(PageShown(DragStrip(game, 850, 150)), 1);
  EXPECT_EQ(StatusManager::DailyEventSelect(), kHalloween);

  game.Tap("CellEvent4").Wait(0.5s);
  EXPECT_EQ(PageShown(DragStrip(game, 850, 10)), 4);
  EXPECT_FALSE(game.CanTap("BtnSelectEventRight"));
}

TEST(EventChooser, AddsUpTheDaysOfTheEventsOwnColumnAndHidesWhatItDoesNotPay) {
  std::string days = "Days\r\nnames\r\ntypes\r\n";
  for (int day = 0; day < 7; ++day) {
    // Lists split by semicolons hold one entry for each column. The fifth pays kinds 1,2,1 with
    // counts 10,2,5, so a day brings 15 gems and 2 hints, and seven days bring 105 and 14. The
    // others pay one of kind 9, which makes seven cleaners.
    days += fmt::format("{}|6|25|0,1,2|4|0|0|9|2|3|9;9;9;9;1,2,1|1;1;1;1;10,2,5|0\r\n", day);
  }
  Game game({.level = kAllEventsOpen, .resources = {{"Data/Templete/DailyChallengeLevelTemplete.txt", days}}});
  OpenChooser(game).Tap("CellEvent2");  // the third in the list has the fifth column
  EXPECT_EQ(game.TextOf("CellAwardGems/TextCount"), "x105");
  EXPECT_EQ(game.TextOf("CellAwardHint/TextCount"), "x14");
  EXPECT_FALSE(game.Showing("CellAwardCleaner"));

  game.Tap("CellEvent4");
  EXPECT_EQ(game.TextOf("CellAwardCleaner/TextCount"), "x7");
  EXPECT_FALSE(game.Showing("CellAwardGems"));
}

TEST(EventChooser, AnEventThatHasNotStartedNamesItsLevel) {
  Game game({.level = 40});
  OpenChooser(game).Tap("CellEvent2");
  EXPECT_EQ(EnterTitle(game), "Opens Lv.50");
  EXPECT_FALSE(game.CanTap("BtnPopEnter"));

  game.Tap("CellEvent1");
  EXPECT_EQ(EnterTitle(game), "Go");
  EXPECT_TRUE(game.CanTap("BtnPopEnter"));
}

TEST(EventChooser, ADatedEventDaysAwayNamesItsDate) {
  // Three days ahead the button shows the date; the clock form is for the final stretch, as the
  // next test shows.
  Game game(BeforeHalloween(28, 0s));
  OpenChooser(game).Tap("CellEvent1").Wait(1s);
  EXPECT_EQ(EnterTitle(game), "Opens Oct.31");
}

TEST(EventChooser, ADatedEventCountsDownAndStartsAtItsMidnight) {
  Game game(BeforeHalloween(30, 23h + 59min + 45s));
  const DateTime midnight = MakeDate(2026, 10, 31);
  // Waits for a moment and not for a length of time, so the seconds already used by opening and
  // tapping do not shift the later checks.
  const auto waitUntil = [&](DateTime time) { game.Wait(time - Clock::Now()); };

  OpenChooser(game).Tap("CellEvent1");
  waitUntil(midnight - 5500ms);
  // Fractions are dropped: 5.5 seconds left read as 5.
  EXPECT_EQ(EnterTitle(game), "Opens 00:00:05");
  // One second is long enough for a tick to arrive while the other event is on show.
  game.Tap("CellEvent0").Wait(1s);
  EXPECT_EQ(EnterTitle(game), "Opens Lv.15") << "the countdown writes on another event's button";

  game.Tap("CellEvent1");
  waitUntil(midnight - 200ms);
  // With 0.2 seconds left the text is already zero, but the event must stay shut until midnight
  // has passed.
  EXPECT_EQ(EnterTitle(game), "Opens 00:00:00");
  EXPECT_FALSE(game.CanTap("BtnPopEnter"));

  waitUntil(midnight + 200ms);
  EXPECT_EQ(EnterTitle(game), "Go");
  game.Tap("BtnPopEnter").Wait(1s);
  EXPECT_EQ(game.TextOf("BaseHalloween/TextTitle"), "Halloween night");
}

TEST(EventChooser, ItAndTheMapShowTheEventsAlbumRatherThanTheOneUnlockedLast) {
  Game game({.level = kAllEventsOpen});
  ThemeManager& themes = ThemeManager::Instance();
  ThemeData& other = *themes.GetNextUnLockTheme();

  themes.UnlockTheme(other, true);
  OpenChooser(game);
  EXPECT_EQ(SpriteOf(game, "AnimTheme/Theme1"), "cover_beach_1");

  // Repeated so that the other album is again the one unlocked last when the map opens.
  themes.UnlockTheme(other, true);
  StatusManager::DailyThemeUnlockShow.Set(false);
  game.Tap("BtnPopEnter").Wait(1s);
  EXPECT_EQ(game.Top(), "PanelDailyChallenge");
  EXPECT_EQ(SpriteOf(game, "BtnDay7/Theme1"), "cover_beach_1");
}

TEST(EventChooser, EnteringLeavesALevelAndItsCompleteScreen) {
  Game game({.level = 21, .ads = false});
  game.Play().WinLevel();
  OpenEventMap(game, kBeach);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "PanelDailyChallenge"));
}

TEST(EventChooser, EnteringLeavesAnotherEventsMap) {
  Game game({.level = kAllEventsOpen});
  OpenEventMap(OpenEventMap(game, kBeach), kChristmas);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "PanelDailyChallenge"));
  EXPECT_EQ(SpriteOf(game, "PanelDailyChallenge/ImgBaseBg"), "event_map_christmas");
}

TEST(EventChooser, EnteringLeavesADayOfEitherKind) {
  // One day won opens both buttons: day 2 leads to a normal board and day 1 to a rising one.
  for (const auto& [day, board] : {std::pair("BtnDay2", "PanelGame"), std::pair("BtnDay1", "PanelEndlessGame")}) {
    SCOPED_TRACE(board);
    Game game({.level = kAllEventsOpen, .ads = false});
    OpenEventMap(game, kBeach, 1).Tap(day).Wait(1s).Tap("BtnPopDone").Wait(3s);
    ASSERT_THAT(game.Panels(), ElementsAre(board));

    OpenEventMap(game, kGourmet);
    // The board had no home screen beneath it, so the new map must be the only panel left.
    EXPECT_THAT(game.Panels(), ElementsAre("PanelDailyChallenge"));
    EXPECT_EQ(SpriteOf(game, "PanelDailyChallenge/ImgBaseBg"), "event_map_gourmet");
  }
}

TEST(EventCountdown, PublishesTheTimeLeftUntilItIsOver) {
  Game game({.level = 20});
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  std::vector<std::string> heard;
  TypedEventBus::Register<GEventDailyChallengeCountdown>(
      &manager, [&](const GEventDailyChallengeCountdown& message) { heard.push_back(message.countdownStr); });
  const auto listenWith = [&](std::chrono::milliseconds left) {
    // With a limit of seven days, a start seven days ago plus 27h 4min leaves exactly 27h 4min,
    // shown as 1D:03:04.
    EventAt(kBeach).startDate = Clock::Now() - std::chrono::days(7) + left;
    // Listening is stopped first so that only one countdown runs. The return below relies on
    // AddListener publishing at once, since back() needs an entry.
    manager.RemoveListener();
    manager.AddListener();
    return heard.back();
  };
  ThemeManager::Instance().CheckEvents();

  EXPECT_EQ(listenWith(27h + 4min), "1D:03:04");
  EXPECT_EQ(listenWith(3h + 4min + 5s), "03:04:05");
  listenWith(2500ms);
  heard.clear();
  game.Wait(6s);
  // The first message is cleared away. The later ticks have about 1.5, 0.5 and no seconds left, so
  // zero comes twice, and the rest of the six seconds must stay silent.
  EXPECT_THAT(heard, ElementsAre("00:00:01", "00:00:00", "00:00:00"));
  EXPECT_FALSE(manager.OnCountDown());
}

TEST(EventCountdown, CountsTheDaysLeftOfADatedEventFromItsDateAndOfAnyOtherItsWholeLimit) {
  struct Case {
    DateTime now;
    int listIndex;
    double daysLeft;
  };
  // Halloween starts on October 31 and lasts seven days. At noon on November 2, 2.5 days are gone
  // and 4.5 remain; on November 9 the result stops at 0 and does not turn negative. The beach has
  // no date, so its whole limit counts.
  for (const auto& [now, listIndex, daysLeft] : {Case{MakeDate(2026, 11, 2) + 12h, kHalloween, 4.5},
                                                 {MakeDate(2026, 11, 9), kHalloween, 0},
                                                 {MakeDate(2026, 11, 2), kBeach, 7}}) {
    GameSetup setup = BeforeHalloween(1, 0s);
    setup.now = now;
    Game game(setup);
    DailyChallengeManager& manager = DailyChallengeManager::Instance();
    manager.TimeSet(EventAt(listIndex));
    EXPECT_NEAR(manager.TimeLast(), daysLeft, 0.001) << "the game has run a few seconds since it began";
  }
}

TEST(EventCountdown, StartsTheOlderChallengeAgainOnlyWhenItHadBegunAndIsOfAnotherKind) {
  for (const bool begun : {false, true}) {
    for (const int typeId : {0, 1}) {
      Game game({.level = 20});
      const DateTime begunAt = Clock::Now() - std::chrono::days(3);
      StatusManager::DailyChallengeTypeId.Set(typeId);
      if (begun) StatusManager::DailyChallengeStartDate.Set(begunAt);
      StatusManager::DailyChallengePlayingId.Set(4);
      StatusManager::DailyChallengeUnlock.Set(std::vector<bool>(7, true));
      StatusManager::DailyThemeUnlockShow.Set(true);

      DailyChallengeManager::ResetDailyChanlenge();
      // Kind 0 is what a reset writes, so of the four combinations only a begun challenge of kind
      // 1 is started again.
      const bool reset = begun && typeId != 0;
      SCOPED_TRACE(testing::Message() << "begun " << begun << ", kind " << typeId);
      EXPECT_EQ(StatusManager::DailyChallengeTypeId(), reset ? 0 : typeId);
      EXPECT_EQ(StatusManager::DailyChallengePlayingId(), reset ? 0 : 4);
      EXPECT_EQ(StatusManager::DailyChallengeUnlock(), std::vector<bool>(7, !reset));
      EXPECT_EQ(StatusManager::DailyThemeUnlockShow(), !reset);
      // A reset moves the start to the present. Otherwise the date stays three days old, or unset,
      // which also has to read as more than a day ago.
      EXPECT_EQ(Clock::Now() - StatusManager::DailyChallengeStartDate() > std::chrono::days(1), !reset);
    }
  }
}

}  // namespace
}  // namespace kestrine
