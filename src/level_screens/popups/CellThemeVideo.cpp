/*
 * Fills an album cell with its theme's title and cover.
 */
#include "level_screens/popups/CellThemeVideo.h"

#include <fmt/format.h>

#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {

void CellThemeVideo::InitCell(const ThemeData& themeData) {
  UIExtension::LocalizationText(TextIconTitle, fmt::format("THEME{0}", themeData.id));
  ImgIcon->SetSprite(ThemeManager::GetThemeCover(themeData));
  // Replacing the handler keeps a cell that is filled again from gathering several.
  onClick.Replace(this, [this] { OnCheckMark(); });
}

}  // namespace kestrine
