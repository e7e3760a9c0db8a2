#pragma once

#include "driver/Game.h"

namespace kestrine {

/// Taps what a player would who only wants to get to the next board, if the screen offers that now.
void TapTheWayOn(Game& game);

}  // namespace kestrine
