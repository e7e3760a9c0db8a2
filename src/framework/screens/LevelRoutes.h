#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "framework/core/GameEnums.h"
#include "framework/panels/Route.h"

// The screens of level_screens/. An event's record belongs to ThemeManager and stays where it is for the whole run.
namespace kestrine {

struct DailyEventData;
struct EndlessLevelData;

struct PanelGameData : UIPanelData {
  /// Used instead of the section and level when above 0.
  int totalLevelIndex = 0;
  int sectionIndex = 0;
  int levelIndex = 0;
  /// Set, with the rest, when the level is a day of an event.
  kestrine::DailyEventData* DailyEventData = nullptr;
  int challengeIndex = 0;
  std::shared_ptr<const EndlessLevelData> challengeLevelData;
  bool havePlayed = false;
  DateTime openDate = kMinDate;
};

struct PanelLevelCompleteData : UIPanelData {
  int starCount = 0;
  int totalStarCount = 0;
  int AwardLevel = 0;
  GEnum_Complete completeType = GEnum_Complete::Level;
  int totalLevelIndex = 0;
  float timeLeft = 0;
  float startSliderScale = 0;
};

struct PanelPopReviveData : UIPanelData {
  GEnum_Fail failType = GEnum_Fail::TimeOut;
  Genum_GameMode gameMode = Genum_GameMode::Normal;
};
using PanelLevelFailData = PanelPopReviveData;

enum class PauseCaller { Game, EndlessGame };

struct PanelPopPauseData : UIPanelData {
  PauseCaller caller = PauseCaller::Game;
  bool isFromDaily = false;
};

enum class PropType { Gem, AndroidBack, AndroidQuit };

struct PanelPopPropData : UIPanelData {
  PropType type = PropType::Gem;
  NeedCoinType costType = NeedCoinType::None;
};

struct PanelPopFreeItemData : UIPanelData {
  GEnum_Money itemType = GEnum_Money::Hint;
};

enum class FunGuideType { clear, hint, shuffle, moreLink, missLink, boom, none };

struct PanelFunGuideData : UIPanelData {
  /// The widget to point at; none for the two notices about links.
  Ref<Node> target;
  FunGuideType type = FunGuideType::clear;
};

struct PanelPopGuideData : UIPanelData {
  /// Opened by the first launch.
  bool firstPop = false;
};

namespace Routes {

inline constexpr Route<PanelGameData> PanelGame{"PanelGame"};
inline constexpr Route<PanelLevelCompleteData> PanelLevelComplete{"PanelLevelComplete"};
inline constexpr Route<PanelPopReviveData> PanelPopRevive{"PanelPopRevive"};
inline constexpr Route<PanelLevelFailData> PanelLevelFail{"PanelLevelFail"};
inline constexpr Route<PanelPopPauseData> PanelPopPause{"PanelPopPause"};
inline constexpr Route<> PanelPopTheme{"PanelPopTheme"};
inline constexpr Route<PanelPopPropData> PanelPopProp{"PanelPopProp"};
inline constexpr Route<> PanelPopResult{"PanelPopResult"};
inline constexpr Route<PanelPopFreeItemData> PanelPopFreeItem{"PanelPopFreeItem"};
inline constexpr Route<PanelFunGuideData> PanelFunGuide{"PanelFunGuide"};
inline constexpr Route<PanelPopGuideData> PanelPopGuide{"PanelPopGuide"};
inline constexpr Route<> PanelTutorial{"PanelTutorial"};

}  // namespace Routes
}  // namespace kestrine
