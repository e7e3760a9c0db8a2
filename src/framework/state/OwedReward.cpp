/*
 * Keeps each kind of debt as a list of numbers under its own key in the preference store.
 * Recording settles the older debt and then writes the new one; taking empties the entry before
 * handing the reward over. The objects hold nothing but their key, so copies act on the same debt.
 */
#include "framework/state/OwedReward.h"

#include "engine/storage/Preferences.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

// A reward is stored as a list of numbers: its album, then the kind and the count of each award.
constexpr int kNoAlbum = -1;

// An id that matches no theme is dropped silently, and as `Take` has already cleared the debt it
// is not tried again.
void GrantAlbum(int id) {
  ThemeManager& themes = ThemeManager::Instance();
  ThemeData* album = themes.FindTheme(id);
  if (!album) return;
  StatusManager::DailyThemeUnlockShow.Set(false);  // the event map then presents it
  themes.UnlockTheme(*album, /*use=*/true);
  StatusManager::NewestThemeUnlock.Set(id);
}

}  // namespace

// Initialised at compile time, so these are usable from other static initialisers.
constinit const OwedReward OwedReward::LevelComplete("Owed_Reward_Level_Complete");
constinit const OwedReward OwedReward::LuckyDraw("Owed_Reward_Lucky_Draw");
constinit const OwedReward OwedReward::EventDay("Owed_Reward_Event_Day");

void OwedReward::Record(const Reward& reward) const {
  // `Write` replaces the whole entry, so without this an unpaid reward would be lost.
  Grant();
  Write(reward);
}

bool OwedReward::IsOwed() const {
  const Reward reward = Read();
  return reward.album || !reward.awards.empty();
}

Reward OwedReward::Take() const {
  if (!IsOwed()) return {};
  Reward reward = Read();
  Write({});
  return reward;
}

void OwedReward::Grant() const {
  // Clearing before paying means a second call finds nothing and cannot pay twice.
  const Reward reward = Take();
  for (const Award& award : reward.awards) StatusManager::AddAward(award);
  if (reward.album) GrantAlbum(*reward.album);
  if (!reward.awards.empty()) CoinManager::Instance().UpdateCoin();
}

void OwedReward::GrantAll() {
  for (const OwedReward& owed : {LevelComplete, LuckyDraw, EventDay}) owed.Grant();
}

Reward OwedReward::Read() const {
  const auto numbers = Preferences::Instance().Get<std::vector<int>>(key_);
  Reward reward;
  if (!numbers.empty() && numbers.front() != kNoAlbum) reward.album = numbers.front();
  // For example, {12, 0, 50} is album 12 with 50 of kind 0, and {-1} is nothing owed. An unpaired
  // last number is ignored, and a negative count is skipped.
  for (size_t i = 1; i + 1 < numbers.size(); i += 2) {
    if (numbers[i + 1] >= 0) reward.awards.push_back({GEnum_Money(numbers[i]), numbers[i + 1]});
  }
  return reward;
}

void OwedReward::Write(const Reward& reward) const {
  std::vector<int> numbers = {reward.album.value_or(kNoAlbum)};
  for (const Award& award : reward.awards) numbers.insert(numbers.end(), {int(award.type), award.count});
  Preferences::Instance().Set(key_, numbers);
}

}  // namespace kestrine
