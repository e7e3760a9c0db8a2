/*
 * Binds the game panel, the popups of a level and the screens that end it, along with the parts
 * they contain. BindLayouts calls it first of the groups, right after the loading screen.
 */
#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/LevelRoutes.h"
#include "level_screens/complete/PanelLevelComplete.h"
#include "level_screens/fail/PanelLevelFail.h"
#include "level_screens/fail/PanelPopRevive.h"
#include "level_screens/game/PanelGame.h"
#include "level_screens/game/StarBar.h"
#include "level_screens/game/TimeGuide.h"
#include "level_screens/popups/CellThemeVideo.h"
#include "level_screens/popups/PanelPopFreeItem.h"
#include "level_screens/popups/PanelPopPause.h"
#include "level_screens/popups/PanelPopProp.h"
#include "level_screens/popups/PanelPopResult.h"
#include "level_screens/popups/PanelPopTheme.h"

namespace kestrine {

void BindLevelScreens() {
  Layouts::Bind<PanelGame>(Routes::PanelGame);
  // Parts such as this one are bound by a string, and panels by their Routes constant.
  Layouts::Bind<StarBar>("StarBar");
  Layouts::Bind<TimeGuide>("TimeGuide");
  Layouts::Bind<PanelPopFreeItem>(Routes::PanelPopFreeItem);
  Layouts::Bind<PanelPopPause>(Routes::PanelPopPause);
  Layouts::Bind<PanelPopProp>(Routes::PanelPopProp);
  Layouts::Bind<PanelPopResult>(Routes::PanelPopResult);
  Layouts::Bind<PanelPopTheme>(Routes::PanelPopTheme);
  // Both theme cells have lower-case names, so the class name cannot simply be copied when looking
  // for them.
  Layouts::Bind<CellThemeSection>("cellthemesection");
  Layouts::Bind<CellThemeVideo>("cellthemevideo");
  Layouts::Bind<PanelLevelComplete>(Routes::PanelLevelComplete);
  Layouts::Bind<StarTally>("StarTally");
  Layouts::Bind<AlbumProgress>("AlbumProgress");
  Layouts::Bind<PanelPopRevive>(Routes::PanelPopRevive);
  Layouts::Bind<PanelLevelFail>(Routes::PanelLevelFail);
}

}  // namespace kestrine
