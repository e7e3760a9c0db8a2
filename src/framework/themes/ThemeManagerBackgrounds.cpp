/*
 * Joins every background in the table with its saved record and answers which are locked, on trial
 * or in use. initBackGroundData must run first, because the other methods work on the lists it
 * fills. An unlock stamps the time, sends GEventChangeBg and then saves, while a trial lives only
 * in tryBgId and takes precedence over the stored choice.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/core/TypedEvents.h"
#include "framework/core/Utils.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/FindById.h"
#include "framework/themes/ThemeManager.h"
#include "framework/themes/ThemeSaveFiles.h"

namespace kestrine {
namespace {

// A row with a price of 0 or more starts from the default fields. A negative price stamps the
// current time, but only a Gems row is also owned and in use from the start.
BackGroundData FirstRunBackground(const BackgroundTemplete& row) {
  if (row.price >= 0) return {.id = row.id};
  const bool owned = row.type == BackgroundUnlock::Gems;
  return {.id = row.id, .onUse = owned, .unlock = owned, .unlockTime = Utils::TimestampExact(), .haveUsed = owned};
}

}  // namespace

void ThemeManager::initBackGroundData() {
  const std::vector<BackGroundData> saved = LoadBgSaveData();
  for (const BackgroundTemplete& row : BGInfo()) {
    const BackGroundData* record = FindById(saved, row.id);
    // _bgDataList keeps a pointer to this element, so backgrounds_ must not relocate its elements
    // as it grows.
    BackGroundData& background = backgrounds_.emplace_back(record ? *record : FirstRunBackground(row));
    background.groundTemplete = &row;
    _bgDataList.push_back(&background);
  }
  MendBgOnUse();
}

/// An id that does not exist becomes the nearest that the player owns.
void ThemeManager::MendBgOnUse() const {
  const int stored = StatusManager::BgOnUse();
  if (BGInfo(stored) || backgrounds_.empty()) return;
  // False sorts before true, so owned backgrounds come first and the distance between ids decides
  // among them. With 7 stored, 3 and 12 owned and 8 locked, the keys are (false, 4), (false, 5)
  // and (true, 1), so 3 wins. The 64-bit subtraction cannot overflow.
  const auto remoteness = [stored](const BackGroundData& background) {
    return std::pair(!background.unlock, std::abs(std::int64_t(background.id) - stored));
  };
  StatusManager::BgOnUse.Set(std::ranges::min(backgrounds_, {}, remoteness).id);
}

std::vector<BackGroundData*> ThemeManager::BgDataList() {
  // Sorts the member itself, so the new order also holds for later calls of GetLockBg. Equal times
  // keep their order.
  std::ranges::stable_sort(_bgDataList, {}, &BackGroundData::unlockTime);
  return _bgDataList;
}

std::vector<BackGroundData*> ThemeManager::GetLockBg() const {
  std::vector<BackGroundData*> locked = _bgDataList;
  std::erase_if(locked,
                [this](const BackGroundData* background) { return background->unlock || background->id == tryBgId; });
  return locked;
}

bool ThemeManager::HasLockBg() const { return !GetLockBg().empty(); }

int ThemeManager::GetRandomLockBg() const {
  const std::vector<BackGroundData*> locked = GetLockBg();
  // The result 0 means that nothing is locked.
  return locked.empty() ? 0 : locked[Random::Range(0, int(locked.size()))]->id;
}

void ThemeManager::UnlockBg(BackGroundData& bgData) {
  bgData.unlock = true;
  bgData.unlockTime = Utils::TimestampExact();
  TypedEventBus::Send(GEventChangeBg());
  SaveBgSaveData();
}

void ThemeManager::UnlockBg(BackGroundData& bgData, bool use) {
  // Set before the other overload runs, so that its event and its save already see both flags.
  bgData.onUse = use;
  bgData.haveUsed = use;
  UnlockBg(bgData);
}

void ThemeManager::SetBGTryId(int id) {
  tryBgId = id;
  TypedEventBus::Send(GEventChangeBg());
}

int ThemeManager::GetBGThemeId() const { return tryBgId > 0 ? tryBgId : StatusManager::BgOnUse(); }

Sprite ThemeManager::GetUseBg() const {
  const BackgroundTemplete* row = BGInfo(GetBGThemeId());
  return row ? ResourceLoader::LoadSprite(row->resource) : nullptr;
}

Sprite ThemeManager::GetPreBg(int id) const {
  const BackgroundTemplete* row = BGInfo(id);
  // Once nothing is locked there is no preview, even for an id that exists.
  return row && HasLockBg() ? ResourceLoader::LoadSprite(row->preview) : nullptr;
}

}  // namespace kestrine
