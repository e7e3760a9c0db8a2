#pragma once

#include <map>
#include <string>
#include <vector>

namespace kestrine {

/// A family of step guides, whose steps follow each other.
enum class GuideType { Normal, CardCollect, EnergyCollect, CollectAward };

/// Names one step, and knows whether the player is through with it.
struct GuideStep {
  GuideType guideType = GuideType::Normal;
  /// From 0 within the family.
  int id = 0;

  bool operator==(const GuideStep&) const = default;
  constexpr GuideStep Previous() const { return {guideType, id - 1}; }
  bool Finished() const;
  void Finish() const;
};

struct GuideItem {
  /// The running index of the level from which the step may start.
  int Level = 0;
  /// The key of the bubble's text; empty for no bubble.
  std::string txt;
};

/// The steps that there are.
class GuideAssets {
 public:
  /// A missing or damaged file gives no steps.
  static GuideAssets Load();

  /// Null for a step that its family does not have.
  const GuideItem* Find(GuideStep step) const;

 private:
  std::map<GuideType, std::vector<GuideItem>> families_;
};

}  // namespace kestrine
