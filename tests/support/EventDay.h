#pragma once

#include "daily/events/EventDays.h"
#include "driver/Game.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/themes/ThemeManager.h"

// A short cut to the board of an event's day.
namespace kestrine {

struct EventDay {
  /// The event's position in the list of events, and the day; both from 0.
  int event = 0;
  int day = 0;
  /// The day has been won before.
  bool replay = false;
  /// May change the day's level before it starts.
  std::function<void(EndlessLevelData&)> revise;
};

/// Starts the day from its preview, as if the days before it had been won, and waits for its board.
inline Player StartDay(Game& game, const EventDay& which, PlayStyle style = {}) {
  DailyEventData& event = *ThemeManager::Instance().DailyEventDataList().at(which.event);
  ThemeManager::Instance().StartEvet(event);
  event.nowPlayLevelIndex = which.day + which.replay;
  const auto level = std::make_shared<EndlessLevelData>(InitLevelData(event, which.day));
  if (which.revise) which.revise(*level);
  UIManager::Instance().OpenUI(Routes::PanelPopLevelPreview, UILevel::PopUI,
                               {.dayIndex = which.day,
                                .endlessLevelData = level,
                                .havePlayed = which.replay,
                                .eventData = &event,
                                .usingNormalLevel = IsNormalLevelDay(event, which.day)});
  return game.WaitForButton("BtnPopDone").Tap("BtnPopDone").Play(style);
}

/// Leaves a rising day one pair to clear, of the only picture that it deals.
inline void OnePairToWin(EndlessLevelData& level) {
  level.imgIdList = {0};
  level.targetDic = {{0, 2}};
}

}  // namespace kestrine
