/*
 * Takes a snapshot of what the player has, and throws `Broken` when a later one shows a loss.
 * `Read` gathers it from the live managers and adds the rewards still owed, so a reward that moves
 * from owed to paid leaves the total as it was. `RequireAllOf` builds on `RequireTheWinsOf` and
 * adds the amounts that play can spend, which makes it fit for comparing across a relaunch rather
 * than within a run.
 */
#include "shake/Progress.h"

#include "framework/levels/LevelManager.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

/// In the order of `Progress::stocks`.
constexpr GEnum_Money kStockKinds[] = {GEnum_Money::Coin, GEnum_Money::Hint, GEnum_Money::Shuffle,
                                       GEnum_Money::Cleaner};
// Runs parallel to `kStockKinds`; the initialiser of `stocks` in `Read` has to keep that order
// too.
constexpr std::string_view kStockNames[] = {"the gems", "the hints", "the shuffles", "the cleaners"};

void Add(Progress& progress, const Reward& owed) {
  if (owed.album && ThemeManager::ThemeInfo(*owed.album)) progress.albums.set(*owed.album);
  for (const Award& award : owed.awards) {
    for (size_t i = 0; i < progress.stocks.size(); ++i)
      progress.stocks[i] += award.type == kStockKinds[i] ? award.count : 0;
  }
}

void RequireNoFall(std::string_view what, std::int64_t before, std::int64_t now) {
  if (now < before) throw Broken(fmt::format("{} fell from {} to {}", what, before, now));
}

}  // namespace

void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw Broken(std::string(otherwise));
}

std::optional<Progress> Progress::Read() {
  ThemeManager* themes = ThemeManager::Find();
  if (!themes || themes->ThemeDataList().empty()) return std::nullopt;

  Progress progress{
      .playing = LevelManager::PlayingIndex(),
      .highest = LevelManager::HighestIndex(),
      .stocks = {StatusManager::Coin(), StatusManager::Hint(), StatusManager::Shuffle(), StatusManager::Cleaner()}};
  for (const ThemeData* album : themes->ThemeDataList()) progress.albums.set(album->id, album->unlock);
  for (const BackGroundData* scene : themes->BgDataList()) progress.backgrounds.set(scene->id, scene->unlock);
  for (size_t i = 0; const DailyEventData* event : themes->DailyEventDataList()) {
    // A ninth event would make `at` throw `std::out_of_range`, as `daysWon` holds eight.
    progress.daysWon.at(i++) = event->nowPlayLevelIndex;
  }
  for (const OwedReward& owed : {OwedReward::LevelComplete, OwedReward::LuckyDraw, OwedReward::EventDay}) {
    Add(progress, owed.Read());
  }
  return progress;
}

void Progress::RequireTheWinsOf(const Progress& earlier) const {
  RequireNoFall("the highest level", earlier.highest, highest);
  // Keeps the bits that were set earlier and are clear now: with 0110 before and 0100 now, 0010
  // remains and the check fails. New albums pass.
  Require((earlier.albums & ~albums).none(), "an album was lost");
  Require((earlier.backgrounds & ~backgrounds).none(), "a background was lost");
  for (size_t i = 0; i < daysWon.size(); ++i) RequireNoFall("an event's days won", earlier.daysWon[i], daysWon[i]);
}

void Progress::RequireAllOf(const Progress& earlier) const {
  RequireTheWinsOf(earlier);
  RequireNoFall("the level to play", earlier.playing, playing);
  for (size_t i = 0; i < stocks.size(); ++i) RequireNoFall(kStockNames[i], earlier.stocks[i], stocks[i]);
}

}  // namespace kestrine
