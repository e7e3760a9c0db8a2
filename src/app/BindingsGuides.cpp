/*
 * Binds the guides, the how-to-play pages and the tutorial, together with their helper parts.
 */
#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "level_screens/guides/PanelFunGuide.h"
#include "level_screens/guides/how_to_play/LinkExample.h"
#include "level_screens/guides/how_to_play/PanelPopGuide.h"
#include "level_screens/guides/steps/PanelGuide.h"
#include "level_screens/tutorial/PanelTutorial.h"

namespace kestrine {

void BindGuides() {
  Layouts::Bind<PanelFunGuide>(Routes::PanelFunGuide);
  Layouts::Bind<GuideBubble>("GuideBubble");
  // Bound by a plain string, whereas the other three panels here use a Routes constant, so the
  // compiler does not check this name.
  Layouts::Bind<PanelGuide>("PanelGuide");
  Layouts::Bind<CircleGuidanceController>("CircleGuidanceController");
  Layouts::Bind<PanelPopGuide>(Routes::PanelPopGuide);
  Layouts::Bind<ScrollPage>("ScrollPage");
  Layouts::Bind<LinkExample>("LinkExample");
  Layouts::Bind<PanelTutorial>(Routes::PanelTutorial);
}

}  // namespace kestrine
