/*
 * Opens the video subsystem, the window and the renderer in the order of the members, since each
 * needs the one before, and draws frames whose drawing is finished when Draw returns.
 */
#include "Display.h"

namespace kestrine::bench {
namespace {

sdl::WindowHandle OpenWindow() {
  const sdl::DriverCall quietly;
  sdl::WindowHandle window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0));
  if (!window) throw std::runtime_error(SDL_GetError());
  return window;
}

}  // namespace

Display::Display() : video_(SDL_INIT_VIDEO), window_(OpenWindow()), renderer_(*window_, false) {}

int Display::Draw() {
  const int drawCalls = renderer_.Draw(Scene::Current());
  FinishFrame(renderer_.Get());
  return drawCalls;
}

}  // namespace kestrine::bench
