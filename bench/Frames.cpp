/*
 * Times the frames of a game on a board of 96 cards, and the processor use of a window that has
 * lost its focus. The first two measurements share PlayTheLargestBoard, which reports each frame's
 * update time to a callback; the callback then paints or draws and adds that time itself.
 * MeasureFrameWork only builds the draw list, while MeasureDrawnFrame goes through a real renderer
 * and compares with the bare SDL loop. MeasurePause instead runs the window's own loop and steers
 * it from a second thread with SDL events.
 */
#include <ctime>
#include <thread>

#include "Display.h"
#include "Measurements.h"
#include "Table.h"
#include "engine/draw/Painter.h"
#include "engine/sdl/Window.h"

namespace kestrine::bench {
namespace {

const GameSetup kLargestBoard{.level = 200, .size = kScreen};
constexpr size_t kMostCards = 96;
/// Few enough that the board stays nearly full, at the pace of a quick player.
constexpr int kPairs = 8;
constexpr PlayStyle kPace{.perPair = 1s};

/// Calls `afterFrame` with the milliseconds of each frame's input, update and layout, once `warmUp` has seen the board.
void PlayTheLargestBoard(const std::function<void()>& warmUp, const std::function<void(double)>& afterFrame) {
  Game game(kLargestBoard);
  Player player = game.Play(kPace);
  if (player.Settle().Board().Cards().size() != kMostCards) throw std::runtime_error("the board is not the largest");
  warmUp();
  // Hooked up only after the warm-up, so the frames that settle the board and the costly first
  // paint stay out of the samples.
  game.Drive().onFrame = [&](Game::Duration spent) { afterFrame(Milliseconds(spent)); };
  player.Match(kPairs);
}

// Lets the atlas work without a renderer: the pixels are dropped, so no upload is part of the
// paint time.
struct NoTexture : Texture {
  void Write(glm::ivec2, const Bitmap&) override {}
};

void PushFocusLost() {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  // SDL copies the event into its queue, so a local variable will do, and the call may come from
  // another thread.
  SDL_PushEvent(&event);
}

void PushQuit() {
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
}

/// Of one core, by all threads of the process.
double ProcessorPercentOver(Game::Duration span) {
  const std::clock_t start = std::clock();
  std::this_thread::sleep_for(span);
  // A percentage only while Game::Duration counts in seconds: 0.03 s of processor time over 3 s
  // gives 1.
  return 100.0 * double(std::clock() - start) / CLOCKS_PER_SEC / span.count();
}

}  // namespace

void MeasureFrameWork() {
  constexpr glm::ivec2 kPage{2048, 2048};
  Atlas atlas([](glm::ivec2) { return std::make_unique<NoTexture>(); }, kPage);
  DrawList list;
  const auto paint = [&] { Painter::Paint(Scene::Current(), atlas, list); };
  std::vector<double> frames;
  std::vector<double> paints;
  PlayTheLargestBoard(paint, [&](double update) {
    paints.push_back(MillisecondsOf(paint));
    // Reuses the paint just timed, so that a frame's total and its paint share come from the same
    // call.
    frames.push_back(update + paints.back());
  });
  AtMost("update, layout, draw list: median", Median(frames), 0.25, "ms",
         fmt::format("{} frames; draw list alone {:.2f} ms", frames.size(), Median(paints)));
  AtMost("update, layout, draw list: 99th", Percentile(frames, 99), 1, "ms",
         fmt::format("draw list alone {:.2f} ms", Percentile(paints, 99)));
}

void MeasureDrawnFrame() {
  // The bare program runs and exits before the display opens, so the two do not compete.
  const Floor floor = Floor::Measure();
  Display display;
  int drawCalls = 0;
  // Keeps the highest count of all frames, the warm-up's included.
  const auto draw = [&] { drawCalls = std::max(drawCalls, display.Draw()); };
  std::vector<double> frames;
  PlayTheLargestBoard(draw, [&](double update) { frames.push_back(update + MillisecondsOf(draw)); });
  AtMost("that frame drawn at 540x960", Median(frames) / floor.frameMilliseconds, 3, "x",
         fmt::format("{:.2f} ms; bare loop {:.2f} ms", Median(frames), floor.frameMilliseconds));
  AtMost("its draw calls, at most", drawCalls, 20, "");
}

void MeasurePause() {
  Window window({.size = kScreen});
  Game game(kLargestBoard);
  game.Play().Match();
  double percent = 0;
  std::thread player([&percent] {
    std::this_thread::sleep_for(1s);
    PushFocusLost();
    // Gives the loop time to take in the lost focus before the sampling starts.
    std::this_thread::sleep_for(1s);
    percent = ProcessorPercentOver(3s);
    PushQuit();
  });
  window.Run(Scene::Current());
  // The thread writes percent, so it may be read only after the join.
  player.join();
  AtMost("processor use while paused", percent, 1, "%", "window out of focus, in a level");
}

}  // namespace kestrine::bench
