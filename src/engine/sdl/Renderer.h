#pragma once

#include <memory>
#include <optional>

#include "engine/draw/DrawList.h"
#include "engine/scene/Scene.h"

struct SDL_Renderer;
struct SDL_Window;

namespace kestrine::sdl {

struct WindowDeleter {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;

/// Draws one scene into a window, with the graphics card or, failing that, in software.
class Renderer {
 public:
  /// Throws a `FatalError` when the window cannot be drawn into at all.
  Renderer(SDL_Window& window, bool waitForDisplay);

  SDL_Renderer* Get() const { return renderer_.get(); }
  glm::ivec2 OutputSize() const;

  /// Puts the scene's top left corner at that pixel, and answers the number of draw calls.
  int Draw(Scene& scene, glm::ivec2 corner = glm::ivec2(0));
  /// Lets go of every texture, as is needed when their contents are lost or the scene ends.
  void Forget() { atlas_.reset(); }

 private:
  glm::ivec2 PageSize(glm::ivec2 screen) const;

  std::unique_ptr<SDL_Renderer, WindowDeleter> renderer_;
  /// False for the software renderer, which cannot blend colours that are already multiplied by their alpha.
  bool premultiplied_ = false;
  std::optional<Atlas> atlas_;
  glm::ivec2 pageSize_{0};
  DrawList list_;
};

}  // namespace kestrine::sdl
