/*
 * Changes the album a level is drawn with while it is being played. The popup lists the owned
 * albums other than the one in play, one of them is selected, and a whole video, or a subscription
 * in its place, redraws the board. Tests read the album back from the level data in play, which
 * also has to outlast a relaunch.
 */
#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "board/GameManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "level_screens/popups/CellThemeVideo.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Played with album 0.
GameSetup Level() {
  GameSetup setup = DrawnLevel{{"aa", "bb"}}.Setup();
  setup.ads = true;
  return setup;
}

int AlbumInPlay() { return GameManager::Instance().PlayingLevelData().themeId; }

TEST(PictureSet, OffersTheOtherOwnedAlbumsWithTheLatestFirst) {
  Game game(Level());
  game.Play();
  ThemeManager& themes = ThemeManager::Instance();
  // Album 12 becomes the newest, so it leads the list, and the rest follow by number. Album 0 is
  // missing because it is in play.
  themes.UnlockTheme(*themes.FindTheme(12));
  game.Tap("BtnGameTheme").Wait(0.6s);

  std::vector<std::string> offered;
  for (const Node* cell : game.Showing("LayoutContent")->FindAll<CellThemeVideo>()) offered.push_back(cell->Name());
  EXPECT_THAT(offered, ElementsAre("Theme12", "Theme1", "Theme2", "Theme3", "Theme4", "Theme5", "Theme6", "Theme7",
                                   "Theme8", "Theme9"));
  // Nothing is selected yet, so there is nothing to change to.
  EXPECT_FALSE(game.CanTap("BtnChange"));
}

TEST(PictureSet, AWholeVideoRedrawsTheBoardWithTheAlbumTappedLast) {
  Game game(Level());
  game.Play();
  game.Tap("BtnGameTheme").Wait(0.6s).Tap("Theme1").Tap("Theme2");
  EXPECT_FALSE(game.Showing("Theme1/On"));
  EXPECT_TRUE(game.Showing("Theme2/On"));
  // A video closed early leaves album 0 in place.
  game.Tap("BtnChange").WaitForButton("Close").Tap("Close").Wait(0.5s);
  EXPECT_EQ(AlbumInPlay(), 0);

  game.WaitForButton("BtnChange").Tap("BtnChange").WatchVideo().WaitForPanel("PanelGame").Wait(1s);
  EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"change_album", {{"type", 2}}}).Times(1));
  const auto drawn = game.Showing("BoardView")->FindAll<Image>();
  // The sprite is expected twice because a picture lies on the two cards of a pair.
  EXPECT_THAT(drawn, Contains(testing::Property(&Image::GetSprite, ThemeManager::GetCardImg(2, 1))).Times(2));

  game.Relaunch().Play();
  EXPECT_EQ(AlbumInPlay(), 2);
  EXPECT_TRUE(game.Play().PlayOut());
}

TEST(PictureSet, ASubscriberChangesOnceWithNoVideo) {
  Game game(Level());
  game.Play();
  StatusManager::OnSubscription.Set(true);
  game.Tap("BtnGameTheme").Wait(0.6s).Tap("Theme1").Tap("Theme2").Tap("Theme3");
  // Both presses come before the panel closes, yet one change is reported, and no video has to be
  // watched on the way.
  game.Tap("BtnChange").Tap("BtnChange").WaitForPanel("PanelGame");
  EXPECT_EQ(AlbumInPlay(), 3);
  EXPECT_THAT(game.TakeEventNames(), Contains("change_album").Times(1));
}

}  // namespace
}  // namespace kestrine
