/*
 * Saves the level in play as ordinary level text, with the live board written over its cell
 * strings, and reads it back through `LoadLevelFile`. What is written must therefore pass the
 * checks of `BuildGrids`. A failed save is logged and the game goes on.
 */
#include <algorithm>
#include <cerrno>

#include "framework/config/GameConfig.h"
#include "framework/core/OstraLog.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelText.h"
#include "framework/state/SaveFile.h"

namespace kestrine {
namespace {

std::filesystem::path SavedGameFile() { return GameConfig::Path_Save_Data() / GameConfig::Path_Save_File; }

// Each row is measured, because the text must hold exactly `row` * `column` cells to be read back.
bool Fits(const LevelData& level, const CellGrid<SavedCell>& board) {
  return std::ssize(board) == level.row &&
         std::ranges::all_of(board, [&](const auto& row) { return std::ssize(row) == level.column; });
}

// The fields are joined by "-", so none may be negative.
std::string CellString(const SavedCell& cell) {
  std::string text =
      fmt::format("{}-{}-{}-{}", int(cell.cardBg), int(cell.card), int(cell.prop), std::max(cell.imgId, 0));
  // A bomb with picture 12 and 35 seconds left gives "1-1-1-12-35". Other cards get four fields,
  // and the missing countdown reads back as `kNoCountdown`.
  if (cell.prop == GEnum_Prop::Bomb && cell.countdown >= 0) text += fmt::format("-{}", cell.countdown);
  return text;
}

std::string SavedGameText(LevelData level, int second, const CellGrid<SavedCell>& board) {
  level.countdownSecond = second;
  // The old strings may describe the board before the empty ring was added, while `row`, `column`
  // and `board` include it, so they are replaced as a whole.
  level.matrixList.clear();
  for (const auto& row : board) std::ranges::transform(row, std::back_inserter(level.matrixList), CellString);
  return LevelText(level);
}

bool IsDiskFull(std::error_code error) { return error.value() == ENOSPC || error.value() == EDQUOT; }

}  // namespace

void LevelManager::Save(const LevelData& levelData, int second, const CellGrid<SavedCell>& board) const {
  if (!Fits(levelData, board)) {
    OstraLog::Log(this, "Save", "GameManager里和PanelGame里不匹配，不存储");
    return;
  }
  OstraLog::Log(this, "Save", "进入保存流程");
  const std::string text = SavedGameText(levelData, second, board);

  std::error_code error = files::Replace(SavedGameFile(), text);
  if (error) OstraLog::Log(this, "保存调试", "发生错误{0}", error.message());
  // On a full disk or an exhausted quota the old save is given up to make room, and the write is
  // tried once more. If that fails too, the old game is lost as well.
  if (IsDiskFull(error)) {
    DeleteSaveFile();
    error = files::Replace(SavedGameFile(), text);
    if (error) OstraLog::Log(this, "保存调试2", "发生错误{0}", error.message());
  }
  if (error) Log::Error("{} could not be saved: {}", SavedGameFile().string(), error.message());
}

std::optional<LevelData> LevelManager::Load() const { return LoadLevelFileWithPath(SavedGameFile()); }

std::optional<LevelData> LevelManager::LoadLevelFileWithPath(const std::filesystem::path& path) const {
  std::optional<LevelData> level = LoadSaveFile(path, "LevelManager", LoadLevelFile);
  // The text can be sound and still name a level that the index does not have. Such a file is set
  // aside, so the index must be built before loading.
  if (level && !LoadLevelDataOnlyForIndexInfo(level->totalLevelIndex)) {
    SetAsideDamaged(path, "it is of a level that does not exist");
    return std::nullopt;
  }
  return level;
}

void LevelManager::DeleteSaveFile() const {
  std::error_code error;
  // A file that is not there is no error for `remove`, so deleting twice is harmless.
  std::filesystem::remove(SavedGameFile(), error);
  if (error) Log::Error("{} could not be deleted: {}", SavedGameFile().string(), error.message());
}

}  // namespace kestrine
