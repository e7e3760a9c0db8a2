/*
 * Checks the running game at the end of frames and throws `Broken` when a rule fails. `OnFrame`
 * counts blocked input each frame, and looks less often at progress, open panels and the board.
 * Blocked input and a board without a move may be passing states, so they are counted in frames
 * and fail only past `kPatienceFrames`; a lost win or a stray panel fails at once.
 */
#include "shake/Watchdog.h"

#include "engine/resources/ResourceLoader.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

constexpr int kFramesPerLook = Driver::kFramesPerSecond / 10;
/// The search for a move costs many frames' work.
constexpr int kFramesPerBoardLook = Driver::kFramesPerSecond;
constexpr int kPatienceFrames = 5 * Driver::kFramesPerSecond;

constexpr std::string_view kWholeScreens[] = {"PanelPreload", "PanelHome", "PanelGame", "PanelEndlessGame",
                                              "PanelDailyChallenge"};
constexpr std::string_view kPopupsOfABoard[] = {"PanelPopPause",      "PanelPopRevive", "PanelLevelFail",
                                                "PanelPopFreeItem",   "PanelPopTheme",  "PanelFunGuide",
                                                "PanelLevelComplete", "PanelPopResult"};

bool Blocked() { return !UIManager::Instance().GetPointEnable(); }

}  // namespace

bool TakesTaps(const BoardReport& board) {
  return !Scene::Current().Paused() && !Blocked() && OpenPanels().back() == board.panel;
}

void Watchdog::OnFrame(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  framesBlocked_ = Blocked() ? framesBlocked_ + 1 : 0;
  Require(framesBlocked_ <= kPatienceFrames, "input has been blocked for more than 5 s");
  // Until a first progress has been read, every frame gets a look and `frame_` stands still, so
  // the comparison with the run before comes as soon as the data is there.
  if (!last_ || ++frame_ % kFramesPerLook == 0) {
    CheckProgress();
    CheckScreens();
  }
  if (frame_ % kFramesPerBoardLook == 0) CheckBoard();
}

void Watchdog::CheckProgress() {
  const std::optional<Progress> now = Progress::Read();
  if (!now) return;
  for (const auto* stock : {&StatusManager::Coin, &StatusManager::Hint, &StatusManager::Shuffle,
                            &StatusManager::Cleaner, &StatusManager::Star}) {
    if ((*stock)() < 0) throw Broken(fmt::format("{} is {}", stock->Key(), (*stock)()));
  }
  // The first reading must match or exceed the whole of the previous run's; later ones compare
  // wins only, as gems and boosters may be spent during play.
  if (last_) {
    now->RequireTheWinsOf(*last_);
  } else if (inherited_) {
    now->RequireAllOf(*inherited_);
  }
  last_ = now;
}

void Watchdog::CheckScreens() {
  const std::vector<std::string> panels = OpenPanels();
  const auto open = [&](std::string_view name) { return std::ranges::count(panels, name) > 0; };
  Require(std::ranges::any_of(kWholeScreens, open), "no screen is open");
  Require(!open("PanelGame") || !open("PanelEndlessGame"), "two boards are open");
  for (const UIPanel* panel : UIManager::Instance().Panels()) {
    // A closing popup may outlast its board, so only those that stay are held to it.
    if (panel->IsClosing() || std::ranges::count(kPopupsOfABoard, panel->Name()) == 0) continue;
    Require(open("PanelGame") || open("PanelEndlessGame"), panel->Name() + " has outlived its board");
  }
}

void Watchdog::CheckBoard() {
  const std::optional<BoardReport> board = ReportBoard(Scene::Current());
  // A rising board gets its next move with its next row, or else is lost.
  const bool stuck = board && !board->targets && TakesTaps(*board) && Player::FindPairs(*board, 1).empty();
  // Each look stands for `kFramesPerBoardLook` frames: five stuck looks in a row come to exactly 5
  // s and pass, the sixth throws. One look that finds a move, or another panel on top, starts over
  // from 0.
  framesWithoutMove_ = stuck ? framesWithoutMove_ + kFramesPerBoardLook : 0;
  Require(framesWithoutMove_ <= kPatienceFrames, "the board has had no move for 5 s, and nothing has followed it");
}

void Watchdog::RequireNoComplaints(Game& game) {
  for (const std::string& line : game.LogLines()) Require(!line.starts_with("Error"), line);
  for (const std::string& name : ResourceLoader::Missing()) throw Broken(name + " is missing");
  for (const auto& file : std::filesystem::recursive_directory_iterator(game.DataFolder().Path())) {
    Require(file.path().extension() != ".bad", file.path().string() + " was set aside");
  }
}

}  // namespace kestrine
