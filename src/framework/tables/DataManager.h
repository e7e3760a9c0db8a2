#pragma once

#include <vector>

#include "engine/core/Manager.h"
#include "framework/tables/TableRows.h"

namespace kestrine {

/// The configuration tables, read once at start-up. Their rows keep their addresses for the rest of the run.
class DataManager : public Singleton<DataManager> {
 public:
  /// The header lines of every table file.
  static constexpr int DATALINE = 3;

  static DataManager& Inst() { return Instance(); }

  /// A missing table, a bad row or a key used twice is a `FatalError` that names the file and the line.
  void LoadAllDatas();

  const auto& GetBackgroundTemplete() const { return _lstBackgroundTemplete; }
  const auto& GetDailyChallengeLevelTemplete() const { return _lstDailyChallengeLevelTemplete; }
  const auto& GetDailyChallengeTemplete() const { return _lstDailyChallengeTemplete; }
  const auto& GetLanguageTemplete() const { return _lstLanguageTemplete; }
  const auto& GetLuckyDrawTemplete() const { return _lstLuckyDrawTemplete; }
  const auto& GetStarRewardTemplete() const { return _lstStarRewardTemplete; }
  const auto& GetThemeTemplete() const { return _lstThemeTemplete; }

 private:
  std::vector<BackgroundTemplete> _lstBackgroundTemplete;
  std::vector<DailyChallengeLevelTemplete> _lstDailyChallengeLevelTemplete;
  std::vector<DailyChallengeTemplete> _lstDailyChallengeTemplete;
  std::vector<LanguageTemplete> _lstLanguageTemplete;
  std::vector<LuckyDrawTemplete> _lstLuckyDrawTemplete;
  std::vector<StarRewardTemplete> _lstStarRewardTemplete;
  std::vector<ThemeTemplete> _lstThemeTemplete;
};

}  // namespace kestrine
