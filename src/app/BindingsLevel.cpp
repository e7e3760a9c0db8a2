#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/LevelRoutes.h"
#include "level_screens/game/PanelGame.h"
#include "level_screens/game/StarBar.h"
#include "level_screens/game/TimeGuide.h"

namespace kestrine {

void BindLevelScreens() {
  Layouts::Bind<PanelGame>(Routes::PanelGame);
  Layouts::Bind<StarBar>("StarBar");
  Layouts::Bind<TimeGuide>("TimeGuide");
}

}  // namespace kestrine
