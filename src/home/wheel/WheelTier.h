#pragma once

#include <array>
#include <span>
#include <vector>

#include "framework/config/Award.h"
#include "framework/tables/TableRows.h"

namespace kestrine {

inline constexpr int kWheelSlots = 8;

/// One slot of the lucky wheel at one tier.
struct RewardData {
  int index = 0;
  GEnum_Money rewardType = GEnum_Money::None;
  int count = 0;
  float prob = 0;
};

/// What the lucky wheel offers at one tier.
struct WheelTier {
  /// A value that is missing or not a number reads as 0.
  static WheelTier Read(const LuckyDrawTemplete& row);

  int Multiplier() const { return int(magnification); }
  /// Picks a slot by weight.
  const RewardData& DrawReward() const;
  /// What a slot pays before any doubling; nothing for a kind that the player has no stock of.
  std::vector<Award> PrizeOf(const RewardData& slot) const;

  float magnification = 1;
  /// The price of moving up to this tier.
  int upgradeDiamond = 0;
  std::array<RewardData, kWheelSlots> slots;
};

/// A random index, each as likely as its weight; the last one when all weights are 0.
int Choose(std::span<const float> probArr);

/// The name that reports give a kind of prize.
std::string PrizeName(GEnum_Money type);

}  // namespace kestrine
