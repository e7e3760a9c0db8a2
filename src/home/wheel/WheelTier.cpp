/*
 * Turns one table row into the slots of a wheel, draws a slot by weight and works out what it
 * pays. The row keeps kinds, counts and weights in three comma-separated columns, and the same
 * position in each describes one slot. A draw goes through Choose, and PrizeOf then applies the
 * tier's multiplier to the slot that came up.
 */
#include "home/wheel/WheelTier.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "framework/tables/TableText.h"

namespace kestrine {
namespace {

constexpr GEnum_Money kPaidKinds[] = {GEnum_Money::Coin, GEnum_Money::Hint, GEnum_Money::Shuffle, GEnum_Money::Cleaner};

// In the order of GEnum_Money.
constexpr const char* kPrizeNames[] = {"None",   "Coin",         "Hint", "Shuffle", "ImgChange",
                                       "Revive", "MagicBooster", "Star", "Bonus",   "Cleaner"};

// Pads a short column with empty values and cuts a long one, so that Read can index every slot.
std::vector<std::string_view> OnePerSlot(std::string_view column) {
  std::vector<std::string_view> values = SplitText(column, ",");
  values.resize(kWheelSlots);
  return values;
}

}  // namespace

WheelTier WheelTier::Read(const LuckyDrawTemplete& row) {
  const auto kinds = OnePerSlot(row.reward);
  const auto counts = OnePerSlot(row.count);
  const auto weights = OnePerSlot(row.prob);
  WheelTier tier{.magnification = row.magnification, .upgradeDiamond = row.upgradeDiamond};
  for (int index = 0; index < kWheelSlots; ++index) {
    tier.slots[index] = {.index = index,
                         .rewardType = GEnum_Money(ParseInt(kinds[index]).value_or(0)),
                         .count = ParseInt(counts[index]).value_or(0),
                         .prob = ParseFloat(weights[index]).value_or(0)};
  }
  return tier;
}

// The result refers into `slots`, so the tier must outlive it.
const RewardData& WheelTier::DrawReward() const {
  std::array<float, kWheelSlots> weights{};
  std::ranges::transform(slots, weights.begin(), &RewardData::prob);
  return slots[Choose(weights)];
}

std::vector<Award> WheelTier::PrizeOf(const RewardData& slot) const {
  if (std::ranges::count(kPaidKinds, slot.rewardType) == 0) return {};
  // The multiplier drops its fraction first: a count of 3 at magnification 2.5 pays 6.
  return {{slot.rewardType, slot.count * Multiplier()}};
}

// Walks the weights, taking each off the point until it falls inside one. With weights 2, 3 and 5
// a point of 4 passes the first, becomes 2 and lands on index 1.
int Choose(std::span<const float> probArr) {
  float point = Random::Range(0.f, std::accumulate(probArr.begin(), probArr.end(), 0.f));
  const int last = int(probArr.size()) - 1;
  for (int index = 0; index < last; ++index) {
    if (point < probArr[index]) return index;
    point -= probArr[index];
  }
  // The last weight is never compared, so a point that rounding leaves over still gets an index.
  // An empty span gives -1.
  return last;
}

// A value outside the table, negative ones included, comes out as its number.
std::string PrizeName(GEnum_Money type) {
  return size_t(type) < std::size(kPrizeNames) ? kPrizeNames[size_t(type)] : std::to_string(int(type));
}

}  // namespace kestrine
