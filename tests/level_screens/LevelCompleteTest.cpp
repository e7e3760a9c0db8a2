/*
 * Follows the screen after a won level: stars are counted in, gems and the album bar are shown,
 * and the player goes on, watches a video for more, or leaves. The main concern is that the gems
 * are granted once however the screen ends, which a table of endings runs through one shared test.
 * The other tests cover the timing of the show, the album that a full bar awards and the daily
 * challenge. Most start from a level won with a chosen award level, which decides the number of
 * gems.
 */
#include <gmock/gmock.h>

#include "driver/Player.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"
#include "level_screens/complete/PanelLevelComplete.h"
#include "level_screens/game/PanelGame.h"
#include "support/Outcomes.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kSpaceAlbum = 8;  // earned with level 5

Game& PressNext(Game& game) { return game.WaitForButton("BtnReward").Tap("BtnReward"); }

void GoBackHome(Game& game) {
  // Leaving takes a second press in the popup that Back brings up, and the 4 s give the closing
  // panels time to go before the list is compared.
  game.Back().WaitForButton("BtnPopVideo").Tap("BtnPopVideo").Wait(4s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
}

// The show borrows the gem counter and parts of the level screen. Scale, sorting order and
// visibility must be back to normal, or the next level would start with them altered.
void ExpectClockAndCounterRestored() {
  EXPECT_EQ(CoinManager::Instance().GetCoinBtn().Scale(), Vec2(1));
  const auto* level = UIManager::Instance().GetUI<PanelGame>(Routes::PanelGame);
  // Some endings finish at home, where there is no level screen to check.
  if (!level) return;
  EXPECT_EQ(level->ImgGameTime->Scale(), Vec2(1));
  EXPECT_EQ(level->ImgGameTime->SortingOrder(), std::nullopt);
  EXPECT_TRUE(level->ImgSliderBg->Active());
}

TEST(LevelComplete, TheFirstLevelIsPlayedPaidAndFollowedByTheSecond) {
  Game game({.gems = 0});
  game.Play().WinLevel();
  game.WaitForButton("BtnReward");
  EXPECT_EQ(game.TextOf("TextPassLevel"), "Lv 1");
  EXPECT_NE(game.TextOf("TxtStar"), "0") << "the first level has no count-in";
  EXPECT_FALSE(game.Showing("BtnAdReward"));
  const std::string promised = game.TextOf("TextGems").value();

  game.Tap("BtnReward").WaitForPanel("PanelGame").Wait(0.1s);
  // The player began with no gems, so the whole balance has to equal the amount promised on the
  // button.
  EXPECT_EQ(fmt::format("+{}", game.Gems()), promised);
  EXPECT_EQ(game.TextOf("TextLevelCount"), "Lv 2");
}

TEST(LevelComplete, TheShowCountsTheStarsInAndThenOffersItsButtons) {
  Game game({.level = 12});
  WinWithAward(game, 2).Wait(0.4s);
  EXPECT_NE(game.TextOf("TxtStar"), "0");
  EXPECT_EQ(game.TextOf("TextRewardCount"), std::nullopt);

  // The checks fall 0.4, 2.2, 5.6, 6.4 and 6.7 s after the win. By 2.2 s the stars and the time
  // have run down to zero and the reward is up.
  game.Wait(1.8s);
  EXPECT_EQ(game.TextOf("TxtStar"), "0");
  EXPECT_EQ(game.TextOf("TextTimeCount"), "0:00");
  EXPECT_EQ(game.TextOf("TextRewardCount"), "+30");

  game.Wait(3.4s);
  EXPECT_TRUE(game.Showing("BtnAdReward"));
  EXPECT_FALSE(game.CanTap("BtnAdReward")) << "armed at 5.1 s, it waits for its fade";
  // The video button comes first and Next about a third of a second later, so there is a moment
  // when just the video can be pressed.
  game.Wait(0.8s);
  EXPECT_TRUE(game.CanTap("BtnAdReward"));
  EXPECT_FALSE(game.CanTap("BtnReward"));
  game.Wait(0.3s);
  EXPECT_TRUE(game.CanTap("BtnReward"));
  EXPECT_FALSE(game.Showing("BtnGo"));
  EXPECT_EQ(game.TextOf("TxtSlider"), "12/18");
  EXPECT_FLOAT_EQ(StatusManager::RewardThemeSlider(), 12.f / 18);
}

struct Ending {
  const char* name;
  int awardLevel;
  // The total expected from a start at zero. Award levels 0, 1 and 2 give 0, 20 and 30 gems, and a
  // finished video makes that five times as much, 100 or 150.
  int gems;
  void (*end)(Game&);
};

const Ending kEndings[] = {
    {"Next", 1, 20, [](Game& game) { PressNext(game).WaitForPanel("PanelGame"); }},
    {"NextAgainWhileTheGemsFly", 2, 30,
     [](Game& game) { PressNext(game).Wait(1.6s).Tap("BtnReward").WaitForPanel("PanelGame"); }},
    {"NextThenVideo", 2, 30,
     [](Game& game) {
       // Once Next is pressed the video is out of reach, so the plain 30 can't be raised to 150
       // afterwards.
       EXPECT_EQ(PressNext(game).TapOver("BtnAdReward").Wait(0.2s).Overlay(), std::nullopt);
       game.WaitForPanel("PanelGame");
     }},
    {"Video", 1, 100,
     [](Game& game) { game.WaitForButton("BtnAdReward").Tap("BtnAdReward").WatchVideo().WaitForPanel("PanelGame"); }},
    {"VideoThenNext", 2, 150,
     [](Game& game) {
       game.WaitForButton("BtnReward").Tap("BtnAdReward").WatchVideo();
       game.Tap("BtnReward").WaitForPanel("PanelGame");
     }},
    {"VideoCutShortThenNext", 1, 20,
     [](Game& game) {
       // A video closed early pays nothing by itself and leaves Next working, so the plain 20 gems
       // are still granted.
       game.WaitForButton("BtnAdReward").Tap("BtnAdReward").Wait(0.5s).Tap("Close");
       PressNext(game).WaitForPanel("PanelGame");
     }},
    {"ClosedFromOutside", 1, 20,
     [](Game& game) {
       game.Wait(3.4s);
       UIManager::Instance().GetUI<PanelLevelComplete>(Routes::PanelLevelComplete)->OutsideClose();
     }},
    {"BackToHome", 2, 30, [](Game& game) { GoBackHome(game.Wait(1s)); }},
    {"BackToHomeWhileTheGemsFly", 2, 30, [](Game& game) { GoBackHome(PressNext(game)); }},
    {"Quit", 1, 20, [](Game& game) { game.Wait(1s).Relaunch(); }},
    {"Kill", 2, 30, [](Game& game) { game.Wait(1s).Kill().Launch(); }},
    {"KillWhileTheGemsFly", 2, 30, [](Game& game) { PressNext(game).Wait(1s).Kill().Launch(); }},
    {"NoAward", 0, 0,
     [](Game& game) {
       game.WaitForButton("BtnNextLevel").Tap("BtnNextLevel");
       EXPECT_EQ(game.Top(), "PanelGame");
     }},
};

class LevelCompleteEnding : public testing::TestWithParam<Ending> {};

TEST_P(LevelCompleteEnding, GrantsTheGemsOnceAndRestoresWhatItBorrowed) {
  Game game({.level = 3, .gems = 0});
  WinWithAward(game, GetParam().awardLevel);
  GetParam().end(game);
  game.Wait(1s);
  EXPECT_EQ(game.Gems(), GetParam().gems);
  ExpectClockAndCounterRestored();

  // A second start would reveal gems that were shown but not saved, or a grant left over and paid
  // again. The level reached must be the same for all endings too.
  game.Relaunch();
  EXPECT_EQ(game.Gems(), GetParam().gems);
  EXPECT_EQ(LevelManager::PlayingIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(, LevelCompleteEnding, testing::ValuesIn(kEndings),
                         [](const auto& info) { return info.param.name; });

TEST(LevelComplete, AFullBarAwardsItsAlbumAndClosingThatGoesOn) {
  Game game({.level = 5, .gems = 0});
  WinWithAward(game, 1).WaitForButton("BtnCollect");
  EXPECT_EQ(StatusManager::NewestThemeUnlock(), kSpaceAlbum);
  // The bar starts again from zero once its album is awarded.
  EXPECT_EQ(StatusManager::RewardThemeSlider(), 0);

  game.Tap("BtnCollect").WaitForPanel("PanelGame");
  EXPECT_TRUE(ThemeManager::Instance().FindTheme(kSpaceAlbum)->onUse);
  EXPECT_EQ(game.Gems(), 20);
  EXPECT_THAT(game.TakeEventNames(), Contains("Level_finish_next").Times(1));
}

TEST(LevelComplete, TheNextLevelWaitsForAnAlbumAwardedWhileTheGemsFly) {
  Game game({.level = 5, .gems = 0});
  WinWithAward(game, 1).WaitForButton("BtnAdReward").Tap("BtnAdReward").WatchVideo().Wait(5s);
  // The gems have landed by now, yet the finished screen is still open: it has to wait under the
  // album popup until that is collected.
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame", "PanelLevelComplete", "PanelPopReward"));
  game.Tap("BtnCollect").WaitUntil([&] { return !game.IsOpen("PanelLevelComplete"); });
  EXPECT_EQ(game.Gems(), 100);
}

TEST(LevelComplete, GoingHomeFromTheAwardedAlbumPaysWithoutGoingOn) {
  Game game({.level = 5, .gems = 0});
  GoBackHome(WinWithAward(game, 1).WaitForButton("BtnCollect"));
  EXPECT_EQ(game.Gems(), 20);
  // The album popup normally leads on to the next level when it closes. Leaving for home closes it
  // too, and that must pay the gems without counting as going on.
  EXPECT_THAT(game.TakeEventNames(), testing::Not(Contains("Level_finish_next")));
}

TEST(LevelComplete, TheCoverSellsTheAlbumAheadOfTimeAndThenPresentsIt) {
  Game game({.level = 3, .gems = 500});
  // The first press on the cover buys the album, and collecting it leads back to the finished
  // screen. There it is presented once more, and the last press on the cover has nothing left to
  // sell.
  WinWithAward(game, 0).Wait(5s).Tap("BtnTheme").WaitForButton("BtnCollect").Tap("BtnCollect");
  game.WaitForPanel("PanelLevelComplete").WaitForButton("BtnCollect").Tap("BtnCollect");
  game.WaitForPanel("PanelLevelComplete").Tap("BtnTheme").Wait(1s);
  EXPECT_EQ(game.Top(), "PanelLevelComplete");
  EXPECT_EQ(game.Gems(), 440) << "each of the two levels still to go costs 30";
  EXPECT_THAT(game.TakeEventNames(), Contains("click_done_album").Times(1));
}

TEST(LevelComplete, LevelFifteenAnnouncesTheDailyChallengeAndLeadsToIt) {
  Game game({.level = 15});
  // Puts the flag back to locked, so that this win is the one that announces the challenge.
  StatusManager::DailyChallengeGameplayUnlock.Set(false);
  WinWithAward(game, 1).WaitForPanel("PanelPopChallengeUnlock");
  EXPECT_TRUE(StatusManager::DailyChallengeGameplayUnlock());

  UIManager::Instance().CloseUI("PanelPopChallengeUnlock");
  game.Wait(1s).Tap("BtnGo");
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame", "PanelLevelComplete", "PanelPopDailyChallengeLogin"));
  EXPECT_THAT(game.TakeEventNames(), Contains("click_done_challenge"));
}

TEST(LevelComplete, ACompleteCollectionShowsAFullBarAndAwardsNothing) {
  Game game({.level = 3});
  ThemeManager& themes = ThemeManager::Instance();
  for (ThemeData* album : themes.GetLockThemes()) themes.UnlockTheme(*album);
  const int newest = StatusManager::NewestThemeUnlock();

  WinWithAward(game, 1).Wait(7s).Tap("BtnTheme").Wait(1s);
  EXPECT_EQ(game.Top(), "PanelLevelComplete");
  // The cast to a reference throws if the slider is not an Image, so a changed layout fails here
  // and not with a wrong number.
  EXPECT_EQ(dynamic_cast<Image&>(*game.Showing("ThemeSlider")).FillAmount(), 1);
  EXPECT_EQ(StatusManager::NewestThemeUnlock(), newest);
}

}  // namespace
}  // namespace kestrine
