#pragma once

#include "LevelFile.h"
#include "Plan.h"

namespace kestrine::level_maker {

/// Works out a planned level's clock, pictures and face-down cards for a player who has reached level `number`.
/// The same arguments give the same level on every platform.
LevelFile MakeLevel(const LevelPlan& plan, const LevelPlace& place, int number);

/// The scripted first board, with the pictures that its steps reveal.
LevelFile MakeTutorialLevel();

}  // namespace kestrine::level_maker
