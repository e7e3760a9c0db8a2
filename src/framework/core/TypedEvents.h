#pragma once

#include <string>
#include <vector>

#include "engine/core/EventBus.h"
#include "engine/core/Geometry.h"
#include "framework/core/GameEnums.h"

// The messages of the `TypedEventBus` that cross folders. Those that name a card view are declared beside it.
namespace kestrine {

/// A pair was linked.
struct GEventGetStar {
  /// The world position of each cell along the link.
  std::vector<Vec2> starPointList;
};

struct GEventGameFail {
  GEnum_Fail failType = GEnum_Fail::Bomb;
  /// In world space.
  Vec2 BoomPostion{0};
};

/// The player has left the screen that followed a win.
struct GEventGameComplete {
  bool replay = false;
  GEnum_Complete completeType = GEnum_Complete::Level;
};

/// The background in use or on trial changed.
struct GEventChangeBg {};

/// The tracking-consent answer arrived.
struct GEventGameIDFAEnd {};

// Declared for listeners to come; nothing sends them yet.

/// The time left before the daily challenge starts, as it is shown.
struct GEventDailyChallengeCountdown {
  std::string countdownStr;
};

/// The account server answered a request for the player's progress.
struct NEventGetDataSuccess {
  /// The answer's body, as the server sent it.
  std::string data;
};

/// The account server took the player's progress.
struct NEventPostDataSuccess {};

/// A bomb was taken off a card.
struct CellDisarmBombEvent {};

}  // namespace kestrine
