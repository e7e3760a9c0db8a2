/*
 * Counts a level's stars down to zero while a bar fills by the share of stars won, and lights the
 * marks that the fill passes. Show must come first, since it stores the result that CountIn works
 * from. The flying stars are decoration: they run on their own delays and do not drive the count.
 */
#include "level_screens/complete/StarTally.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"

namespace kestrine {
namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kMarkPopScale = 1.5f;
constexpr float kMarkPopSeconds = 0.25f;

constexpr int kFlyingStars = 20;
constexpr float kFirstLaunch = 0.5f;
constexpr float kLaunchGap = 0.05f;
constexpr float kFlightSeconds = 1;
constexpr float kGrowSeconds = 0.2f;
/// How far the middle of a flight strays from the straight way.
constexpr float kRandomPathValue = 130;

// Used both for distances and, in FlyStar, for degrees of spin.
float Stray() { return Random::Range(-kRandomPathValue, kRandomPathValue); }

}  // namespace

struct StarTally::Mark {
  float fill;
  std::string_view node;
  std::string_view litSprite;
  std::string_view label;
};

void StarTally::Show(const PanelLevelCompleteData& result) {
  result_ = result;
  TxtStar->SetText(std::to_string(result.starCount));
  ShowFill(result.startSliderScale);
}

Tween StarTally::CountIn() {
  // 30 of 60 stars fill half the bar. The floor of 1 avoids a division by zero when the total is
  // 0.
  const float starPercent = float(result_.starCount) / float(std::max(1, result_.totalStarCount));
  const auto showCount = [this](float stars) { TxtStar->SetText(std::to_string(int(stars))); };
  const auto showFill = [this](float fill) { ShowFill(fill); };
  return Sequence(this)
      .Append(tween::Value(this, float(result_.starCount), 0, kCountSeconds, showCount))
      .Join(tween::Value(this, result_.startSliderScale, starPercent, kCountSeconds, showFill));
}

void StarTally::ShowFill(float fill) {
  // One for each award level.
  static constexpr Mark kMarks[] = {{0.5f, "SliderImgGems", "ic_star_game_on", "+20"},
                                    {1, "SliderImgHint", "ic_star_gems_on", "+30"}};

  Slider->SetFillAmount(fill);
  // Keeps the handle at the end of the fill: half of a bar 400 wide puts it at 200.
  Handle->SetAnchoredPosition({Slider->FillAmount() * Slider->Size().x, 0});
  // The award level limits the marks as well as the fill does, so at level 1 a full bar still
  // lights just the first. The cap at the table's size keeps a higher level from reading past its
  // end. The index only grows, so a mark lights once, and a jump in the fill can light both.
  const int earned = std::min(result_.AwardLevel, int(std::size(kMarks)));
  while (marksLit_ < earned && fill >= kMarks[marksLit_].fill) Light(kMarks[marksLit_++]);
}

void StarTally::Light(const Mark& mark) {
  Image& image = Get<Image>(mark.node);
  image.SetSprite(mark.litSprite);
  image.Get("Sparkle").SetActive(true);
  // Two yoyo loops are one swell and one return, so the mark ends at the size it had.
  tween::Scale(image, kMarkPopScale, kMarkPopSeconds).SetLoops(2, Loop::Yoyo);

  Node& prize = Get("Prize");
  prize.SetActive(true);
  // One prize label serves both marks: it moves sideways to the newest and keeps its own height.
  prize.SetAnchoredPosition({image.AnchoredPosition().x, prize.AnchoredPosition().y});
  TextRewardCount->SetText(mark.label);
}

void StarTally::PourStars(Vec2 from) {
  for (int i = 0; i < kFlyingStars; ++i) {
    Delay(this, kFirstLaunch + kLaunchGap * float(i), [this, from] { FlyStar(from); });
  }
}

// A star is a child of the bar's handle, so it lands on the end of the fill wherever that has got to.
void StarTally::FlyStar(Vec2 from) {
  Node& star = Layouts::Instantiate("TallyStar", *Handle);
  star.SetCanvasPosition(from);
  // The position is now relative to the handle, so the handle is at 0 and half the position is the
  // middle of the way. Each axis then strays by up to 130.
  const Vec2 bend = star.LocalPosition() / 2.f + Vec2{Stray(), Stray()};
  tween::Scale(star, 0, kGrowSeconds).From();
  tween::RotateBy(star, Stray(), kFlightSeconds);
  // The path ends at 0, the handle itself, and the star is destroyed on landing.
  tween::LocalPath(star, {bend, Vec2(0)}, kFlightSeconds).OnComplete(star, [landed = Ref(star)] { landed->Destroy(); });
}

}  // namespace kestrine
