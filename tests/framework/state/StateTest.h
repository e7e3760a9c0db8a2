#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "support/TempFolder.h"

namespace kestrine {

using namespace std::chrono_literals;

// The save files, below the data folder
inline constexpr auto kGameFile = "Kestrine/Data/Save/SaveGame.json";
inline constexpr auto kAlbumFile = "Kestrine/Data/Theme/SaveAlbum.json";
inline constexpr auto kBgFile = "Kestrine/Data/Bg/SaveBg.json";
inline constexpr auto kEventFile = "Kestrine/Data/Event/SaveEvent.json";
inline constexpr auto kInfoFile = "Kestrine/Data/Info/SaveInfo.json";

/// The cells of a level as if it were in play, with every card showing `picture`.
CellGrid<SavedCell> BoardOf(const LevelData& level, int picture);

/// The player's state with no screens and no services: launched, ended and launched again on one data folder.
class StateTest : public testing::Test {
 protected:
  /// Ends the run under way, if any, and starts the managers `later` after it.
  void Launch(std::chrono::microseconds later = {});
  void End();
  void Wait(std::chrono::duration<double> span);

  /// Replaces a shipped table with these rows, from the next launch on.
  void UseTable(std::string_view name, const std::vector<std::string>& rows);
  /// Empty when there is no such file.
  std::string Read(const std::string& file) const;
  int TimesLogged(std::string_view words);

  static LevelManager& Levels() { return LevelManager::Instance(); }
  static ThemeManager& Themes() { return ThemeManager::Instance(); }

  TempFolder data;
  TempFolder resources;
  DateTime now = MakeDate(2026, 3, 2) + 10h;
  std::string locale = "en_US";
  std::string config = "{}";
  std::string remoteLevels = "None";
  /// The analytics events and the reminders, over all launches.
  std::vector<std::string> sent;

 private:
  std::mutex logMutex_;
  std::vector<std::string> log_;
  std::optional<Scene> scene_;
};

}  // namespace kestrine
