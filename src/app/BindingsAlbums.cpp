/*
 * Binds the album screens and the pieces they are built from. BindLayouts calls it once along with
 * the other groups.
 */
#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "home/albums/AlbumShowcase.h"
#include "home/albums/CellBackGround.h"
#include "home/albums/CellThemeAlbum.h"
#include "home/albums/CellThemeImg.h"
#include "home/albums/PanelPopImage.h"
#include "home/albums/PanelPopReward.h"
#include "home/albums/PanelPopRewardTheme.h"
#include "home/albums/PanelThemeAlbum.h"
#include "home/albums/PanelThemeImg.h"

namespace kestrine {

void BindAlbumScreens() {
  Layouts::Bind<AlbumShowcase>("AlbumShowcase");
  // The three cells go by lower-case names, while AlbumShowcase keeps the spelling of its class.
  Layouts::Bind<CellBackGround>("cellbackground");
  Layouts::Bind<CellThemeAlbum>("cellthemealbum");
  Layouts::Bind<CellThemeImg>("cellthemeimg");
  // Panels take their names from Routes, so a misspelt one does not compile, unlike the strings
  // above.
  Layouts::Bind<PanelPopImage>(Routes::PanelPopImage);
  Layouts::Bind<PanelPopReward>(Routes::PanelPopReward);
  Layouts::Bind<PanelPopRewardTheme>(Routes::PanelPopRewardTheme);
  Layouts::Bind<PanelThemeAlbum>(Routes::PanelThemeAlbum);
  Layouts::Bind<PanelThemeImg>(Routes::PanelThemeImg);
}

}  // namespace kestrine
