/*
 * Dresses the three cards with the sprites _1 to _3 of the album's icon; themeTemplete must be
 * linked beforehand.
 */
#include "framework/widgets/AnimTheme.h"

#include "framework/themes/ThemeData.h"

namespace kestrine {

void AnimTheme::ChangeTheme(const ThemeData& themeData) {
  const std::string& icon = themeData.themeTemplete->icon;
  Theme1->SetSprite(icon + "_1");
  Theme2->SetSprite(icon + "_2");
  Theme3->SetSprite(icon + "_3");
}

}  // namespace kestrine
