/*
 * Builds the data from which a level starts, either from its beginning or from the saved game. An
 * event's day is always fresh. Otherwise Choose loads the whole level, compares the save with it,
 * and falls back to the whole level when they do not match.
 */
#include "level_screens/game/LevelToPlay.h"

#include <algorithm>

#include "framework/themes/ThemeData.h"

namespace kestrine {
namespace {

LevelData LevelAt(int index) {
  LevelManager& levels = LevelManager::Instance();
  // An index past the end is held at the last level: with 100 levels, index 100 loads index 99.
  return levels.LoadLevelDataFromIndex(std::min(index, levels.TotalLevelCount() - 1), true).value();
}

bool IsSaveOf(const LevelData& saved, const PanelGameData& data, const LevelData& whole) {
  // The Id has to agree as well as the index, so a save is dropped when another level now stands
  // at its place.
  if (data.totalLevelIndex > 0) {
    const auto shipped = LevelManager::Instance().LoadLevelData(data.totalLevelIndex);
    return saved.totalLevelIndex == data.totalLevelIndex && shipped && saved.Id == shipped->Id;
  }
  return saved.sectionIndex == data.sectionIndex && saved.levelIndex == data.levelIndex && saved.Id == whole.Id;
}

}  // namespace

LevelToPlay LevelToPlay::Fresh(LevelData level) {
  const int seconds = level.countdownSwitch ? level.countdownSecond : 0;
  return {.level = std::move(level), .secondsLeft = seconds};
}

LevelToPlay LevelToPlay::Fresh(const PanelGameData& data) {
  if (!data.DailyEventData) return Fresh(LevelAt(LevelManager::PlayingIndex()));
  LevelToPlay day = Fresh(LevelManager::Instance().LoadNormalLevelInChallenge(data.challengeIndex));
  day.origin.eventAlbum = data.DailyEventData->dailyChallengeTemplete->RewardAlbum();
  return day;
}

LevelToPlay LevelToPlay::Choose(const PanelGameData& data) {
  if (data.DailyEventData) return Fresh(data);
  LevelData whole = LevelAt(data.totalLevelIndex > 0 ? data.totalLevelIndex : LevelManager::PlayingIndex());
  std::optional<LevelData> saved = LevelManager::Instance().Load();
  if (!saved || !IsSaveOf(*saved, data, whole)) return Fresh(std::move(whole));

  // Fresh takes secondsLeft from the save before the limit is overwritten below. A save with 40
  // seconds of a 120-second level resumes at 40, with 120 as its limit.
  LevelToPlay resumed = Fresh(std::move(*saved));
  resumed.origin.resumed = true;
  resumed.level.cardCount = whole.cardCount;
  resumed.level.countdownSecond = whole.countdownSecond;
  return resumed;
}

}  // namespace kestrine
