/*
 * Checks the guides that point at one button or card, and the message after a failed link. A flag
 * set before the start makes a guide wait for its level, and Play then brings it up over the
 * board. The guide lifts its target above the rest by a sorting order, which must be gone once the
 * guide ends, and the tap that ends it must do no more than intended.
 */
#include <gmock/gmock.h>

#include "board/GameManager.h"
#include "driver/Game.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "level_screens/guides/GuideManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;

// A flag set to true means the guide is still owed. The lambda keeps only a view of the key, so
// the key's text must live until prepare has run.
GameSetup Awaiting(int level, std::string_view flag) {
  return {.level = level, .prepare = [flag] { StatusManager::SetBool(flag, true); }};
}

bool InGuide() { return GuideManager::Instance().InGuide(); }

/// Two cards of one picture that do not link.
Player::Pair BlockedPair(const BoardReport& board) {
  const auto linkable = Player::FindPairs(board);
  for (const CellPos a : board.Cards()) {
    for (const CellPos b : board.Cards()) {
      const Player::Pair pair{a, b};
      // Taking a < b skips a card paired with itself and the same pair turned round. It also
      // relies on FindPairs naming the lower cell first, or a linkable pair would pass for a
      // blocked one.
      if (a < b && board.At(a).picture == board.At(b).picture && !std::ranges::count(linkable, pair)) return pair;
    }
  }
  throw std::runtime_error("every pair links");
}

TEST(FeatureGuide, TheHintGuideWaitsForItsButtonWhoseTapIsFree) {
  Game game(Awaiting(4, GameConfig::Guide_Hint_Key));
  game.Play();
  EXPECT_EQ(game.TextOf("TextHint"), "Stuck? Tap here to reveal a pair.");
  // Taps beside the button must neither close the guide nor reach the pause button beneath it.
  game.TapOver("BtnGamePause").TapOver("BoardView").Wait(3s);
  EXPECT_EQ(game.Top(), "PanelFunGuide");

  game.Tap("BtnGameHint").Wait(0.5s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame"));
  EXPECT_TRUE(GameManager::Instance().InHint());
  EXPECT_EQ(StatusManager::Hint(), GameConfig::Start_Hint);
  EXPECT_EQ(game.Showing("BtnGameHint")->SortingOrder(), std::nullopt);

  // The free hint lasts until its match, so only the hint after that is paid for.
  game.Play().Match();
  game.Wait(1.5s).Tap("BtnGameHint");
  EXPECT_EQ(StatusManager::Hint(), GameConfig::Start_Hint - 1);
}

TEST(FeatureGuide, ATapOnTheBombItselfClosesItsGuideAndLeavesTheCardPlayable) {
  Game game(Awaiting(8, GameConfig::Guide_Boom_Key));
  Player player = game.Play();
  const CellGameCard& bomb = *GameManager::Instance().BombGameCardList().at(0);
  const int seconds = bomb.BombCountDown();
  game.Wait(3s);
  EXPECT_EQ(bomb.SortingOrder(), 300);
  EXPECT_EQ(bomb.BombCountDown(), seconds);

  // The first tap is used up by the guide and selects nothing. The second one reaches the card and
  // highlights it.
  player.Tap(bomb.Cell());
  EXPECT_EQ(game.Wait(0.5s).Top(), "PanelGame");
  EXPECT_EQ(bomb.SortingOrder(), std::nullopt);
  player.Tap(bomb.Cell());
  game.Wait(0.1s);
  EXPECT_TRUE(bomb.HighLight());
}

TEST(FeatureGuide, TheCleanersGuideCanBeLeftOnALevelWithoutABomb) {
  Game game({.level = 11});
  game.Play().Match();
  ASSERT_FALSE(game.CanTap("BtnGameCleaner"));
  // The guide is opened by hand because this level has no bomb. Its target cannot be tapped at
  // this point, yet a tap there still has to close the guide.
  UIManager::Instance().OpenUI(Routes::PanelFunGuide, UILevel::Common,
                               {.target = game.Showing("BtnGameCleaner"), .type = FunGuideType::clear});
  EXPECT_EQ(game.Wait(2s).Tap("BtnGameCleaner").Wait(0.5s).Top(), "PanelGame");
}

TEST(FeatureGuide, TheLiftedButtonStaysUnderTheBackKeysPopupAndGoingHomeEndsTheGuide) {
  Game game(Awaiting(6, GameConfig::Guide_Shuffle_Key));
  game.Play();
  game.Back().Wait(1s);
  // A lifted button that stayed above the popup could be tapped through it.
  EXPECT_FALSE(game.CanTap("BtnGameShuffle"));
  game.Tap("BtnPopClose").Wait(1s);
  EXPECT_TRUE(game.CanTap("BtnGameShuffle"));

  game.Back().Wait(1s).Tap("BtnPopVideo").WaitForPanel("PanelHome");
  EXPECT_FALSE(InGuide());
}

TEST(FeatureGuide, AFailedLinkIsExplainedUntilTheNextTouch) {
  Game game({.level = 3});
  Player player = game.Play();
  const auto [first, second] = BlockedPair(player.Board());
  player.Tap(first).Tap(second);
  game.Wait(1s);
  // Which of the two reasons applies depends on the pair that was found, so either text will do.
  EXPECT_THAT(game.TextOf("TextGuide"),
              testing::AnyOf("Other cards are in the way.", "Too many turns! A link can turn twice at most."));
  EXPECT_EQ(dynamic_cast<Image&>(*game.Showing("ImgBgMask")).Alpha(), 0);

  EXPECT_EQ(game.TapOver("BtnGamePause").Wait(0.5s).Top(), "PanelGame");
  EXPECT_FALSE(InGuide());
}

}  // namespace
}  // namespace kestrine
