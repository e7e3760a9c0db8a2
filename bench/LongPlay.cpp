#include "Display.h"
#include "Measurements.h"
#include "Table.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/levels/LevelManager.h"
#include "shake/WayOn.h"

namespace kestrine::bench {
namespace {

constexpr int kEarlyLevel = 20;
constexpr int kMostSteps = 20000;
/// Drawing every frame would take half an hour. The atlas ages its textures by drawn frames, so it is told to let go of
/// them about as often as it would by itself.
constexpr int kFramesPerDraw = 5 * Driver::kFramesPerSecond;
constexpr int kFramesPerUnload = 3 * kFramesPerDraw;

struct Footprint {
  double megabytes = 0;
  int nodes = 0;
};

void PlayUntil(Game& game, const std::function<bool()>& done) {
  for (int steps = 0; !done(); ++steps) {
    if (steps > kMostSteps) throw std::runtime_error("the play is stuck at " + game.Top());
    TakeAStep(game);
    game.TakeEvents();
  }
}

/// Leaves the popup for the home screen, so that both footprints are of the same screen at rest.
Footprint FootprintAtHome(Game& game) {
  game.WaitForButton("BtnPopHome").Tap("BtnPopHome").WaitUntil([&] { return game.IsOpen("PanelHome"); });
  PlayUntil(game, [&] { return game.Wait(3s).Top() == "PanelHome"; });
  game.Wait(1s * kFramesPerUnload / Driver::kFramesPerSecond);
  return {ResidentMegabytes(), Scene::Current().NodeCount()};
}

}  // namespace

void MeasureLongPlay() {
  const Floor floor = Floor::Measure();
  Display display;
  Game game({.guides = true, .size = kScreen});
  int frames = 0;
  double drawing = 0;
  game.Drive().onFrame = [&](Game::Duration) {
    if (++frames % kFramesPerUnload == 0) ResourceLoader::UnloadUnused();
    if (frames % kFramesPerDraw == 0) drawing += MillisecondsOf([&] { display.Draw(); });
  };

  const double start = NowInMilliseconds();
  PlayUntil(game, [&] { return LevelManager::PlayingIndex() == kEarlyLevel && game.CanTap("BtnGamePause"); });
  const Footprint early = FootprintAtHome(game.Tap("BtnGamePause"));
  PlayUntil(game, [&] { return game.IsOpen("PanelPopResult"); });
  const Footprint late = FootprintAtHome(game);
  const double took = (NowInMilliseconds() - start - drawing) / 1000;
  const double played = double(frames) / Driver::kFramesPerSecond;

  AtMost("peak memory over the bare window", PeakMegabytes() - floor.windowMegabytes, 100, "MB",
         fmt::format("{:.0f} MB; bare window {:.0f} MB", PeakMegabytes(), floor.windowMegabytes));
  AtMost("memory growth, level 20 to 200", 100 * (late.megabytes / early.megabytes - 1), 5, "%",
         fmt::format("{:.0f} MB to {:.0f} MB", early.megabytes, late.megabytes));
  AtMost("live nodes after level 200", late.nodes, early.nodes, "", "the target is the count after level 20");
  AtLeast("play through the driver", played / took, 200, "x",
          fmt::format("{:.0f} s of play in {:.1f} s", played, took));
}

}  // namespace kestrine::bench
