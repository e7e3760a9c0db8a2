/*
 * Exercises the pause popup and the trial of a background that it offers. While the popup is open
 * the clock stands still and a native ad takes the banner's place; going on, restarting, going
 * home or closing from code has to undo that. Tests open it through Pause, act on one of its
 * buttons and then compare the board, the clock text, the ad overlays and the sent events. A trial
 * is earned by a whole video, hides the level's own background and ends with the level.
 */
#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "engine/audio/AudioKit.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Three pairs, so that one match changes the board without winning the level.
GameSetup TimedLevel() {
  GameSetup setup = DrawnLevel{.rows = {"aa", "bb", "cc"}, .seconds = 60}.Setup();
  setup.ads = true;
  return setup;
}

// Ads are looked up among the overlays of the scene rather than among the game's panels.
bool ShowsAd(std::string_view view) { return Scene::Current().Overlays().Find(view) != nullptr; }

Game& Pause(Game& game) { return game.WaitForButton("BtnGamePause").Tap("BtnGamePause").Wait(0.6s); }

TEST(PausePopup, StopsTheClockAndSwapsTheBannerForANativeAdUntilThePlayerGoesOn) {
  // Both buttons mean going on, so each gets a fresh game and the same checks.
  for (const char* button : {"BtnPopContinue", "BtnPopClose"}) {
    Game game(TimedLevel());
    game.Play().Match();
    const auto time = Pause(game).TextOf("TextTimeCount");
    EXPECT_EQ(game.Wait(2s).TextOf("TextTimeCount"), time);
    EXPECT_TRUE(ShowsAd("native"));
    EXPECT_FALSE(ShowsAd("banner"));

    game.Tap(button).Wait(0.5s);
    EXPECT_EQ(game.Overlay(), "interstitial");
    // The interstitial has to be dismissed before play returns. The clock text counts whole
    // seconds, so a little over one second is enough to see it change.
    game.DismissAd().WaitForPanel("PanelGame").Wait(1.1s);
    EXPECT_NE(game.TextOf("TextTimeCount"), time);
    EXPECT_FALSE(ShowsAd("native"));
    EXPECT_TRUE(ShowsAd("banner"));
  }
}

TEST(PausePopup, TakesTheNativeAdAlongWhenAnotherScreenClosesIt) {
  Game game(TimedLevel());
  game.Play();
  Pause(game);
  // Closes the popup from code, without any of its buttons. The native ad must go with it, or it
  // would stay over the board.
  UIManager::Instance().GetUI(game.Top())->CloseSelf();
  game.WaitForPanel("PanelGame").Wait(0.1s);
  EXPECT_FALSE(ShowsAd("native"));
}

TEST(PausePopup, RestartsOnceWhateverIsPressedWhileItFades) {
  Game game(TimedLevel());
  game.Play().Match();
  // Empties the event log, so that the count below covers just the presses that follow.
  Pause(game).TakeEvents();
  // The first press decides. The second restart and the home button are pressed while the popup
  // fades, and neither may act: the level starts once and the player stays in it.
  game.Tap("BtnPopRestart").Tap("BtnPopRestart").TapOver("BtnPopHome").Wait(0.5s).DismissAd().WaitForPanel("PanelGame");
  EXPECT_THAT(DrawingOf(game.Play().Board()), ElementsAre("aa", "bb", "cc"));
  EXPECT_THAT(game.TakeEvents(), Contains(SentEvent{"Level_pause_restart_withValue", {{"level", "10"}}}).Times(1));
}

TEST(PausePopup, HomeGivesTheBoardUp) {
  Game game(TimedLevel());
  game.Play().Match();
  Pause(game).Tap("BtnPopHome").Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
  // All three pairs are back, so the match made before pausing was not saved.
  EXPECT_THAT(DrawingOf(game.Play().Board()), ElementsAre("aa", "bb", "cc"));
}

TEST(PausePopup, SwitchesAreMarkedWhileOffAndOutlastTheRun) {
  Game game(TimedLevel());
  game.Play();
  // Sound is pressed twice and ends up on again, while music and vibration end up off.
  Pause(game).Tap("BtnPopMusic").Tap("BtnPopSound").Tap("BtnPopVibration").Tap("BtnPopSound");
  EXPECT_FALSE(game.CanTap("BtnPopFaceBookLike"));

  // The settings are read after a relaunch, which shows that they were saved and not just held in
  // memory.
  game.Relaunch().Play();
  Pause(game);
  EXPECT_FALSE(AudioKit::IsMusicOn());
  EXPECT_TRUE(AudioKit::IsSoundOn());
  EXPECT_FALSE(StatusManager::Vibrate());
  EXPECT_TRUE(game.Showing("ImgMusicBand"));
  EXPECT_FALSE(game.Showing("ImgSoundBand"));
  EXPECT_TRUE(game.Showing("ImgVibrationBand"));
}

TEST(PausePopup, OpensTheSocialPageWhereThereIsOne) {
  Game game({.level = 11, .config = R"({"links": {"socialPage": "https://localhost/page"}})"});
  game.Play();
  EXPECT_THAT(Pause(game).Tap("BtnPopFaceBookLike").TakePages(), ElementsAre("https://localhost/page"));
}

TEST(BackgroundTrial, TakesAWholeVideoAndLastsUntilTheNextLevel) {
  Game game(TimedLevel());
  game.Play();
  // Reads the sprite afresh at each call. The cast is to a reference, so a node that is not an
  // Image throws instead of giving a null pointer.
  const auto scenery = [&] { return dynamic_cast<Image&>(*game.Showing("PanelGame/ImgBaseBg")).GetSprite(); };
  const Sprite own = scenery();
  // Closing the video early leads back to the popup with the background unchanged.
  Pause(game).Tap("BtnIcon").WaitForButton("Close").Tap("Close").Wait(0.5s);
  EXPECT_EQ(game.Top(), "PanelPopPause");
  EXPECT_EQ(scenery(), own);

  game.WaitForButton("BtnIcon").Tap("BtnIcon").WatchVideo().WaitForPanel("PanelGame");
  // Going on from the popup normally brings an interstitial, but not right after a video that was
  // watched for the trial.
  EXPECT_EQ(game.Overlay(), std::nullopt);
  EXPECT_NE(scenery(), own);

  game.Play().WinLevel();
  // The result may offer either button, so the test waits until one can be tapped and takes the
  // reward if it is there.
  game.WaitUntil([&] { return game.CanTap("BtnReward") || game.CanTap("BtnNextLevel"); });
  game.Tap(game.CanTap("BtnReward") ? "BtnReward" : "BtnNextLevel").WaitForPanel("PanelGame").Wait(1s);
  EXPECT_EQ(scenery(), own);
}

TEST(BackgroundTrial, IsWithdrawnOnceTheAlbumScreenHasSoldTheLastBackground) {
  Game game(TimedLevel());
  game.Play();
  EXPECT_TRUE(Pause(game).Showing("ImgPreBg"));
  game.Tap("BtnPopTheme").WaitForButton("BtnNavBack");
  ThemeManager& themes = ThemeManager::Instance();
  // Unlocks the backgrounds while the popup is covered by the album screen, so the popup has to
  // look again when it returns, or it would go on offering a trial of something already owned.
  for (BackGroundData* background : themes.GetLockBg()) themes.UnlockBg(*background);
  game.Tap("BtnNavBack").WaitForPanel("PanelPopPause");
  EXPECT_FALSE(game.Showing("ImgPreBg"));
}

}  // namespace
}  // namespace kestrine
