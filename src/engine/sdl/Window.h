#pragma once

#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Subsystem.h"

union SDL_Event;
struct SDL_WindowEvent;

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

 private:
  void SetIcon();
  void Handle(const SDL_Event& event, Scene& scene);
  void Handle(const SDL_WindowEvent& event, Scene& scene);
  void FitScene(Scene& scene);
  Vec2 ToScreen(int x, int y) const;

  Options options_;
  sdl::Subsystem video_;
  sdl::WindowHandle window_;
  std::optional<sdl::Renderer> renderer_;
  /// The screen's shape, which it keeps in a window of any other, and where its top left corner then lies.
  Vec2 proportions_{1};
  glm::ivec2 corner_{0};
  bool exposed_ = true;
  bool minimised_ = false;
  bool focusLost_ = false;
};

}  // namespace kestrine
