#pragma once

#include "Gauges.h"
#include "driver/Game.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Subsystem.h"

namespace kestrine::bench {

inline constexpr glm::ivec2 kScreen{kWidth, kHeight};

/// The game's own renderer in a window that does not wait for the display, for a game that the driver plays.
class Display {
 public:
  Display();

  /// Draws the running scene to the last pixel, and answers the number of draw calls.
  int Draw();
  /// Must come between two scenes.
  void Forget() { renderer_.Forget(); }

 private:
  sdl::Subsystem video_;
  sdl::WindowHandle window_;
  sdl::Renderer renderer_;
};

}  // namespace kestrine::bench
