/*
 * Plays a whole game for a test: it prepares the player, finds buttons and texts by name, waits,
 * and stops and restarts the app. The setup, data folder and resources outlive a restart, while
 * the driver lasts from Start to Kill, and Drive throws when there is none. Waits run frames and
 * so measure game time, not real time. Whatever cannot be done ends in Fail, which throws with a
 * picture of the screen.
 */
#include "driver/Game.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/scene/DrawOrder.h"
#include "framework/config/GameConfig.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

constexpr int kLevelsPerSection = 20;
/// How often a wait looks at the whole screen, which costs many frames' work.
constexpr auto kGlance = 0.1s;
constexpr auto kPatience = 15s;

// Flags that say a guide was seen are set to true, and those that say one is due to false.
void SkipGuides() {
  for (const auto* seen :
       {&StatusManager::GuideShow, &StatusManager::PopRateShow, &StatusManager::PopFBLoginShow,
        &StatusManager::TimeGuide, &StatusManager::DailyFAQShow, &StatusManager::DailyThemeUnlockShow,
        &StatusManager::DailyChallengeGameplayUnlock, &StatusManager::DailyChallengeLoginOpened}) {
    seen->Set(true);
  }
  StatusManager::GDPRShowEnable.Set(false);  // with it, the whole launch queue
  for (const std::string_view due : {GameConfig::Guide_Hint_Key, GameConfig::Guide_Shuffle_Key,
                                     GameConfig::Guide_Clear_Key, GameConfig::Guide_Boom_Key}) {
    StatusManager::SetBool(due, false);
  }
}

}  // namespace

// The order matters: resources are written before Start passes their folder on, and the player is
// prepared before the first frame launches the app. Later starts skip PreparePlayer, so a restart
// keeps the player's progress.
Game::Game(GameSetup setup) : setup_(std::move(setup)) {
  for (const auto& [path, text] : setup_.resources) resources_.Write(path, text);
  Start();
  PreparePlayer();
  if (setup_.launch) WaitUntil([this] { return IsOpen(Routes::PanelHome); });
}

void Game::Start() {
  SettingsFile settings;
  if (!setup_.ads) settings.OverlayText(R"({"ads": {"fill": false}})", "the test's setup");
  settings.OverlayText(setup_.config, "the test's config");
  // Lines are added and copied under one lock. Start does not empty the log, so after a restart it
  // holds the lines of the earlier run too.
  const auto keepLine = [this](std::string_view line) {
    const std::lock_guard lock(logMutex_);
    log_.emplace_back(line);
  };
  // Each start takes the next seed: with 7 in the setup the first run gets 7 and the run after a
  // restart 8.
  driver_ = std::make_unique<Driver>(AppOptions{.scene = {.dataFolder = data_.Path(),
                                                          .screenSize = setup_.size,
                                                          .seed = setup_.seed++,
                                                          .now = setup_.now,
                                                          .locale = setup_.locale,
                                                          .appVersion = GameVersion(),
                                                          .logSink = keepLine},
                                                .settings = settings.Values(),
                                                .resourceOverrides = resources_.Path()});
}

void Game::PreparePlayer() {
  // Levels count from 1 in the setup and from 0 in the store. Level 45 has index 44, which is
  // section 2, level 4 and total 44. Level 1 writes nothing.
  if (const int index = setup_.level - 1; index > 0) {
    StatusManager::PlayingSection.Set(index / kLevelsPerSection);
    StatusManager::HighestSection.Set(index / kLevelsPerSection);
    StatusManager::PlayingLevel.Set(index % kLevelsPerSection);
    StatusManager::HighestLevel.Set(index % kLevelsPerSection);
    StatusManager::PlayingTotalLevel.Set(index);
  }
  if (setup_.gems) StatusManager::Coin.Set(*setup_.gems);
  if (!setup_.guides) SkipGuides();
  if (setup_.prepare) setup_.prepare();
}

Driver& Game::Drive() {
  if (!driver_) throw std::logic_error("the game is not running");
  return *driver_;
}

Game& Game::Wait(Duration span) {
  Drive().Step(span.count());
  return *this;
}

Game& Game::WaitUntil(const std::function<bool()>& condition, Duration patience) {
  // The condition is tested before each frame, so one that already holds costs none. With a
  // patience of 1 second the wait fails after 61 frames.
  for (int frame = 0; !condition(); ++frame) {
    if (frame > patience.count() * Driver::kFramesPerSecond) Fail("waited in vain");
    Drive().Frame();
  }
  return *this;
}

Game& Game::WaitForPanel(std::string_view panel) {
  for (Duration waited = 0s; Top() != panel; waited += 1.0s / Driver::kFramesPerSecond) {
    if (waited > kPatience) Fail(fmt::format("{} did not come to the top", panel));
    Drive().Frame();
  }
  return *this;
}

Game& Game::WaitForButton(std::string_view button) {
  // Looks once in 0.1 seconds, which is 6 frames, so a button that can be tapped for less time
  // than that may be passed over.
  for (Duration waited = 0s; !CanTap(button); waited += kGlance) {
    if (waited > kPatience) Fail(fmt::format("{} never became tappable", button));
    Wait(kGlance);
  }
  return *this;
}

std::optional<Vec2> Game::Locate(std::string_view button) {
  const ScreenReport screen = Screen();
  // Searched from the end, so of several matches the last in the report is taken.
  for (const auto& [path, pixel] : std::views::reverse(screen.buttons)) {
    if (PathMatches(path, button)) return pixel;
  }
  return std::nullopt;
}

// A button that can no longer be tapped may still be hit again where it last was, provided it was
// the last one tapped by name. That allows a second tap on a button that the first one blocked or
// removed. Any other name fails.
Game& Game::Tap(std::string_view button) {
  if (const auto pixel = Locate(button)) {
    lastTap_ = {std::string(button), *pixel};
  } else if (lastTap_.path != button) {
    Fail(fmt::format("{} cannot be tapped", button));
  }
  Drive().Tap(lastTap_.pixel);
  return *this;
}

Game& Game::TapOver(std::string_view node) {
  const Node* found = Showing(node);
  if (!found) Fail(fmt::format("{} is not showing", node));
  // Goes to the middle of the node whether or not it is a button, and whatever lies there receives
  // the tap.
  Drive().Tap(Drive().GetScene().CanvasToScreen(found->CanvasBounds().Center()));
  return *this;
}

Game& Game::Back() {
  Drive().Back();
  return *this;
}

Game& Game::Open(std::string_view panel) {
  Drive().Open(panel);
  return *this;
}

Game& Game::WatchVideo() {
  // The video gets 1 second to appear and the default patience to end, then a short wait lets the
  // game take up the result.
  WaitUntil([this] { return Overlay() == "rewarded"; }, 1s);
  return WaitUntil([this] { return Overlay() != "rewarded"; }).Wait(kGlance);
}

Game& Game::DismissAd() {
  // An ad may need a moment to appear, so the overlay is read after a wait. With no ad the call
  // costs only that wait.
  if (Wait(kGlance).Overlay() == "interstitial") Tap("Close").Wait(kGlance);
  return *this;
}

Game& Game::Quit() {
  Drive().Quit();
  return Kill();
}

Game& Game::Kill() {
  // Read before the driver goes, so that the next Boot counts on from the moment the game stopped.
  setup_.now = Clock::Now();
  driver_.reset();
  return *this;
}

Game& Game::Launch(Duration later) {
  return Boot(later).WaitUntil([this] { return IsOpen(Routes::PanelHome); });
}

// Killed at 10:00 and booted an hour later, the game starts at 11:00. It needs a time in the
// setup, which Kill leaves there, and value() throws without one. Unlike Launch it does not wait
// for the home screen.
Game& Game::Boot(Duration later) {
  return BootAt(setup_.now.value() + std::chrono::duration_cast<std::chrono::microseconds>(later));
}

// The new driver is built before the assignment releases an old one, so Quit or Kill has to come
// first.
Game& Game::BootAt(DateTime now) {
  setup_.now = now;
  Start();
  return *this;
}

std::string Game::Top() {
  const auto panels = Panels();
  return panels.empty() ? "" : panels.back();
}

bool Game::IsOpen(std::string_view panel) { return std::ranges::count(Panels(), panel) > 0; }

std::optional<std::string> Game::TextOf(std::string_view name) {
  const ScreenReport screen = Screen();
  for (const auto& lettering : std::views::reverse(screen.texts)) {
    if (PathMatches(lettering.path, name)) return lettering.text;
  }
  return std::nullopt;
}

Node* Game::Showing(std::string_view name) {
  const std::vector<PlacedNode> all = DrawOrder(Drive().GetScene().Canvas());
  // From the front of the drawing to the back, so the node drawn last wins.
  for (const PlacedNode& placed : std::views::reverse(all)) {
    // Comparing the node's own name first spares building a path for most nodes. An empty name
    // would pass ends_with, hence the test for it.
    const std::string& own = placed.node->Name();
    if (!own.empty() && name.ends_with(own) && PathMatches(PathOf(*placed.node), name)) return placed.node;
  }
  return nullptr;
}

std::vector<std::string> Game::Flaws() {
  const ScreenReport screen = Screen();
  // One list holds both the resources that were not found and the texts that do not fit, so an
  // empty one means neither occurred.
  std::vector<std::string> flaws(ResourceLoader::Missing().begin(), ResourceLoader::Missing().end());
  for (const auto& [path, text, fits] : screen.texts) {
    if (!fits) flaws.push_back(fmt::format("\"{}\" does not fit {}", text, path));
  }
  return flaws;
}

int Game::Gems() { return StatusManager::Coin(); }

std::vector<std::string> Game::TakeEventNames() {
  std::vector<std::string> names;
  // Taking the events empties the driver's list, so their parameters are gone after this call.
  for (SentEvent& event : TakeEvents()) names.push_back(std::move(event.name));
  return names;
}

std::vector<std::string> Game::LogLines() {
  const std::lock_guard lock(logMutex_);
  // The copy is made while the lock is still held.
  return log_;
}

Game& Game::Shot(std::string_view name) {
  // Without the variable no picture is taken, so a test can keep its calls in ordinary runs.
  if (const char* folder = std::getenv("KESTRINE_SHOTS")) {
    std::filesystem::create_directories(folder);
    Drive().Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
  }
  return *this;
}

// Never returns. Callers such as TapOver rely on that and use their pointer right after the check.
void Game::Fail(std::string_view what) {
  const ScreenReport screen = Screen();
  std::vector<std::string> buttons;
  for (const auto& button : screen.buttons) buttons.push_back(button.path);
  throw std::runtime_error(fmt::format("{}\n  panels: {}\n  overlay: {}, blocked: {}\n  buttons: {}", what,
                                       fmt::join(screen.panels, ", "), screen.overlay.value_or("none"), screen.blocked,
                                       fmt::join(buttons, ", ")));
}

}  // namespace kestrine
