#include <gmock/gmock.h>

#include "driver/Game.h"
#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

/// What may stand between a new player and the board, and how they get past it.
struct Interruption {
  std::string_view name;
  /// The node by which it is known.
  std::string_view sign;
  /// Empty for a touch anywhere.
  std::string_view button;
};
constexpr Interruption kInterruptions[] = {
    {"how to play", "PanelPopGuide", "BtnGameDone"}, {"time", "TextTimeGuideInfo", "ImgTimeGuidBg"},
    {"rate us", "PanelPopGift", "BtnPopClose"},      {"hint", "guideHint", "BtnGameHint"},
    {"shuffle", "guideShuffle", "BtnGameShuffle"},   {"bomb", "guideBoom", ""},
    {"cleaner", "guideClear", "BtnGameCleaner"},     {"sign-in", "PanelPopFBLogin", "BtnClose"},
};

/// Plays as somebody who has just installed the game, and notes what they are shown.
class NewPlayer {
 public:
  void GetPastInterruptions() {
    for (const auto& [name, sign, button] : kInterruptions) {
      if (!game.Showing(sign)) continue;
      seen.push_back(fmt::format("{}: {}", LevelManager::PlayingIndex() + 1, name));
      if (button.empty())
        game.TapOver("PanelFunGuide");
      else
        game.WaitForButton(button).Tap(button);
      game.Wait(2s);
    }
  }

  Player BeginLevel() {
    Player player = game.Play({.perPair = 1s});
    game.Wait(1s);
    GetPastInterruptions();
    return player;
  }

  /// Collects the reward, and whatever album or news comes with it.
  void GoOn() {
    for (int glance = 0; game.IsOpen("PanelLevelComplete"); ++glance) {
      ASSERT_LT(glance, 60) << "stuck on " << game.Top();
      for (const char* button :
           {"PanelPopReward/BtnCollect", "PanelPopChallengeUnlock/BtnPopVideo", "BtnReward", "BtnNextLevel"}) {
        if (game.CanTap(button)) game.Tap(button);
      }
      game.Wait(0.5s);
    }
  }

  Game game{{.guides = true}};
  std::vector<std::string> seen;
};

/// `play` wins the level that is about to begin.
void ExpectEachGuideOnce(const std::function<void(NewPlayer&)>& play) {
  NewPlayer newcomer;
  newcomer.game.Wait(1s);
  newcomer.GetPastInterruptions();
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(LevelManager::PlayingIndex() + 1, level);
    play(newcomer);
    newcomer.GoOn();
  }

  EXPECT_THAT(newcomer.seen, testing::ElementsAre("1: how to play", "2: time", "3: rate us", "4: hint", "6: shuffle",
                                                  "8: bomb", "10: cleaner", "13: sign-in"));
  EXPECT_EQ(std::tuple(StatusManager::Hint(), StatusManager::Shuffle(), StatusManager::Cleaner()),
            std::tuple(GameConfig::Start_Hint, GameConfig::Start_Shuffle, GameConfig::Start_Cleaner));
}

TEST(LongNewPlayer, MeetsEachGuideOnceOnTheWayThroughLevelFifteen) {
  ExpectEachGuideOnce([](NewPlayer& newcomer) { newcomer.BeginLevel().WinLevel(); });
}

TEST(LongNewPlayer, MeetsNoGuideAgainAfterQuittingInEveryLevel) {
  ExpectEachGuideOnce([](NewPlayer& newcomer) {
    newcomer.BeginLevel();
    newcomer.game.Relaunch();
    newcomer.BeginLevel().WinLevel();
  });
}

}  // namespace
}  // namespace kestrine
