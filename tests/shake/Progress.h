#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kestrine {

/// Something that should always hold does not.
class Broken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Require(bool holds, std::string_view otherwise);

/// What a player would be sorry to lose; a reward that is still owed counts as paid. It holds no pointers, so that
/// two processes can share one.
struct Progress {
  /// None while the game is still loading.
  static std::optional<Progress> Read();

  // These throw `Broken`.

  /// The highest level, the albums, the backgrounds and the days won, which nothing takes away.
  void RequireTheWinsOf(const Progress& earlier) const;
  /// Those, and also what only play changes: the level to play, the gems and the boosters.
  void RequireAllOf(const Progress& earlier) const;

  int playing = 0;
  int highest = 0;
  /// Gems, hints, shuffles and cleaners.
  std::array<std::int64_t, 4> stocks{};
  /// By id.
  std::bitset<64> albums, backgrounds;
  /// By the event's position.
  std::array<int, 8> daysWon{};
};

}  // namespace kestrine
