#pragma once

#include "board/GameManager.h"
#include "driver/Game.h"
#include "framework/config/GameConfig.h"
#include "framework/core/TypedEvents.h"

// Short cuts to the end of a level, for tests of the screens that follow it.
namespace kestrine {

/// Wins the next level with the stars for that award level, and stops as the level-complete screen opens.
inline Game& WinWithAward(Game& game, int awardLevel) {
  game.Play();
  GameManager& board = GameManager::Instance();
  LevelData& level = board.PlayingLevelData();
  const int timeBonus = level.countdownSwitch ? int(level.countdownSecond * GameConfig::Game_Time_Award_Multi) : 0;
  level.score = level.cardCount * (2 * awardLevel + 1) - timeBonus;
  board.ClearAllCard();
  SendEvent(GEvent::Game_LevelComplete);
  game.WaitUntil([&] { return game.Overlay() || game.IsOpen("PanelLevelComplete"); });
  return game.DismissAd().WaitForPanel("PanelLevelComplete");
}

/// Loses the next level in that way, and stops as the revive popup opens.
inline Game& LoseBy(Game& game, GEnum_Fail cause) {
  game.Play();
  TypedEventBus::Send(GEventGameFail{cause});
  return game.WaitForPanel("PanelPopRevive");
}

}  // namespace kestrine
