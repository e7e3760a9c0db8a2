// The frames that write both the preferences and a save file, cut short at each of their writes in turn.

#include <gtest/gtest.h>

#include "shake/Killer.h"
#include "shake/Progress.h"
#include "support/EventDay.h"

namespace kestrine {
namespace {

using Play = std::function<void(Game&)>;

// Runs `approach` before the kill is set, so that only the writes of `decide` are aimed at. Every
// round starts a new game and moves the kill one write further. The loop ends with the first round
// that gets through `decide` without being killed, which means there was no write left to cut
// short.
void KillAtEveryWrite(const Play& approach, const Play& decide) {
  int write = 1;
  for (bool killed = true; killed; ++write) {
    SCOPED_TRACE(fmt::format("killed at write {}", write));
    Game game({.level = 4, .gems = 5000, .ads = false, .launch = false});
    killed = KillAndRecover(game.Kill(), [&](Victim& victim) {
      victim.KeepAccount();
      approach(game.WaitForPanel("PanelHome"));
      victim.DieAtWrite(write);
      decide(game);
    });
  }
  // The count also goes up after the round that survives. Killed at 1 and 2 and alive at 3 leaves
  // 4, so this asks for at least two writes that were really cut short.
  EXPECT_GT(write, 3);
}

TEST(KilledMidFrame, GemsAreNeverGoneWithoutTheAlbumTheyBought) {
  KillAtEveryWrite([](Game& game) { game.Open("PanelThemeAlbum").Wait(0.6s).Tap("THEME0/BtnCell").Wait(0.6s); },
                   [](Game& game) { Require(game.Tap("BtnCollect").Gems() < 5000, "nothing was bought"); });
}

TEST(KilledMidFrame, ADayIsNeverWonWithoutItsReward) {
  KillAtEveryWrite(
      [](Game& game) {
        StartDay(game, {.day = 6, .revise = OnePairToWin}).Settle();
        // Saved here, in the approach, so that this write comes before the kill is set.
        ThemeManager::Instance().SaveEventSaveData();
        game.Wait(0.1s);
      },
      [](Game& game) {
        game.Play().Match();
        game.WaitForPanel("PanelEndlessComplete");
      });
}

}  // namespace
}  // namespace kestrine
