/*
 * Works out how far the won levels reach towards an album's price, and moves the bar there in two
 * stages. UpdateThemeUI shows the stored fill and a count one level short; Advance then sets and
 * stores the new fill and counts the level in. ShowGrowth replays the change for the eye, so it
 * has to follow Advance. Award comes after both have their numbers, and clears the stored fill.
 */
#include "level_screens/complete/AlbumProgress.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "framework/state/StatusManager.h"
#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"
#include "framework/widgets/AnimTheme.h"

namespace kestrine {
namespace {

/// What a won level is worth against an album's price.
constexpr int kPricePerLevel = 30;
constexpr float kCountSeconds = 0.5f;
constexpr float kGrowthDelay = 0.4f;
constexpr float kGrowthSeconds = 0.7f;

int PriceOf(const ThemeData& album) { return album.themeTemplete->unlockPrice; }

// Stands in when nothing is left to unlock, so that the full bar still has a cover and a price to
// show.
ThemeData* DearestAlbum() {
  return std::ranges::max(ThemeManager::Instance().ThemeDataList(), {},
                          [](const ThemeData* album) { return PriceOf(*album); });
}

}  // namespace

void AlbumProgress::UpdateThemeUI(int levelsWon) {
  const ThemeManager& themes = ThemeManager::Instance();
  StatusManager::ThemeReduceCoin.Set(levelsWon * kPricePerLevel);
  levelsWon_ = levelsWon;
  collectionComplete_ = themes.GetLockThemes().empty();
  if (collectionComplete_) {
    themeData = DearestAlbum();
    fillBefore_ = themePercent = 1;
    MoveFlagToCover();
  } else {
    themeData = themes.GetNextUnLockTheme();
    fillBefore_ = StatusManager::RewardThemeSlider();
    // With 5 levels won and a price of 300 this is 150 / 300, or half the bar.
    themePercent = float(StatusManager::ThemeReduceCoin()) / float(PriceOf(*themeData));
  }
  ThemeSlider->SetFillAmount(fillBefore_);
  ShowCount(levelsWon - 1);
  ShowAlbum();
}

void AlbumProgress::ShowAlbum() {
  BtnTheme->SetSprite(ThemeManager::GetThemeCover(*themeData));
  Get<AnimTheme>("AnimTheme").ChangeTheme(*themeData);
  UIExtension::LocalizationText(Get<Text>("TextAlbumName"), fmt::format("THEME{}", themeData->id));
}

void AlbumProgress::ShowCount(int levels) {
  // A price of 300 makes a goal of 10 levels. A complete collection shows the goal on both sides.
  const int goal = PriceOf(*themeData) / kPricePerLevel;
  TxtSlider->SetText(fmt::format("{}/{}", collectionComplete_ ? goal : levels, goal));
}

Tween AlbumProgress::Advance() {
  // The fraction is cut off, so the old count stays until the tween reaches its end.
  const auto showCount = [this](float levels) { ShowCount(int(levels)); };
  return Sequence(this)
      .Call([this] {
        ThemeSlider->SetFillAmount(themePercent);
        StatusManager::RewardThemeSlider.Set(themePercent);
      })
      .Append(tween::Value(this, float(levelsWon_ - 1), float(levelsWon_), kCountSeconds, showCount));
}

void AlbumProgress::ShowGrowth() {
  // Runs from the old fill to the one that Advance has set. The smaller value is taken as the
  // start, so the bar never shrinks when the stored fill is above the new one.
  tween::Fill(ThemeSlider, std::min(fillBefore_, themePercent), kGrowthSeconds).From().SetDelay(kGrowthDelay);
}

bool AlbumProgress::IsOnOffer() const { return themePercent < 1 && !themeData->onUse; }

void AlbumProgress::Award() {
  StatusManager::NewestThemeUnlock.Set(themeData->id);
  // Has to come after Advance, which would otherwise store the full bar over this 0.
  StatusManager::RewardThemeSlider.Set(0);
  MoveFlagToCover();
}

void AlbumProgress::MoveFlagToCover() {
  Get("ImgFlagOnBar").SetActive(false);
  Get("ImgFlagOnImg").SetActive(true);
}

}  // namespace kestrine
