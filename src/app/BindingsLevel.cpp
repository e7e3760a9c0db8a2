#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/LevelRoutes.h"
#include "level_screens/complete/PanelLevelComplete.h"
#include "level_screens/fail/PanelLevelFail.h"
#include "level_screens/fail/PanelPopRevive.h"
#include "level_screens/game/PanelGame.h"
#include "level_screens/game/StarBar.h"
#include "level_screens/game/TimeGuide.h"

namespace kestrine {

void BindLevelScreens() {
  Layouts::Bind<PanelGame>(Routes::PanelGame);
  Layouts::Bind<StarBar>("StarBar");
  Layouts::Bind<TimeGuide>("TimeGuide");
  Layouts::Bind<PanelLevelComplete>(Routes::PanelLevelComplete);
  Layouts::Bind<StarTally>("StarTally");
  Layouts::Bind<AlbumProgress>("AlbumProgress");
  Layouts::Bind<PanelPopRevive>(Routes::PanelPopRevive);
  Layouts::Bind<PanelLevelFail>(Routes::PanelLevelFail);
}

}  // namespace kestrine
