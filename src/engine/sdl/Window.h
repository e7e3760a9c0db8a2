#pragma once

#include <optional>
#include <string>

#include "engine/scene/Scene.h"

namespace kestrine {

/// The game's portrait window: it draws a scene and feeds it the mouse, the keys and the frames.
class Window {
 public:
  struct Options {
    std::string title;
    /// In pixels; without one the window is 9:16 and fits the display.
    std::optional<glm::ivec2> size;
    std::string iconSprite;
  };

  /// Throws a `FatalError` when there is no display.
  explicit Window(Options options);
  ~Window();

  glm::ivec2 PixelSize() const;
  /// Runs frames until the scene asks to quit, the window is closed, or SIGINT or SIGTERM arrives.
  void Run(Scene& scene);
};

}  // namespace kestrine
