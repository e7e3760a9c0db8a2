#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "framework/panels/Route.h"

// The screens of daily/. An event's record belongs to ThemeManager and stays where it is for the whole run.
namespace kestrine {

struct DailyEventData;
struct EndlessLevelData;

enum class DailyGuideType { FAQ, Guide };

struct PanelPopDaliyChallengeGuideData : UIPanelData {
  DailyGuideType type = DailyGuideType::FAQ;
};

struct PanelDailyChallengeData : UIPanelData {
  DailyEventData* dailyEventData = nullptr;
};

struct PanelPopLevelPreviewData : UIPanelData {
  int dayIndex = 0;
  std::shared_ptr<const EndlessLevelData> endlessLevelData;
  /// The day was won before: a replay, which advances nothing and pays nothing.
  bool havePlayed = false;
  DateTime openDate = kMinDate;
  DailyEventData* eventData = nullptr;
  bool usingNormalLevel = false;
};

struct PanelEndlessGameData : UIPanelData {
  std::shared_ptr<const EndlessLevelData> levelData;
  bool havePlayed = false;
  DateTime openDate = kMinDate;
  int dayIndex = 0;
  DailyEventData* eventData = nullptr;
};

struct PanelEndlessCompleteData : UIPanelData {
  std::shared_ptr<const EndlessLevelData> endlessLevelData;
  bool havePlayed = false;
  DateTime openDate = kMinDate;
  int dayIndex = 0;
  DailyEventData* dailyEventData = nullptr;
};

namespace Routes {

inline constexpr Route<> PanelPopDailyChallengeLogin{"PanelPopDailyChallengeLogin"};
inline constexpr Route<PanelPopDaliyChallengeGuideData> PanelPopDaliyChallengeGuide{"PanelPopDaliyChallengeGuide"};
inline constexpr Route<> PanelPopChallengeUnlock{"PanelPopChallengeUnlock"};
inline constexpr Route<PanelDailyChallengeData> PanelDailyChallenge{"PanelDailyChallenge"};
inline constexpr Route<PanelPopLevelPreviewData> PanelPopLevelPreview{"PanelPopLevelPreview"};
inline constexpr Route<PanelEndlessGameData> PanelEndlessGame{"PanelEndlessGame"};
inline constexpr Route<PanelEndlessCompleteData> PanelEndlessComplete{"PanelEndlessComplete"};

}  // namespace Routes
}  // namespace kestrine
