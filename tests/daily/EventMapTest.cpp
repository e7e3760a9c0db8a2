/*
 * Covers an event from its tables to its map, its guide and the preview of a day. The table tests
 * build level data with InitLevelData and need no panel. The map tests go in through OpenEventMap,
 * which sets how many days count as won, and then look at which day buttons can be tapped, which
 * popups appear and which events are sent. The preview tests follow one day further, onto its
 * board, and compare what was promised with what the board received.
 */
#include <gmock/gmock.h>

#include "daily/EventPlay.h"
#include "daily/events/EventDays.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/core/TypedEvents.h"
#include "framework/levels/LevelManager.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/widgets/CellAward.h"
#include "support/EventDay.h"

namespace kestrine {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Buttons are numbered from 1, while days in the data count from 0, so two won days give 1, 2 and
// 3.
std::vector<int> OpenDays(Game& game) {
  std::vector<int> open;
  for (int number = 1; number <= kEventDays; ++number) {
    if (game.CanTap(fmt::format("BtnDay{}", number))) open.push_back(number);
  }
  return open;
}

TEST(EventTables, NameOnlyPicturesThatExist) {
  Game game;
  for (const DailyEventData* event : ThemeManager::Instance().DailyEventDataList()) {
    const DailyChallengeTemplete& row = *event->dailyChallengeTemplete;
    for (const std::string& sprite : {row.previewCell, row.preview, row.backGround}) {
      EXPECT_TRUE(ResourceLoader::LoadSprite(sprite)) << sprite;
    }
    for (int day = 0; day < kEventDays; ++day) {
      const EndlessLevelData level = InitLevelData(*event, day);
      // The picture itself is not needed: asking for it makes the loader record a failure, which
      // the check of Missing at the end picks up for every event and day.
      for (const int picture : level.imgIdList) ThemeManager::GetCardImg(level.themeId, picture);
      for (const GEnum_Money kind : level.awardTypeList) EXPECT_TRUE(CellAward::IconOf(kind)) << row.mapTheme << day;
    }
  }
  EXPECT_THAT(ResourceLoader::Missing(), IsEmpty());
}

TEST(EventDays, ADayTakesTheColumnOfItsEventsIdAndCountsTargetsInCards) {
  Game game(
      {.resources = {{"Data/Templete/DailyChallengeLevelTemplete.txt",
                      "Days\r\nnames\r\ntypes\r\n"
                      "0|7|1|4,5,6|8|1;2;3;4;5|6;7;8;9;x|11;12;13;14;15|2|1;1;1;1;3|1;1;1;1;1,9|0;0;0;0;80,2|0\r\n"}}});
  // Third in the list, yet it reads the fifth entry of each semicolon list: 5 for bombs, 15 for
  // speed, 1,9 and 80,2 for the awards. Its fifth memory entry is x, which is no number and counts
  // as 0.
  const EndlessLevelData level = InitLevelData(EventAt(kGourmet), 0);
  EXPECT_EQ(level.themeId, 27);
  EXPECT_EQ(level.column, 7);
  EXPECT_EQ(level.flowDirection, GEnum_Direction::Right);
  EXPECT_EQ(level.bombProbability, 5);
  EXPECT_EQ(level.memoryCardProbability, 0);
  EXPECT_EQ(level.speed, 15);
  EXPECT_THAT(level.imgIdList, ElementsAre(4, 5, 6));
  EXPECT_THAT(level.awardTypeList, ElementsAre(GEnum_Money::Coin, GEnum_Money::Cleaner));
  EXPECT_THAT(level.awardList, ElementsAre(80, 2));
  // The table counts pairs and a target counts cards, so 3 becomes 6. The pictures are left open,
  // but the two must differ.
  ASSERT_THAT(level.targetDic, ElementsAre(Pair(_, 6), Pair(_, 6)));
  EXPECT_NE(level.targetDic[0].first, level.targetDic[1].first);
}

TEST(EventMap, EveryDayOfEverySeasonCanBeReachedOnEveryScreenShape) {
  for (const glm::ivec2 size : {glm::ivec2(1536, 2048), glm::ivec2(1080, 2150), glm::ivec2(1080, 2520)}) {
    Game game({.level = kAllEventsOpen, .size = size});
    for (const int event : {kBeach, kHalloween, kGourmet, kThanksgiving, kChristmas}) {
      // Six days won is enough, since the next day is open as well, which makes all seven.
      OpenEventMap(game, event, kLastEventDay);
      EXPECT_THAT(OpenDays(game), ElementsAre(1, 2, 3, 4, 5, 6, 7)) << "event " << event << ", height " << size.y;
    }
  }
}

TEST(EventMap, OnlyWonDaysAndTheNextOpenAndOnlyTheNextIsReported) {
  Game game({.level = kAllEventsOpen});
  OpenEventMap(game, kHalloween, 1);
  EXPECT_THAT(OpenDays(game), ElementsAre(1, 2));
  EXPECT_TRUE(game.Showing("BtnDay1/ImgFinishBubble"));
  EXPECT_FALSE(game.Showing("BtnDay2/ImgFinishBubble"));

  game.Tap("BtnDay1").Wait(1s);
  EXPECT_EQ(game.TextOf("PanelPopLevelPreview/TextTitle"), "Day 1");
  // Opening a day that is already won sends no enter event, while day 2 below does, with its index
  // counted from 0.
  EXPECT_THAT(EventsNamed(game, "challenge_"), IsEmpty());

  game.Tap("BtnPopClose").Wait(1s).Tap("BtnDay2");
  EXPECT_THAT(game.Drive().TakeEvents(), Contains(SentEvent{"challenge_Halloween_enter", {{"level", "1"}}}));
}

TEST(EventMap, ARebuildLeavesOneTapActionAndAMirroredBubbleAsItWas) {
  Game game({.level = kAllEventsOpen});
  OpenEventMap(game, kChristmas, kLastEventDay);
  // Pausing and resuming makes the map build itself again, as a return from the background would.
  game.Drive().SetPaused(true);
  game.Drive().SetPaused(false);
  game.Wait(0.1s).DismissAd();
  // The negative width mirrors the bubble. A rebuild that mirrored it a second time would leave
  // 1.4.
  EXPECT_EQ(game.Showing("BtnDay7/ImgFinalAwardBubbleBg")->Scale(), Vec2(-1.4f, 1.4f));
  game.Tap("BtnDay7");
  // One tap must give one event; a tap action left over from before the rebuild would send
  // another.
  EXPECT_THAT(EventsNamed(game, "challenge_"), ElementsAre("challenge_Christmas_enter"));
}

TEST(EventMap, TheLockedLastDayShowsTheAlbumsPictures) {
  Game game({.level = kAllEventsOpen});
  // With no day won the last day is still shut, and its bubble is the way to the album's pictures.
  OpenEventMap(game, kThanksgiving).Tap("BtnThemeBubble");
  EXPECT_EQ(game.Top(), "PanelThemeImg");
}

TEST(EventMap, AnnouncesAWonAlbumOnce) {
  Game game({.level = kAllEventsOpen});
  ThemeManager& themes = ThemeManager::Instance();
  themes.UnlockTheme(*themes.GetDailyTheme(EventAt(kBeach)));
  // Cleared, this flag stands for an unlocked album that the player has not been told about.
  StatusManager::DailyThemeUnlockShow.Set(false);

  OpenEventMap(game, kBeach, kEventDays);
  ASSERT_EQ(game.Top(), "PanelPopReward");
  // Closed without collecting, so showing the popup must be enough to settle the announcement.
  UIManager::Instance().CloseUI("PanelPopReward");
  EXPECT_EQ(OpenEventMap(game, kBeach, kEventDays).Top(), "PanelDailyChallenge");
}

TEST(EventMap, BackOpensTheHomeScreenWhenNothingLiesBeneath) {
  Game game({.level = kAllEventsOpen, .ads = false});
  // Takes the home screen away, so the map ends up with no panel beneath it to go back to.
  UIManager::Instance().CloseAllPanel();
  OpenEventMap(game, kBeach).Tap("BtnNavBack");
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
}

TEST(EventMap, BackOpensTheHomeScreenWhileTheFailurePopupIsStillFading) {
  Game game({.level = kAllEventsOpen, .ads = false});
  UIManager::Instance().CloseAllPanel();
  StartDay(game, {});
  TypedEventBus::Send(GEventGameFail{GEnum_Fail::Dead});
  // There is no wait between closing the popup and tapping back, so the popup is still fading when
  // the map has to decide what lies beneath it.
  game.WaitForButton("PanelLevelFail/BtnPopClose").Tap("BtnPopClose").Tap("BtnNavBack").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
}

TEST(EventGuide, ShowsItsThreePagesOnTheFirstMapAndThenOnlyWhenAsked) {
  Game game({.level = kAllEventsOpen});
  StatusManager::DailyFAQShow.Set(false);
  OpenEventMap(game, kBeach);
  ASSERT_EQ(game.Top(), "PanelPopDaliyChallengeGuide");
  EXPECT_FALSE(game.CanTap("BtnLeft"));
  // Both buttons turn one page forward, so these two taps lead from the first page to the third.
  game.Tap("BtnPopNext").Tap("BtnRight");
  EXPECT_FALSE(game.CanTap("BtnRight"));
  EXPECT_EQ(game.TextOf("BtnPopNext/TextTitle"), "Got it");
  game.Tap("BtnLeft");
  EXPECT_EQ(game.TextOf("BtnPopNext/TextTitle"), "Next");
  // On the last page the same button closes the guide.
  game.Tap("BtnRight").Tap("BtnPopNext").Wait(1s);

  EXPECT_EQ(OpenEventMap(game, kHalloween).Top(), "PanelDailyChallenge");
  game.Tap("BtnFAQ");
  // One popup came with the first map and one from the question button; the Halloween map in
  // between adds none. The popup reports itself before the click does.
  EXPECT_THAT(EventsNamed(game, "challenge_"),
              ElementsAre("challenge_guide_pop", "challenge_guide_pop", "challenge_faq_click"));
}

TEST(EventGuide, TheIntroductionStartsTheFirstEventAndLeadsToTheChooser) {
  Game game;
  UIManager::Instance().OpenUI(Routes::PanelPopDaliyChallengeGuide, UILevel::PopUI, {.type = DailyGuideType::Guide});
  game.Wait(1s).Tap("BtnPopNext").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "PanelPopDailyChallengeLogin"));
  EXPECT_TRUE(game.CanTap("BtnPopEnter"));
}

TEST(DayPreview, ARisingDayShowsTheTargetsThatItsBoardGets) {
  Game game({.level = kAllEventsOpen});
  OpenEventMap(game, kBeach).Tap("BtnDay1").Wait(1s);
  EXPECT_FALSE(game.Showing("ImgLevelTimeIcon"));
  std::vector<std::pair<Sprite, int>> shown;
  // Pictures and counts are collected in the order of the cells, so the comparison at the end also
  // covers the order of the targets.
  for (const CellAward* cell : game.Showing("ImgIAPGiftBg")->FindAll<CellAward>()) {
    shown.emplace_back(cell->ImgIcon->GetSprite(), cell->Count());
  }

  game.Tap("BtnPopDone");
  // Has to hold before the data is read, because DataAs is asked for this panel's kind of data and
  // the result is used without a check.
  ASSERT_THAT(game.Panels(), ElementsAre("PanelEndlessGame"));
  const EndlessLevelData& level = *UIManager::Instance().TopPanel()->DataAs(Routes::PanelEndlessGame)->levelData;
  std::vector<std::pair<Sprite, int>> played;
  for (const auto& [picture, cards] : level.targetDic) {
    played.emplace_back(ThemeManager::GetCardImg(level.themeId, picture), cards);
  }
  // Without this, two empty lists would pass as equal.
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown, played);
}

TEST(DayPreview, ANormalDayShowsItsTimeAndAReplayOpensAsOne) {
  Game game({.level = kAllEventsOpen});
  // With two days won, day 2 is a replay: its index is 1, and the flag for having played it must
  // reach the board.
  OpenEventMap(game, kBeach, 2).Tap("BtnDay2").Wait(1s);
  const int seconds = LevelManager::Instance().LoadNormalLevelInChallenge(1).countdownSecond;
  // Seconds are padded to two digits, so 125 seconds read 2:05.
  EXPECT_EQ(game.TextOf("TextTime"), fmt::format("{}:{:02}", seconds / 60, seconds % 60));

  game.Tap("BtnPopDone");
  ASSERT_THAT(game.Panels(), ElementsAre("PanelGame"));
  const PanelGameData& data = *UIManager::Instance().TopPanel()->DataAs(Routes::PanelGame);
  EXPECT_EQ(data.DailyEventData, &EventAt(kBeach));
  EXPECT_EQ(data.challengeIndex, 1);
  EXPECT_TRUE(data.havePlayed);
  EXPECT_TRUE(StatusManager::DailyChallengeUnlock().at(1));
}

}  // namespace
}  // namespace kestrine
