/*
 * Runs the game in a window: Play turns the parsed options into an App, runs its scene until the
 * window's loop returns, and then quits the scene.
 */
#include <random>

#include "app/CommandLine.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/Window.h"

namespace kestrine {
namespace {

void Play(const CommandLine& line) {
  AppOptions options = line.ToAppOptions();
  Window window({.title = kGameName, .size = line.size, .iconSprite = "app_icon"});
  // The window's real size in pixels replaces the one from the options.
  options.scene.screenSize = window.PixelSize();
  options.scene.seed = std::random_device()();
  options.speaker = desktop::OpenSpeaker();
  options.onDesktop = true;

  App app(std::move(options));
  app.Launch();
  window.Run(app.GetScene());
  app.GetScene().Quit();
}

}  // namespace
}  // namespace kestrine

int main(int argc, char** argv) {
  using kestrine::CommandLine;
  return CommandLine::Main(CommandLine::Program::Game, argc, argv, kestrine::Play);
}
