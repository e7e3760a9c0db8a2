#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "driver/BoardReport.h"
#include "driver/ScreenReport.h"
#include "framework/core/EventParams.h"

namespace kestrine {

struct SentEvent {
  std::string name;
  EventParams params;

  bool operator==(const SentEvent&) const = default;
};

/// Runs the real `App` with no display and a clock that moves only when told to, and plays it through the real
/// pointer path. Points are screen pixels from the top left.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Nothing of the game runs before the first frame.
  explicit Driver(AppOptions options);

  /// Stops early when the game asks to quit.
  void Step(double seconds);
  void Frame();
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  void SetPaused(bool paused);
  void Open(std::string_view panel);

  /// An orderly quit. A driver that goes without one is a game that was killed between two frames.
  void Quit();
  bool QuitRequested() { return GetScene().QuitRequested(); }

  ScreenReport Screen() { return ReportScreen(GetScene()); }
  std::optional<BoardReport> Board() { return ReportBoard(GetScene()); }
  /// Answers the number of draw calls.
  int Shot(const std::filesystem::path& file);

  /// The analytics events that went out, and the web pages that would have been opened, since the last such call.
  std::vector<SentEvent> TakeEvents() { return std::exchange(events_, {}); }
  std::vector<std::string> TakePages() { return std::exchange(pages_, {}); }

  Scene& GetScene() { return app_.GetScene(); }

  /// Hears after each frame how long the game really took over it and over the input that came before it.
  std::function<void(std::chrono::duration<double>)> onFrame;

 private:
  void Timed(const std::function<void()>& work);

  std::vector<SentEvent> events_;
  std::vector<std::string> pages_;
  App app_;
  bool launched_ = false;
  std::chrono::duration<double> spent_{0};
};

}  // namespace kestrine
