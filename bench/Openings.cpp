/*
 * Walks through the registered exhibits and finds which screen or level has the costliest frame
 * while it opens. Gallery objects add their exhibits to one shared list, and MeasureOpenings
 * visits them with a single Openings object, so a screen seen in several exhibits is measured
 * once. During a visit the driver calls AfterFrame, which notices new panels, lets Begin decide
 * what to watch, and draws and records the frames that follow. The results are then sorted by cost
 * and the worst becomes the row.
 */
#include <map>

#include "Display.h"
#include "Measurements.h"
#include "Table.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

// Created on first use, so that a Gallery built during static initialisation finds the list ready,
// whichever file comes first.
std::vector<Exhibit>& Exhibits() {
  static std::vector<Exhibit> exhibits;
  return exhibits;
}

}  // namespace

Gallery::Gallery(std::initializer_list<Exhibit> exhibits) { Exhibits().insert(Exhibits().end(), exhibits); }

namespace bench {
namespace {

constexpr double kLongestFrame = 33;
constexpr int kFramesOfAnOpening = 20;

struct FrameCost {
  double Total() const { return update + drawing; }

  double update = 0;
  double drawing = 0;
};

/// Finds the longest frame in the first opening of each screen, and of each exhibit's level. Drawing every frame would
/// take minutes, so apart from those only the openings' first frames are drawn, for their pictures to be at hand.
class Openings {
 public:
  void Visit(const Exhibit& exhibit) {
    GameSetup setup = exhibit.setup;
    setup.size = kScreen;
    // Launching is held back so that the hook below sees the frames from the start. An exhibit
    // that asked for a launch gets it afterwards, by waiting for the home screen.
    setup.launch = false;
    Game game(setup);
    level_ = setup.level;
    open_.clear();
    game.Drive().onFrame = [this](Game::Duration spent) { AfterFrame(Milliseconds(spent)); };
    if (exhibit.setup.launch) game.WaitUntil([&] { return game.IsOpen("PanelHome"); });
    exhibit.reach(game);
    while (framesLeft_ > 0 && game.Drive().onFrame) game.Drive().Frame();
    // The loop above also ends when the hook is gone, and frames left over must not count towards
    // the next exhibit.
    framesLeft_ = 0;
    display_.Forget();
  }

  const std::map<std::string, FrameCost>& Longest() const { return longest_; }

 private:
  void AfterFrame(double update) {
    // Swaps in the current panels and keeps the previous ones; a panel in the new list alone has
    // just opened. One that closes and returns counts as opened again.
    const std::vector<std::string> before = std::exchange(open_, OpenPanels());
    for (const std::string& panel : open_) {
      if (std::ranges::count(before, panel) == 0) Begin(panel);
    }
    if (framesLeft_ == 0) return;
    --framesLeft_;
    // The frame that opened the panel is already the first of the 20, as Begin has run by now.
    const FrameCost frame{update, MillisecondsOf([this] { display_.Draw(); })};
    if (watched_ && frame.Total() > watched_->Total()) *watched_ = frame;
  }

  void Begin(const std::string& panel) {
    const auto [entry, isNew] = longest_.try_emplace(panel == "PanelGame" ? fmt::format("level {}", level_) : panel);
    // A panel seen before does not cut short a watch in progress. Otherwise it gets one drawn
    // frame that is not recorded.
    if (!isNew && framesLeft_ > 0) return;
    // The pointer outlives later insertions, as a std::map does not move its entries. A new panel
    // takes over the watch, and the earlier one keeps the longest frame it had so far.
    watched_ = isNew ? &entry->second : nullptr;
    framesLeft_ = isNew ? kFramesOfAnOpening : 1;
  }

  Display display_;
  std::map<std::string, FrameCost> longest_;
  std::vector<std::string> open_;
  FrameCost* watched_ = nullptr;
  int framesLeft_ = 0;
  int level_ = 0;
};

}  // namespace

void MeasureOpenings() {
  Openings openings;
  for (const Exhibit& exhibit : Exhibits()) openings.Visit(exhibit);

  std::vector<std::pair<std::string, FrameCost>> screens(openings.Longest().begin(), openings.Longest().end());
  // The loading screen's opening is the launch, which has its own row.
  std::erase_if(screens, [](const auto& screen) { return screen.first == "PanelPreload"; });
  const auto cost = [](const auto& screen) { return screen.second.Total(); };
  std::ranges::sort(screens, std::greater(), cost);
  const auto over = std::ranges::count_if(
      screens, [](double total) { return total > kLongestFrame; }, cost);
  // Throws if no screen was recorded, so an empty gallery fails the measurement.
  const auto& [name, frame] = screens.at(0);
  AtMost("longest frame in opening a screen", frame.Total(), kLongestFrame, "ms",
         fmt::format("{}, {:.0f} ms of it drawing; {} of {} screens and levels over, median {:.0f} ms", name,
                     frame.drawing, over, screens.size(), cost(screens[screens.size() / 2])));
}

}  // namespace bench
}  // namespace kestrine
