#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/config/Award.h"

namespace kestrine {

/// What a player has earned.
struct Reward {
  std::vector<Award> awards;
  /// The id of the event album that comes with it.
  std::optional<int> album;
};

/// A reward that is owed from the moment it is earned until it is paid. It is kept in the preference store, so it
/// reaches the disk together with whatever else its frame wrote, and so does its payment.
///
/// Whatever earns it calls `Record`. The screen that shows it calls `Take` and pays in that same frame, and calls
/// `Grant` as it closes. What a quit or a crash leaves behind is granted at the next start-up.
class OwedReward {
 public:
  static const OwedReward LevelComplete;
  static const OwedReward LuckyDraw;
  static const OwedReward EventDay;

  /// An earlier reward that is still owed under this name is granted first.
  void Record(const Reward& reward) const;
  bool IsOwed() const;
  /// What is owed, for showing; it stays owed.
  Reward Read() const;

  /// Hands over what is owed, once; empty when nothing is.
  [[nodiscard]] Reward Take() const;
  /// Pays what is still owed, with nothing shown.
  void Grant() const;

  static void GrantAll();

 private:
  constexpr explicit OwedReward(std::string_view key) : key_(key) {}

  void Write(const Reward& reward) const;

  std::string_view key_;
};

}  // namespace kestrine
