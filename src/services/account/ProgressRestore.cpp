/*
 * Applies server copies to the local progress, but only while no level is being played. Copies
 * wait in `waiting_` and are tried on arrival and again at each panel update. For each one the
 * albums are unlocked first, whatever its level; then the level may move forward and the action
 * runs.
 */
#include "services/account/ProgressRestore.h"

#include <charconv>

#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

bool IsOpen(std::string_view panel) { return UIManager::Instance().GetUI(panel) != nullptr; }

// A board's screen stays open beneath the one that celebrates its win.
bool LevelInPlay() {
  const bool won =
      IsOpen(Routes::PanelLevelComplete) || IsOpen(Routes::PanelPopResult) || IsOpen(Routes::PanelEndlessComplete);
  return (IsOpen(Routes::PanelGame) || IsOpen(Routes::PanelEndlessGame)) && !won;
}

void UnlockListed(const std::vector<std::string>& entries) {
  std::set<int> listed;
  for (const std::string& entry : entries) {
    int id = 0;
    const char* const end = entry.data() + entry.size();
    const auto [stop, error] = std::from_chars(entry.data(), end, id);
    // Only whole numbers count: "12" is taken, "12a" and an empty text are skipped. The set
    // absorbs duplicates.
    if (error == std::errc() && stop == end) listed.insert(id);
  }
  ThemeManager& themes = ThemeManager::Instance();
  for (ThemeData* theme : themes.ThemeDataList()) {
    if (!theme->unlock && listed.contains(theme->id)) themes.UnlockTheme(*theme);
  }
}

void MoveForwardTo(int index) {
  LevelManager& levels = LevelManager::Instance();
  // With 100 levels, index 149 becomes 99. The comparison comes after this, as the limited index
  // may no longer be ahead.
  index = std::min(index, levels.TotalLevelCount() - 1);
  if (index <= LevelManager::PlayingIndex()) return;

  // Read before `SetTotalLevel`, so that a highest position beyond the new index can be put back
  // if the call lowers it.
  const int highest = LevelManager::HighestIndex();
  const int highestSection = StatusManager::HighestSection();
  const int highestLevel = StatusManager::HighestLevel();
  levels.SetTotalLevel(index);
  if (LevelManager::HighestIndex() < highest) {
    StatusManager::HighestSection.Set(highestSection);
    StatusManager::HighestLevel.Set(highestLevel);
  }
}

}  // namespace

ProgressRestore::ProgressRestore() {
  UIManager::Instance().onPanelUpdate.Add(this, [this] { RestoreUnlessPlaying(); });
}

void ProgressRestore::Receive(SyncDataResponse::Data copy, Callback<> action) {
  waiting_.push_back({std::move(copy), std::move(action)});
  RestoreUnlessPlaying();
}

void ProgressRestore::RestoreUnlessPlaying() {
  if (waiting_.empty() || LevelInPlay()) return;
  // The list is emptied before the loop, so an action that leads back here finds no copy to handle
  // twice.
  for (const auto& [copy, action] : std::exchange(waiting_, {})) {
    UnlockListed(copy.theme);
    // With running index 4, level 4 is skipped. Level 5 is the same level: `MoveForwardTo(4)`
    // changes nothing, yet the action runs.
    if (copy.level <= LevelManager::PlayingIndex()) continue;
    MoveForwardTo(copy.level - 1);
    action();
  }
}

}  // namespace kestrine
