/*
 * Runs the app one frame at a time and feeds it input. Step, Tap, Drag and Back all go through
 * Frame, so the game has reacted by the time they return, while SetPaused and Open run no frame of
 * their own. Timed adds up the time spent in game work, and Frame hands the sum to onFrame and
 * starts again from zero.
 */
#include "driver/Driver.h"

#include <cmath>

#include "engine/core/Dispatcher.h"
#include "engine/input/Pointer.h"
#include "engine/sdl/Screenshot.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "platform/native/Browser.h"
#include "services/analytics/AnalyticManager.h"

namespace kestrine {
namespace {

constexpr int kDragFrames = 6;

AppOptions WithSteppedClock(AppOptions options) {
  // A fixed start lets runs that name no time of their own all begin at the same moment.
  if (!options.scene.now) options.scene.now = MakeDate(2026, 3, 2) + std::chrono::hours(10);
  return options;
}

}  // namespace

Driver::Driver(AppOptions options) : app_(WithSteppedClock(std::move(options))) {
  AnalyticManager& analytics = AnalyticManager::Instance();
  // This handler and the next hold the driver's address, so it must not move while they are
  // attached.
  analytics.onEventSent.Add(analytics, [this](std::string_view name, const EventParams& params) {
    events_.push_back({std::string(name), params});
  });
  Browser& browser = Browser::Instance();
  browser.onOpened.Add(browser, [this](const std::string& url) { pages_.push_back(url); });
}

void Driver::Timed(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  // Reached only when the work returns, so work that throws, as in Open, adds nothing.
  spent_ += std::chrono::steady_clock::now() - start;
}

void Driver::Frame() {
  Timed([this] {
    if (!std::exchange(launched_, true)) app_.Launch();
    GetScene().Step(1.0 / kFramesPerSecond);
  });
  // Outside Timed, so that the wait does not count as time the game took.
  Dispatcher::Instance().WaitForPool();
  const auto spent = std::exchange(spent_, {});
  if (onFrame) onFrame(spent);
}

void Driver::Step(double seconds) {
  // 0.1 seconds make 6 frames. 0.001 would round to none and is raised to one, while 0 runs no
  // frame at all.
  const long frames = std::max(std::lround(seconds * kFramesPerSecond), seconds > 0 ? 1L : 0L);
  for (long frame = 0; frame < frames && !QuitRequested(); ++frame) Frame();
}

void Driver::Tap(Vec2 pixel) {
  Timed([pixel] {
    Pointer::Instance().Press(pixel);
    Pointer::Instance().Release(pixel);
  });
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Pointer::Instance().Press(from);
  // The frame comes before the move, so the press gets a frame to itself. From x 0 to 60 the moves
  // go to 10, 20 and so on up to 60, and the last shares its frame with the release.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Frame();
    Pointer::Instance().Move(glm::mix(from, to, float(frame) / kDragFrames));
  }
  Pointer::Instance().Release(to);
  Frame();
}

void Driver::Back() {
  Timed([this] { GetScene().PressBackKey(); });
  Frame();
}

void Driver::SetPaused(bool paused) { GetScene().SetPaused(PauseReason::Background, paused); }

void Driver::Open(std::string_view panel) {
  UIManager* ui = UIManager::Find();
  // The test of launched_ comes first, so ui is not used before the first frame.
  if (!launched_ || ui->GetUI(Routes::PanelPreload)) throw std::invalid_argument("the game is still loading");
  const bool tutorial = panel == Routes::PanelTutorial.name;
  if (tutorial && !ui->GetUI(Routes::PanelHome)) {
    // It needs the board for itself, and the home screen to start the game when it is over.
    ui->CloseAllPanel();
    ui->OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::Home});
  }
  const UILevel level = tutorial || panel.starts_with("PanelPop") ? UILevel::PopUI : UILevel::Common;
  Timed([&] {
    // The name is checked before OpenUIByName is called, so a refused name opens nothing.
    if (!panel.starts_with("Panel") || panel == Routes::PanelPreload.name || !ui->OpenUIByName(panel, level)) {
      throw std::invalid_argument(fmt::format("there is no screen {} to open", panel));
    }
    GetScene().UpdateLayout();
  });
}

void Driver::Quit() { GetScene().Quit(); }

int Driver::Shot(const std::filesystem::path& file) { return SaveScreenshot(file); }

}  // namespace kestrine
