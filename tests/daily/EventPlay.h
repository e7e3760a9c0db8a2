#pragma once

#include <fmt/format.h>

#include "driver/Game.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/themes/ThemeManager.h"

// The way to an event's map, for the tests that start there.
namespace kestrine {

/// Positions in the list of events.
enum EventPosition { kBeach, kHalloween, kGourmet, kThanksgiving, kChristmas };

/// A level by which every event has started.
inline constexpr int kAllEventsOpen = 120;

inline DailyEventData& EventAt(int listIndex) { return *ThemeManager::Instance().DailyEventDataList().at(listIndex); }

inline Game& OpenChooser(Game& game) { return game.Open("PanelPopDailyChallengeLogin").Wait(1s); }

/// Enters an event that the player's level has opened, as if that many of its days had been won.
inline Game& OpenEventMap(Game& game, int listIndex, int daysWon = 0) {
  EventAt(listIndex).nowPlayLevelIndex = daysWon;
  return OpenChooser(game).Tap(fmt::format("CellEvent{}", listIndex)).Tap("BtnPopEnter").Wait(1s);
}

/// The analytics events sent since the last look whose names begin that way.
inline std::vector<std::string> EventsNamed(Game& game, std::string_view prefix) {
  std::vector<std::string> names;
  for (const SentEvent& event : game.Drive().TakeEvents()) {
    if (event.name.starts_with(prefix)) names.push_back(event.name);
  }
  return names;
}

}  // namespace kestrine
