#pragma once

#include "driver/Game.h"

namespace kestrine {

// Closer looks than the watchdog has time for. Each throws `Broken`.

/// Every text fits, and has had its blanks filled in.
void RequireSoundTexts(const ScreenReport& screen);
/// Makes the frame's triangles, with no renderer behind them.
void RequireSoundDrawing(Scene& scene);
/// Lets the screen come to rest. The gem counter is right by then, and a board beneath a popup stands still.
void RequireRest(Game& game);
/// Taps a card of a board that takes taps. If the level is timed, its clock runs from then on.
void RequireRunningClock(Game& game);

}  // namespace kestrine
