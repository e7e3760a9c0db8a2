#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "driver/Driver.h"
#include "driver/Player.h"
#include "support/TempFolder.h"

namespace kestrine {

using namespace std::chrono_literals;

/// The player and the device that a test starts with.
struct GameSetup {
  /// The level to play next, from 1.
  int level = 1;
  std::optional<int> gems;
  /// False makes every ad request fail.
  bool ads = true;
  /// False is a player who has seen every guide and one-time popup; true is a fresh install.
  bool guides = false;
  std::string locale = "en_US";
  glm::ivec2 size{1080, 1920};
  std::uint64_t seed = 1;
  std::optional<DateTime> now;
  /// JSON laid over the shipped settings.
  std::string config = "{}";
  /// Files, by their path below the resources, that replace the shipped ones.
  std::map<std::string, std::string> resources;
  /// Runs before the first launch, when preferences can already be written.
  std::function<void()> prepare;
  /// False leaves the game before its first frame instead of on the home screen.
  bool launch = true;
};

/// The game in a test: launched in a data folder of its own, and played by the names of its buttons. Whatever cannot
/// be done throws, with a description of the screen. A name may be a path, such as "PanelPopPause/BtnPopClose".
class Game {
 public:
  using Duration = std::chrono::duration<double>;

  explicit Game(GameSetup setup = {});

  Game& Wait(Duration span);
  Game& WaitUntil(const std::function<bool()>& condition, Duration patience = 15s);
  /// Waits until that panel is on top.
  Game& WaitForPanel(std::string_view panel);
  /// Waits until that button can be tapped.
  Game& WaitForButton(std::string_view button);

  /// Taps the topmost button of that name. A second tap on the button tapped last goes to the same place, whether or
  /// not it still reacts.
  Game& Tap(std::string_view button);
  /// Taps the middle of a node that shows, whatever lies over it.
  Game& TapOver(std::string_view node);
  Game& Back();
  Game& Open(std::string_view panel);
  /// Lets the rewarded video that is playing run to its end.
  Game& WatchVideo();
  /// Closes the interstitial, if one is showing.
  Game& DismissAd();

  /// Starts the level if the game is at home, and waits until the cards have flown in.
  Player Play(PlayStyle style = {}) { return Player(*this, style); }

  /// An orderly quit, or the process dying between two frames.
  Game& Quit();
  Game& Kill();
  /// Starts again on the same data folder, `later` after the last run ended, and waits for the home screen.
  Game& Launch(Duration later = 1min);
  /// The same, but leaves the game before its first frame.
  Game& Boot(Duration later = 1min);
  Game& BootAt(DateTime now);
  Game& Relaunch(Duration later = 1min) { return Quit().Launch(later); }

  ScreenReport Screen() { return Drive().Screen(); }
  std::vector<std::string> Panels() { return OpenPanels(); }
  std::string Top();
  bool IsOpen(std::string_view panel);
  std::optional<std::string> Overlay() { return OpenOverlay(Drive().GetScene()); }
  bool CanTap(std::string_view button) { return Locate(button).has_value(); }
  /// The topmost visible text of that name, if there is one.
  std::optional<std::string> TextOf(std::string_view name);
  /// The topmost active node of that name, or null.
  Node* Showing(std::string_view name);
  /// The texts that do not fit, and every asset, text key or glyph that was not found.
  std::vector<std::string> Flaws();
  int Gems();
  /// The analytics events sent since the last call of either, whole or by name.
  std::vector<SentEvent> TakeEvents() { return Drive().TakeEvents(); }
  std::vector<std::string> TakeEventNames();
  /// The web pages asked for since the last call; none is really opened.
  std::vector<std::string> TakePages() { return Drive().TakePages(); }
  /// The lines logged so far, over all launches.
  std::vector<std::string> LogLines();

  /// Writes NAME.png to the folder that KESTRINE_SHOTS names; without that variable it does nothing.
  Game& Shot(std::string_view name);

  Driver& Drive();
  const TempFolder& DataFolder() const { return data_; }

 private:
  void Start();
  void PreparePlayer();
  std::optional<Vec2> Locate(std::string_view button);
  [[noreturn]] void Fail(std::string_view what);

  GameSetup setup_;
  TempFolder data_;
  TempFolder resources_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
  ScreenReport::Tappable lastTap_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace kestrine
