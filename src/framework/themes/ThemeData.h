#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "framework/tables/TableRows.h"

// What the player has of each album, background and event. `ThemeManager` keeps these records at the same address
// for the whole run. An `unlockTime` is a `Utils::TimestampExact`, and 0 while locked.

namespace kestrine {

struct ThemeData {
  int id = 0;
  bool onUse = false;  ///< levels are dealt from it
  bool unlock = false;
  double unlockTime = 0;
  bool isNew = false;  ///< unlocked and not looked at yet
  int rewardVideoCount = 0;
  const ThemeTemplete* themeTemplete = nullptr;
};

struct BackGroundData {
  int id = 0;
  bool onUse = false;
  bool unlock = false;
  bool inTry = false;     ///< never set: the one on trial is `ThemeManager::GetBGTryId`
  double unlockTime = 0;  ///< renewed whenever the player picks it
  bool haveUsed = false;
  const BackgroundTemplete* groundTemplete = nullptr;
};

struct DailyEventData {
  int id = 0;
  bool isStart = false;
  bool isOver = false;
  bool isComplete = false;
  int nowPlayLevelIndex = 0;  ///< the days won, and so the day to play
  double unlockTime = 0;      ///< before a dated event starts, its date
  DateTime startDate = kMinDate;
  std::optional<std::chrono::minutes> startUtcOffset;  ///< known when `startDate` was taken from the clock
  int lowerDifficultCount = 0;
  const DailyChallengeTemplete* dailyChallengeTemplete = nullptr;
};

}  // namespace kestrine
