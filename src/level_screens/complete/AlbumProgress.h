#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace kestrine {

struct ThemeData;

/// The bar that won levels fill towards the next album. With no priced album left locked it stays full and leads to
/// nothing.
class AlbumProgress : public Node {
 public:
  /// Picks the album, and shows the way to it as it stood before the last of the `levelsWon`.
  void UpdateThemeUI(int levelsWon);
  /// Counts that last level in, and stores the new fill.
  Tween Advance();
  /// Lets the player watch the bar take that step.
  void ShowGrowth();

  bool IsEarned() const { return !collectionComplete_ && themePercent >= 1; }
  /// Whether the player may take the album ahead of time, for gems.
  bool IsOnOffer() const;
  /// Notes an earned album as the newest, and has the next bar start empty.
  void Award();
  ThemeData* Album() const { return themeData; }

  Child<Button> BtnTheme{this, "BtnTheme"};

 private:
  void ShowAlbum();
  void ShowCount(int levels);
  void MoveFlagToCover();

  Child<Image> ThemeSlider{this, "ThemeSlider"};
  Child<Text> TxtSlider{this, "TxtSlider"};

  ThemeData* themeData = nullptr;
  float themePercent = 0;
  float fillBefore_ = 0;
  int levelsWon_ = 0;
  bool collectionComplete_ = false;
};

}  // namespace kestrine
