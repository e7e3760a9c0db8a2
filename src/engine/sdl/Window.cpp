/*
 * Opens the game's window and runs the main loop: take events, step the scene, draw if something
 * changed, sleep until the next frame is due. The scene keeps the proportions that the window
 * opened with and is centred, with `corner_` as its offset in pixels. `FitScene` sets that offset,
 * and both drawing and pointer positions rely on it. Focus and minimising together decide whether
 * the scene is paused as in the background.
 */
#include "engine/sdl/Window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/core/FatalError.h"
#include "engine/input/Pointer.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/sdl/Surface.h"

namespace kestrine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr glm::ivec2 kAspect{9, 16};
/// Of the display's free height; the rest is for the title bar.
constexpr float kDisplayShare = 0.9f;
// Stands for the width and the height when SDL gives no bounds, which makes a window of 486 by
// 864.
constexpr int kFallbackHeight = 960;
constexpr int kBackgroundFrameRate = 10;

// Set from a signal handler, which can do little more than that; the loop looks at it once per
// pass.
std::atomic<bool> quitSignalled = false;

/// SDL falls back on drivers that show nothing; they count only when they were asked for.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return (wanted && *wanted) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

glm::ivec2 SizeForDisplay() {
  SDL_Rect free{0, 0, kFallbackHeight, kFallbackHeight};
  SDL_GetDisplayUsableBounds(0, &free);
  // Whole multiples of 9 by 16 keep the proportions exact. With 1920 by 1040 free, the width
  // allows 213 and the height 936 / 16 = 58, so the window is 522 by 928.
  return kAspect * std::max(1, std::min(free.w / kAspect.x, int(float(free.h) * kDisplayShare) / kAspect.y));
}

// SDL gives window sizes and mouse positions in points, which on a dense display are larger than
// pixels: 1080 pixels over 540 points give 2.
Vec2 PixelsPerPoint(SDL_Window* window, glm::ivec2 pixels) {
  glm::ivec2 points(1);
  SDL_GetWindowSize(window, &points.x, &points.y);
  return Vec2(pixels) / Vec2(points);
}

}  // namespace

Window::Window(Options options) : options_(std::move(options)), video_(SDL_INIT_VIDEO) {
  if (!video_.Started() || !HasDisplay()) throw FatalError("there is no display to open a window on");
  // Cleared before the handlers are set, so that a signal meant for an earlier window does not
  // close this one, and a new one is not lost.
  quitSignalled = false;
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = true; });
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL holds the screen saver off unless told otherwise.
  SDL_EnableScreenSaver();

  // Hidden until the renderer is there, which may have to make the window anew.
  const glm::ivec2 size = options_.size.value_or(SizeForDisplay());
  window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw FatalError(fmt::format("cannot open a window: {}", SDL_GetError()));
  renderer_.emplace(*window_, true);
  proportions_ = size;

  // A requested size means pixels, but SDL took it as points. At 2 pixels per point, a request for
  // 1080 by 1920 has to become 540 by 960 points.
  if (options_.size && PixelSize() != size) {
    const glm::ivec2 points = Vec2(size) / PixelsPerPoint(window_.get(), PixelSize());
    SDL_SetWindowSize(window_.get(), points.x, points.y);
  }
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const { return renderer_->OutputSize(); }

void Window::Run(Scene& scene) {
  SDL_ShowWindow(window_.get());
  // Gives the scene its size before the first step.
  FitScene(scene);

  bool hasIcon = false;
  auto lastFrame = SteadyClock::now();
  auto nextFrame = lastFrame;
  while (true) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, scene);
    if (quitSignalled || scene.QuitRequested()) break;

    // In the background a step runs nothing, but it still moves a calendar that follows the frames.
    const auto now = SteadyClock::now();
    // The exchange hands out the previous time while storing the new one, so no time between two
    // passes is lost or counted twice.
    scene.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    const bool changed = scene.TakeNeedsDraw();
    // Both flags are taken before the test; inside an `||`, a change would leave this one set and
    // cause a second drawing.
    const bool exposed = std::exchange(exposed_, false);
    if (!minimised_ && (changed || exposed)) {
      renderer_->Draw(scene, corner_);
      SDL_RenderPresent(renderer_->Get());
      // Reading the icon would hold up the first frame.
      if (!std::exchange(hasIcon, true)) SetIcon();
    }

    // A target of 0 would divide by zero below.
    const int rate = scene.InBackground() ? kBackgroundFrameRate : std::max(scene.TargetFrameRate(), 1);
    // At 60 frames a second the next is due 16.7 ms after the last was. After a pass of 40 ms it
    // is due at once, and the frames missed are not made up for in a burst.
    nextFrame = std::max(nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  renderer_->Forget();
  scene.Quit();
}

void Window::SetIcon() {
  const Sprite sprite = ResourceLoader::LoadSprite(options_.iconSprite);
  if (sprite) SDL_SetWindowIcon(window_.get(), sdl::ToSurface(sdl::LoadBitmap(*sprite)).get());
}

void Window::Handle(const SDL_Event& event, Scene& scene) {
  Pointer& pointer = Pointer::Instance();
  switch (event.type) {
    case SDL_QUIT:
      return scene.RequestQuit();
    case SDL_WINDOWEVENT:
      return Handle(event.window, scene);
    case SDL_RENDER_DEVICE_RESET:
      // The lost textures are made again by the next drawing, which has to happen even if the
      // scene has not changed.
      exposed_ = true;
      return renderer_->Forget();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pointer.Press(ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) pointer.Release(ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      // Without the left button held, movement is of no interest.
      if (event.motion.state & SDL_BUTTON_LMASK) pointer.Move(ToScreen(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEWHEEL:
      return pointer.Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_TEXTINPUT:
      return pointer.Type(event.text.text);
    case SDL_KEYDOWN:
      // SDL sends no text event for this key. It may repeat while held, unlike Escape, which
      // counts once per press.
      if (event.key.keysym.sym == SDLK_BACKSPACE) pointer.Type("\b");
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) scene.PressBackKey();
      return;
  }
}

void Window::Handle(const SDL_WindowEvent& event, Scene& scene) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitScene(scene);
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusLost_ = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
      // Gaining focus also ends the minimised state, should no event for restoring come; losing it
      // leaves that state alone.
      minimised_ &= focusLost_;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      minimised_ = event.event == SDL_WINDOWEVENT_MINIMIZED;
      break;
    default:
      // Other window events must not touch the pause.
      return;
  }
  // Either is enough: a window restored without focus is still in the background.
  scene.SetPaused(PauseReason::Background, focusLost_ || minimised_);
}

// The tighter direction decides the scale. Proportions of 540 by 960 in a window of 1000 by 960
// give ratios of 1.85 and 1, so the scene stays 540 by 960 with its corner at (230, 0).
void Window::FitScene(Scene& scene) {
  const Vec2 ratio = Vec2(PixelSize()) / proportions_;
  scene.SetScreenSize(glm::round(proportions_ * std::min(ratio.x, ratio.y)));
  corner_ = (PixelSize() - scene.ScreenSize()) / 2;
}

// At 2 pixels per point and a corner of (230, 0), the point (200, 50) becomes (170, 100).
// Positions in the bars fall outside the scene and may be negative.
Vec2 Window::ToScreen(int x, int y) const {
  return Vec2(x, y) * PixelsPerPoint(window_.get(), PixelSize()) - Vec2(corner_);
}

}  // namespace kestrine
