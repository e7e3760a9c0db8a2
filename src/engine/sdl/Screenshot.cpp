/*
 * Draws the current scene into a texture instead of a window, copies the pixels into a surface in
 * memory and saves that as PNG. `Camera` sets up the offscreen driver, a window and a renderer on
 * first use, and later shots reuse them. The texture and the surface are made for each shot, at
 * the scene's size. A step that fails throws with SDL's error text.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/FatalError.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Subsystem.h"
#include "engine/sdl/Surface.h"

namespace kestrine {
namespace {

// Call it straight after the failure, before another SDL call can replace the error text.
[[noreturn]] void Fail(std::string_view what) { throw FatalError(fmt::format("cannot {}: {}", what, SDL_GetError())); }

/// A renderer with no display, kept for the run so that a second screenshot finds its textures ready.
class Camera : public Singleton<Camera> {
 public:
  Camera() {
    // The override outranks a driver named in the environment. SDL reads the hint while video
    // starts, so it is reset only afterwards.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video_.emplace(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // One pixel is enough: the window is there to carry the renderer, and the drawing goes to a
    // texture.
    if (video_->Started()) window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    // Catches a video start that failed as well, since the window is then still null.
    if (!window_) Fail("draw without a display");
    renderer_.emplace(*window_, false);
  }

  /// The picture and the number of draw calls that it took.
  std::pair<sdl::Surface, int> Shoot(Scene& scene) {
    const glm::ivec2 size = scene.ScreenSize();
    SDL_Renderer* renderer = renderer_->Get();
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> film(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        SDL_DestroyTexture);
    sdl::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!film || !picture || SDL_SetRenderTarget(renderer, film.get()) != 0) Fail("make room for a screenshot");

    ResourceLoader::UnloadUnused();  // frames are too rare here for pictures to age
    const int drawCalls = renderer_->Draw(scene);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0) {
      Fail("read the screen");
    }
    return {std::move(picture), drawCalls};
  }

 private:
  // The order matters: members are destroyed from the last to the first, so the renderer goes
  // before its window and the window before video.
  std::optional<sdl::Subsystem> video_;
  sdl::WindowHandle window_;
  std::optional<sdl::Renderer> renderer_;
};

}  // namespace

int SaveScreenshot(const std::filesystem::path& file) {
  Scene& scene = Scene::Current();
  scene.UpdateLayout();
  const auto [picture, drawCalls] = Camera::Instance().Shoot(scene);
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) Fail("write " + file.string());
  return drawCalls;
}

}  // namespace kestrine
