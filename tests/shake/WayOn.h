#pragma once

#include "driver/Game.h"

namespace kestrine {

/// Taps what a player would who only wants to get to the next board, if the screen offers that now.
void TapTheWayOn(Game& game);

/// Plays the board if it can be played, and otherwise gets past whatever covers it.
void TakeAStep(Game& game);

}  // namespace kestrine
