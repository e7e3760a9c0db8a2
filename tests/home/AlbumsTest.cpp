/*
 * Tests how albums are unlocked, listed and switched in use, and how a background is tried and
 * bought. Most tests start a Game with chosen level, gems or stored values, open the shelves
 * through OpenAlbums, and tap cells that Reach has scrolled into view. They check the panels, the
 * sent events and the live ThemeData. Several end in ExpectKept, which restarts the game and
 * confirms that the album was saved and supplies card pictures. The helpers that read cells need
 * PanelThemeAlbum to be open.
 */
#include <gmock/gmock.h>

#include "board/GameManager.h"
#include "driver/Game.h"
#include "engine/layout/Layouts.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "home/albums/CellBackGround.h"
#include "home/albums/CellThemeAlbum.h"
#include "home/albums/CellThemeImg.h"
#include "home/albums/PanelThemeAlbum.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kSpace = 8;  // level 5, or 150 gems
constexpr int kMusic = 9;  // level 10, or 300 gems
// Unlocked by four videos, or by subscription when the table below is used.
constexpr int kParty = 22;
// Belongs to an event, so a tap on it leads to the event and not to a purchase.
constexpr int kGourmet = 27;
// The number of pictures in a whole album, matching imgCount in the table below.
constexpr int kPictures = 32;

// Stands in for the game's album table in one test. A title line, the column names and the column
// types come before the rows; Party differs from the others by its type of 1.
constexpr const char* kTableWithASubscriberAlbum =
    "Albums\r\n"
    "id|sort|name|icon|type|unlockLevel|unlockPrice|imgCount\r\n"
    "int|int|string|string|int|int|int|int\r\n"
    "0|0|Fruit|cover_fruit|0|-1|0|32\r\n"
    "8|8|Space|cover_space|0|5|150|32\r\n"
    "22|22|Party|cover_party|1|0|0|32\r\n";

// Looks the album up on each call, so a test that restarts the game reads the data of the current
// run. The id must exist, since the result is dereferenced unchecked.
ThemeData& Album(int id) { return *ThemeManager::Instance().FindTheme(id); }

Game& OpenAlbums(Game& game) { return game.Open("PanelThemeAlbum").Wait(0.6s); }

std::vector<CellThemeAlbum*> Cells() {
  auto cells = PanelThemeAlbum::IfOpen()->FindAll<CellThemeAlbum>();
  // Cells that are ending can still be in the tree after a tab change and would otherwise be
  // listed with the new ones.
  std::erase_if(cells, [](const Node* cell) { return cell->IsEnding(); });
  return cells;
}

std::vector<int> Listed() {
  std::vector<int> ids;
  for (const CellThemeAlbum* cell : Cells()) ids.push_back(cell->Album().id);
  return ids;
}

/// Scrolls the album into view, and answers its cell's name.
std::string Reach(int id) {
  // The scroll position is the album's index over the last index: the third of five albums gives 2
  // / 4 = 0.5. The list must hold at least two albums, and an id that is not listed makes at()
  // throw.
  const std::vector<int> ids = Listed();
  const auto index = std::ranges::find(ids, id) - ids.begin();
  const CellThemeAlbum& cell = *Cells().at(index);
  PanelThemeAlbum::IfOpen()->Get<ScrollView>("ScrollPanelThemeBg").SetPosition(float(index) / float(ids.size() - 1));
  return cell.Name();
}

Game& TapButtonOf(Game& game, int id) { return game.Tap(Reach(id) + "/BtnCell").Wait(0.3s); }

Game& WatchVideos(Game& game, int count) {
  // Waits for the button in each round, because the popup has to offer the next video before it
  // can be tapped.
  for (int video = 0; video < count; ++video) game.WaitForButton("BtnPopDone").Tap("BtnPopDone").WatchVideo();
  return game.Wait(0.3s);
}

/// Opens the album's grid, counts, and comes back.
int PicturesWithoutLock(Game& game, int id) {
  game.Tap(Reach(id)).Wait(0.1s);
  const auto cells = game.Showing("PanelThemeImg")->FindAll<CellThemeImg>();
  // A picture counts as revealed when its lock image is inactive.
  const auto count = std::ranges::count_if(cells, [](const CellThemeImg* cell) { return !cell->ImgLock->Active(); });
  game.Tap("PanelThemeImg/BtnNavBack").Wait(0.3s);
  return int(count);
}

void Announce(Game& game, int id) {
  // Opens the reward popup directly, so a test can hand over an album without earning it.
  UIManager::Instance().OpenUI(Routes::PanelPopReward, UILevel::PopUI,
                               {.rewardType = PopRewardType::AlbumUnLock, .themeData = &Album(id)});
  game.Wait(0.1s);
}

/// Kills the game, and checks that the next run has the album and deals from it.
void ExpectKept(Game& game, int id) {
  game.Kill().Launch();
  game.WaitForButton("BtnGameTheme").Tap("BtnGameTheme").Tap("ToggleBg").Wait(0.3s);
  // The owned tab is ordered by unlock time, so the album just gained must come last. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_EQ(Listed().back(), id);
  EXPECT_EQ(PicturesWithoutLock(game, id), kPictures);
  // Tapped only when the album is not in use, because a tap on one in use would switch it off.
  if (!Album(id).onUse) TapButtonOf(game, id);
  EXPECT_EQ(game.TextOf(Reach(id) + "/BtnCell/TextTitle"), "In use");
  game.Tap("BtnNavBack").Wait(0.3s).DismissAd();

  // A level picks any album in use, so leave it no other.
  for (ThemeData* other : ThemeManager::Instance().ThemeDataList()) other->onUse = other->onUse && other->id == id;
  // The loop above keeps onUse only where it was already set, so the album must be in use by now
  // for the level to have one to deal from.
  const CellPos first = Player::FindPairs(game.Play().Board()).front().first;
  const CellGameCard& card = GameManager::Instance().CardAt(first);
  // Compares the card's sprite with this album's picture for the same image id, which shows where
  // the card was dealt from.
  EXPECT_EQ(card.ImgCardIcon->GetSprite(), ThemeManager::GetCardImg(id, card.ImgId()));
}

// The price of 300 less 60 of progress is 240, exactly the gems held, so the balance ends at 0.
TEST(AlbumUnlock, ByGemsLessTheProgressMade) {
  Game game({.level = 3, .gems = 240, .prepare = [] { StatusManager::ThemeReduceCoin.Set(60); }});
  TapButtonOf(OpenAlbums(game), kMusic);
  EXPECT_EQ(game.TextOf("BtnText"), "240");
  // The button is tapped twice in a row, yet the checks below allow only one purchase event.
  game.Tap("BtnCollect").Tap("BtnCollect").Wait(0.3s);

  EXPECT_EQ(game.Gems(), 0);
  EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"buy_album", {{"type", "9"}, {"expense", "240"}}}).Times(1));
  // The open tab lists albums not yet owned, so the bought one must have left it.
  EXPECT_THAT(Listed(), Not(Contains(kMusic)));
  EXPECT_TRUE(game.Showing("PanelThemeAlbum/ImgPoint"));
  ExpectKept(game, kMusic);
}

TEST(AlbumUnlock, OneGemShortLeadsToTheShop) {
  Game game({.gems = 149});
  TapButtonOf(OpenAlbums(game), kSpace).Tap("BtnCollect").Wait(0.3s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "PanelThemeAlbum", "PanelPopShop"));
  EXPECT_EQ(game.Gems(), 149);
  EXPECT_FALSE(Album(kSpace).unlock);
}

// Progress of 900 against a price of 150 must give 0 and not -750, so the 10 gems stay as they
// are.
TEST(AlbumUnlock, ProgressBeyondThePriceDoesNotPayTheBuyer) {
  Game game({.gems = 10, .prepare = [] { StatusManager::ThemeReduceCoin.Set(900); }});
  TapButtonOf(OpenAlbums(game), kSpace);
  EXPECT_EQ(game.TextOf("BtnText"), "0");
  game.Tap("BtnCollect").Wait(0.3s);
  EXPECT_EQ(game.Gems(), 10);
  EXPECT_TRUE(Album(kSpace).unlock);
}

TEST(AlbumUnlock, ByFourVideosThatRevealItStepByStep) {
  Game game({.level = 3});
  OpenAlbums(game);
  // Each number is what the grid shows before the next video: nothing at first, then 2, 8 and 18
  // pictures after one, two and three videos.
  for (const int revealed : {0, 2, 8, 18}) {
    EXPECT_EQ(PicturesWithoutLock(game, kParty), revealed);
    WatchVideos(TapButtonOf(game, kParty), 1);
    // The first three videos return to the offer, which must be closed to reach the shelves. After
    // the fourth the reward popup is on top instead.
    if (game.IsOpen("PanelPopRewardTheme")) game.Tap("BtnPopClose").Wait(0.3s);
  }
  EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"Ad_album_video_reward", {{"rv_cound", "3"}}}));
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "PanelThemeAlbum", "PanelPopReward"));

  game.Tap("BtnCollect").Wait(1s);
  EXPECT_EQ(Listed().back(), kParty);
  EXPECT_EQ(game.TextOf(Cells().back()->Name() + "/BtnCell/TextTitle"), "In use");
  ExpectKept(game, kParty);
}

// Closing the video before its end leaves the count at 0 and the offer still open.
TEST(AlbumUnlock, AVideoClosedEarlyCountsForNothing) {
  Game game;
  TapButtonOf(OpenAlbums(game), kParty).WaitForButton("BtnPopDone").Tap("BtnPopDone");
  game.WaitForButton("Close").Tap("Close").Wait(0.5s);
  EXPECT_EQ(Album(kParty).rewardVideoCount, 0);
  EXPECT_EQ(game.Top(), "PanelPopRewardTheme");
}

TEST(AlbumUnlock, DismissedAfterTheFourthVideoItIsOfferedAgainAndNotInUse) {
  Game game({.level = 3});
  // Four videos are watched, but the reward is closed without collecting it, so the album stays
  // locked.
  WatchVideos(TapButtonOf(OpenAlbums(game), kParty), 4).Tap("BtnBgClose").Wait(0.3s);
  EXPECT_EQ(game.Top(), "PanelThemeAlbum");
  EXPECT_FALSE(Album(kParty).unlock);
  EXPECT_FALSE(Album(kParty).onUse);

  game.Relaunch();
  // All pictures are revealed after the restart, so the video count was saved although the album
  // was not taken.
  EXPECT_EQ(PicturesWithoutLock(OpenAlbums(game), kParty), kPictures);
  // A count beyond the four steps must still reveal the whole album.
  Album(kParty).rewardVideoCount = 5;
  EXPECT_EQ(PicturesWithoutLock(game, kParty), kPictures);
  // The tap goes straight to the reward, with no further video.
  TapButtonOf(game, kParty).Tap("BtnCollect").Wait(0.3s);
  EXPECT_TRUE(Album(kParty).unlock && Album(kParty).onUse);
}

TEST(AlbumUnlock, ByWinningItsLevel) {
  Game game({.level = 5});
  // Being on level 5 is not enough; the album comes with winning it.
  EXPECT_FALSE(Album(kSpace).unlock);
  game.Play().WinLevel();
  game.WaitForPanel("PanelPopReward").Wait(0.6s).Shot("AlbumWonByLevel");
  EXPECT_EQ(game.TextOf("TxtName"), "Space");
  game.Tap("BtnCollect").Wait(0.3s);
  EXPECT_FALSE(game.IsOpen("PanelThemeAlbum"));
  EXPECT_TRUE(Album(kSpace).onUse);
  ExpectKept(game, kSpace);
}

TEST(AlbumUnlock, BySubscription) {
  Game game({.level = 3, .resources = {{"Data/Templete/ThemeTemplete.txt", kTableWithASubscriberAlbum}}});
  TapButtonOf(OpenAlbums(game), kParty).Shot("SubscriberAlbum");
  // Without a subscription the tap opens no popup, neither a purchase nor a video offer.
  EXPECT_EQ(game.Top(), "PanelThemeAlbum");
  EXPECT_TRUE(game.Showing(Reach(kParty) + "/ImgCornerIcon"));

  StatusManager::OnSubscription.Set(true);
  // The subscription is set while the game runs, and the album is expected after the next launch.
  game.Relaunch();
  ExpectKept(game, kParty);
}

TEST(AlbumUnlock, AnAlbumTakenElsewhereOpensTheShelvesScrolledToIt) {
  Game game({.level = 60});
  Announce(game, kGourmet);
  game.Tap("BtnCollect").Wait(1s);

  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "PanelThemeAlbum"));
  const CellThemeAlbum& newest = *Cells().back();
  EXPECT_EQ(newest.Album().id, kGourmet);
  // A cell that can be tapped is in view, which shows that the shelves scrolled to the end of the
  // list.
  EXPECT_TRUE(game.CanTap(newest.Name() + "/BtnCell"));
  EXPECT_LT(newest.Get("ImgBg").Scale().x, 0.8f);
}

TEST(AlbumUnlock, PopupsOutliveTheAlbumScreen) {
  Game game({.gems = 150});
  TapButtonOf(OpenAlbums(game), kSpace);
  // Closes the shelves beneath the open purchase popup, which must still complete without them.
  PanelThemeAlbum::IfOpen()->OutsideClose();
  game.Wait(0.3s).Tap("BtnCollect").Wait(0.3s);
  EXPECT_TRUE(Album(kSpace).unlock);

  // With three videos already counted, the single one below is the fourth and brings up the
  // reward.
  Album(kParty).rewardVideoCount = 3;
  TapButtonOf(OpenAlbums(game), kParty);
  PanelThemeAlbum::IfOpen()->OutsideClose();
  WatchVideos(game.Wait(0.3s), 1).Tap("BtnBgClose").Wait(0.3s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
}

TEST(AlbumShelves, TheSixthAlbumInUseCanBeSwitchedOffAndTheFifthCannot) {
  Game game;
  OpenAlbums(game).Tap("ToggleBg").Wait(0.3s);
  ASSERT_EQ(Listed().size(), 8);
  // The first three taps take the albums in use from eight to the minimum of five, and the fourth
  // is refused with the toast.
  for (const int id : {0, 1, 2, 3}) TapButtonOf(game, id);
  EXPECT_EQ(game.TextOf("TextToast"), "Keep at least 5 albums in use.");
  game.Shot("FiveAlbumsInUse");

  // The game is paused before it is killed, and the choices must be found again at the next
  // launch.
  game.Drive().SetPaused(true);
  game.Kill().Launch();
  EXPECT_FALSE(Album(2).onUse);
  EXPECT_TRUE(Album(3).onUse);
}

TEST(AlbumShelves, ATabListsItsAlbumsFromTheTopAndIsReportedOnce) {
  Game game({.level = 100});
  // The owned tab sorts by unlock time, so a later time moves this album from between 7 and 9 to
  // the end.
  Album(kSpace).unlockTime += 1000;
  OpenAlbums(game);
  EXPECT_THAT(Listed(), ElementsAre(17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29));
  // Scrolls to the bottom first, so that reaching the first cell after the tab change proves that
  // the list starts from the top again.
  Reach(29);
  game.TakeEvents();

  // The second tap falls on the tab that is already on and must not send the event again.
  game.Tap("ToggleBg").Tap("ToggleBg").Wait(0.3s);
  EXPECT_THAT(Listed(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, kSpace));
  EXPECT_TRUE(game.CanTap(Cells().front()->Name() + "/BtnCell"));
  EXPECT_THAT(game.TakeEventNames(), ElementsAre("album_unlocked_click"));
}

TEST(AlbumShelves, TheTabThatIsOnIsLit) {
  Game game({.level = 20});
  // Reads the two tab masks together, so a state with both or neither showing fails with a text of
  // its own.
  const auto lit = [&game] {
    const bool locked = game.Showing("PanelThemeAlbum/ImgInteractableMasklock");
    const bool owned = game.Showing("PanelThemeAlbum/ImgInteractableMaskUnlock");
    return locked == owned ? "both or neither" : locked ? "not owned" : "owned";
  };
  OpenAlbums(game);
  EXPECT_STREQ(lit(), "not owned");
  game.Tap("ToggleBg").Wait(0.3s);
  EXPECT_STREQ(lit(), "owned");
  game.Tap("ToggleTheme").Wait(0.3s);
  EXPECT_STREQ(lit(), "not owned");

  game.Tap("BtnNavBack").Wait(0.6s).DismissAd();
  // The shelves were last left on the tab of albums not owned, yet collecting an album must open
  // them on the owned one.
  Announce(game, kGourmet);
  game.Tap("BtnCollect").Wait(1s);
  EXPECT_STREQ(lit(), "owned");
}

TEST(AlbumShelves, ADragThatStartsOnAnAlbumScrollsAndOpensNothing) {
  Game game;
  // The drag runs upwards for 1100 units from a point on an album; it must not count as a tap.
  OpenAlbums(game).Drive().Drag({540, 1600}, {540, 500});
  EXPECT_EQ(game.Wait(2s).Top(), "PanelThemeAlbum");
  EXPECT_FALSE(game.CanTap("THEME0/BtnCell"));
}

TEST(AlbumShelves, LookingAtTheLastNewAlbumClearsTheDot) {
  Game game({.level = 6});
  OpenAlbums(game).Tap("ToggleBg").Wait(0.3s);
  EXPECT_TRUE(game.Showing("PanelThemeAlbum/ImgPoint"));
  // Used here for its side effect: opening the album's grid marks it as seen.
  PicturesWithoutLock(game, kSpace);
  EXPECT_FALSE(game.Showing("PanelThemeAlbum/ImgPoint"));
  EXPECT_FALSE(game.Showing("ImgNewThemeMark"));
}

TEST(AlbumShelves, AnEventAlbumLeadsToItsEventOnceEventsAreOpen) {
  Game game({.level = 15});
  TapButtonOf(OpenAlbums(game), kGourmet);
  EXPECT_EQ(game.Top(), "PanelThemeAlbum");

  // Raising the highest level opens events, and the same tap then leads to the album's event.
  StatusManager::HighestLevel.Set(15);
  TapButtonOf(game, kGourmet);
  EXPECT_EQ(game.Top(), "PanelPopDailyChallengeLogin");
  EXPECT_EQ(StatusManager::DailyEventSelect(), 2);
}

TEST(BackgroundCell, IsTriedForAVideoAndThenBoughtOnce) {
  constexpr int kBlossom = 2;
  Game game({.gems = 1300});
  ThemeManager& themes = ThemeManager::Instance();
  const auto backgrounds = themes.BgDataList();
  Layouts::Instantiate<CellBackGround>("cellbackground", UIManager::Instance().Container(UILevel::PopUI))
      .InitCell(**std::ranges::find(backgrounds, kBlossom, &BackGroundData::id));

  game.WaitForButton("BtnTry").Tap("BtnTry").WatchVideo();
  EXPECT_EQ(themes.GetBGTryId(), kBlossom);
  EXPECT_FALSE(game.CanTap("BtnTry"));

  // The price is 600, and the 700 gems left after the first tap would pay for it again, so the
  // balance shows that the second tap bought nothing.
  game.Tap("cellbackground/BtnIcon").Tap("cellbackground/BtnIcon");
  EXPECT_EQ(game.Gems(), 700);
  EXPECT_EQ(StatusManager::BgOnUse(), kBlossom);
  // Buying the background also ends its trial.
  EXPECT_EQ(themes.GetBGTryId(), 0);
}

}  // namespace
}  // namespace kestrine
