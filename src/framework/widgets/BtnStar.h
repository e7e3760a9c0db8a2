#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// The star counter; a tap on it opens the albums.
class BtnStar : public Button {
 public:
  /// Adds to the player's stars, and has every counter show it.
  static void AddStar(int starCount);

  void OnStart() override;

  Child<Text> TextStar{this, "TextStar"};

 private:
  void ShowStars();
};

}  // namespace kestrine
