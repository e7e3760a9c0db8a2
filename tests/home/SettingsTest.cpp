/*
 * Drives the settings, the sign-in and the home screen by button name through a Game, then reads
 * back switches, gems, open panels and sent events. Relaunching the same Game shows what was
 * really saved. Taking the event names empties the list, so a later check sees what was sent since
 * the one before.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(SettingsPopup, TheThreeSwitchesSurviveARestart) {
  Game game;
  game.Tap("BtnGameSetting").Wait(1s).Tap("BtnPopMusic").Tap("BtnPopSound").Tap("BtnPopVibration");
  game.Relaunch().Tap("BtnGameSetting").Wait(1s);
  EXPECT_FALSE(AudioKit::IsMusicOn() || AudioKit::IsSoundOn() || StatusManager::Vibrate());
  for (const char* mark : {"ImgMusicBand", "ImgSoundBand", "ImgVibrationBand"}) EXPECT_TRUE(game.Showing(mark)) << mark;

  // Turning one switch back on shows that the three are saved separately: sound returns while
  // music stays off.
  game.Tap("BtnPopSound").Relaunch();
  EXPECT_TRUE(AudioKit::IsSoundOn());
  EXPECT_FALSE(AudioKit::IsMusicOn());
}

TEST(SignInPopup, PaysItsGemsOnce) {
  Game game({.level = 13});
  game.Tap("BtnFbLogin").Wait(1s).Tap("BtnFBLogin").WaitForButton("Confirm").Tap("Confirm").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  // The default balance is 200, as the cancelled sign-in below shows, so the first sign-in is
  // worth 200 gems.
  EXPECT_EQ(game.Gems(), 400);
  EXPECT_FALSE(game.CanTap("BtnFbLogin"));
  EXPECT_THAT(game.TakeEventNames(), Contains("sign_in_success_fb"));

  // The home button can no longer be tapped, so the popup is opened by name. The repeated sign-in
  // closes it without a Confirm step and leaves the balance at 400.
  game.Relaunch().Open("PanelPopFBLogin").Wait(1s).Tap("BtnFBLogin").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  EXPECT_EQ(game.Gems(), 400);
  EXPECT_THAT(game.TakeEventNames(), Not(Contains("sign_in_success_fb")));
}

TEST(SignInPopup, ACancelledOneShowsTheErrorAndCanBeTriedAgain) {
  Game game;
  game.Tap("BtnGameSetting").Wait(1s).Tap("BtnPopFacebook").Wait(1s);
  game.Tap("BtnFBLogin").WaitForButton("Cancel").Tap("Cancel").Wait(1s);
  EXPECT_EQ(game.Top(), "PanelPopFBLoginError");
  EXPECT_EQ(game.Gems(), 200);

  // Closing the error uncovers the sign-in popup again, and success then leads back to the
  // settings it was opened from.
  game.Tap("BtnOk").Wait(1s).Tap("BtnFBLogin").WaitForButton("Confirm").Tap("Confirm").Wait(1s);
  EXPECT_EQ(game.Top(), "PanelPopSetting");
  EXPECT_TRUE(game.Showing("BtnPopFacebookLogin"));
  EXPECT_EQ(game.Gems(), 400);
}

TEST(Home, AnInterstitialFollowsTheShopButNotTheSettings) {
  Game game({.level = 5});
  EXPECT_EQ(game.Wait(2s).Tap("BtnGameSetting").Wait(1s).Tap("BtnPopClose").Wait(1s).Overlay(), std::nullopt);
  EXPECT_EQ(game.Tap("BtnGameShop").Wait(1s).Tap("BtnClose").Wait(1s).Overlay(), "interstitial");
}

}  // namespace
}  // namespace kestrine
