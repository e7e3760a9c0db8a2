/*
 * Keeps the player's stocks, level stars and flags in stored preferences, and caches the level
 * group that comes from remote configuration. An award finds its counter through `StockOf`; stars
 * live in one list that is read, changed and written back whole. `CheckLevelDataGroup` fetches the
 * remote text and passes it on to be created or compared, and the text is stored only after it has
 * parsed. `InitStatus` belongs before the other calls, since it seeds the values they read.
 */
#include "framework/state/StatusManager.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/levels/LevelText.h"
#include "framework/ports/Analytics.h"
#include "framework/ports/Device.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/remote/GFirebaseKey.h"

namespace kestrine {
namespace {

constexpr int kStarListGrowth = 30;

// Null means that the kind has no counter here, so callers test the result before they use it. The
// pointers lead to static preferences, which nobody has to free.
const Preference<int>* StockOf(GEnum_Money kind) {
  switch (kind) {
    case GEnum_Money::Coin:
      return &StatusManager::Coin;
    case GEnum_Money::Hint:
      return &StatusManager::Hint;
    case GEnum_Money::Shuffle:
      return &StatusManager::Shuffle;
    case GEnum_Money::Cleaner:
      return &StatusManager::Cleaner;
    case GEnum_Money::Star:
      return &StatusManager::Star;
    case GEnum_Money::ImgChange:
      return &StatusManager::ImageChange;
    case GEnum_Money::MagicBooster:
      return &StatusManager::MagicBooster;
    default:
      return nullptr;
  }
}

void LogGroupStep(std::string_view step) {
  Log::Info("LevelDataGroup : ==================== {} ======================", step);
}

void CacheLevelGroup(const LevelDataGroup& group, const std::string& text) {
  for (const LevelData& level : group.data) Log::Info("LevelDataGroup :{}", level.themeId);
  // The raw text is stored, not the parsed group; `UpdateLevelGroup` parses it again to learn the
  // cached version.
  StatusManager::LevelGroup.Set(text);
}

// Parses before it stores, so unusable text leaves `LevelGroup` at `kNoLevelGroup` and the next
// check tries to create it again. The version is reported to analytics here, on first creation,
// and not on later updates.
bool CreateLevelGroup(const std::string& remoteText) {
  LogGroupStep("No local LevelDataGroup, Creating new");
  const std::optional<LevelDataGroup> remote = ParseLevelDataGroup(remoteText);
  if (!remote) {
    LogGroupStep("LevelDataGroup creating fail");
    return false;
  }
  CacheLevelGroup(*remote, remoteText);
  LogGroupStep("LevelDataGroup creating success");
  Analytics::Report(std::string(GAnalyticKey::Level_Group_Version) + remote->version);
  return true;
}

bool UpdateLevelGroup(const std::string& remoteText) {
  LogGroupStep("Local LevelDataGroup finded, compareing with new");
  const std::optional<LevelDataGroup> cached = ParseLevelDataGroup(StatusManager::LevelGroup());
  const std::optional<LevelDataGroup> remote = ParseLevelDataGroup(remoteText);
  if (!cached || !remote) {
    LogGroupStep("new LevelDataGroup can't be used");
    return false;
  }
  // Versions are compared for equality, not order, so a remote configuration that was rolled back
  // replaces the cached group as well.
  if (cached->version == remote->version) {
    LogGroupStep("Same version");
    return true;
  }
  LogGroupStep("Version changed, replaceing with new");
  CacheLevelGroup(*remote, remoteText);
  LogGroupStep("new LevelDataGroup replaced success");
  return true;
}

}  // namespace

StatusManager::StatusManager()
    : userInfo_(std::make_shared<UserInfoStore>(GameConfig::Path_Info_Data() / GameConfig::Path_Info_File,
                                                Dispatcher::Instance())) {}

void StatusManager::InitStatus() {
  screenFitSwitch = Device::IsNeedScreenFit();
  // Seeding comes first, so that the loop below reads start values for keys that were missing. A
  // stock stored as -4 then becomes 0.
  PreferenceKey::SeedMissing();
  for (const Preference<int>* stock : {&Coin, &Hint, &Shuffle, &Cleaner, &Star}) {
    if ((*stock)() < 0) stock->Set(0);
  }
  userToken.Set("");
  firebaseToken.Set("");
  LoadUserInfo();
}

void StatusManager::AddAward(const Award& award) {
  if (const Preference<int>* stock = StockOf(award.type)) stock->Add(award.count);
}

int StatusManager::GetLevelStar(int totalLevelIndex) {
  const std::vector<int> stars = LevelStars();
  // The list reaches only as far as `SetLevelStar` has grown it, so a level beyond its end reads
  // as 0 stars.
  return totalLevelIndex >= 0 && totalLevelIndex < std::ssize(stars) ? stars[totalLevelIndex] : 0;
}

// Stores `star` even when it is lower than the value there; a caller that wants to keep the best
// compares with `GetLevelStar` first.
void StatusManager::SetLevelStar(int totalLevelIndex, int star) {
  if (totalLevelIndex < 0) return;
  std::vector<int> stars = LevelStars();
  // Grows past the index in one go: writing index 40 to a shorter list makes it 70 long, filled
  // with zeros, and the next 29 levels need no resize.
  if (totalLevelIndex >= std::ssize(stars)) stars.resize(size_t(totalLevelIndex) + kStarListGrowth);
  stars[totalLevelIndex] = star;
  LevelStars.Set(stars);
}

bool StatusManager::GetBool(std::string_view key, bool defaultValue) {
  const Preferences& store = Preferences::Instance();
  // Asking for the key first tells a stored false from a flag that was never set; only the latter
  // gives `defaultValue`.
  return store.HasKey(key) ? store.Get<bool>(key) : defaultValue;
}

void StatusManager::SetBool(std::string_view key, bool value) { Preferences::Instance().Set(key, value); }

bool StatusManager::CheckLevelDataGroup() {
  const std::string remoteText = RemoteConfig::Instance().GetStringRemoteConfig(GFirebaseKey::Level_Group);
  LogGroupStep("data");
  Log::Info("LevelDataGroup :{}", remoteText);
  return LevelGroup() == kNoLevelGroup ? CreateLevelGroup(remoteText) : UpdateLevelGroup(remoteText);
}

}  // namespace kestrine
